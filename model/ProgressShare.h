#pragma once

#include "model/ProgressReporter.h"

// A part of a larger piece of work, reporting as the whole does: the part's own reports move the
// whole's progress across the span given to the part (from to to, of total), so one bar follows
// the work and whatever it does on the way.
class ProgressShare : public ProgressReporter
{
public:
    ProgressShare(ProgressReporter& whole, int from, int to, int total);

    void Report(int done, int total) override;

private:
    ProgressReporter& whole;
    int from;
    int to;
    int wholeTotal;
};
