#pragma once

#include <functional>
#include <vector>

#include "support/SampleDocuments.h"

// Small documents made by the program's own code from fixed seeds: one for each kind of item and
// a few mixed ones. The fuzzing seeds are written from them, and scripts/kind-outputs saves,
// draws and exports each to compare what the program makes before and after a change.
namespace KindSamples
{
struct Sample
{
    const char* name;
    std::function<void(SampleDocuments::Owned&)> fill;
};

const std::vector<Sample>& Documents();
}
