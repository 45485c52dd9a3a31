#pragma once

#include <functional>
#include <utility>

#include "model/ProgressReporter.h"

// A progress that hands every report to a function of the test's.
class ProgressListener : public ProgressReporter
{
public:
    explicit ProgressListener(std::function<void(int done, int total)> heard) : heard(std::move(heard)) {}

    void Report(int done, int total) override { heard(done, total); }

private:
    std::function<void(int done, int total)> heard;
};
