#pragma once

// What a statistics question is drawn with, set by name so that no two numbers or flags can
// trade places unseen: field by field, or chained as
//   StatComputationOptions().Count(5).Min(1).Max(35).Mean(true).Range(true)
struct StatComputationOptions
{
    // How many values are drawn, from min + 1 to max.
    int count = 0;
    int min = 0;
    int max = 0;
    // The statistics asked for.
    bool mean = false;
    bool median = false;
    bool mode = false;
    bool range = false;
    // Some values are negated.
    bool negative = false;
    // The values are shown sorted.
    bool inOrder = false;

    StatComputationOptions& Count(int value) { count = value; return *this; }
    StatComputationOptions& Min(int value) { min = value; return *this; }
    StatComputationOptions& Max(int value) { max = value; return *this; }
    StatComputationOptions& Mean(bool value) { mean = value; return *this; }
    StatComputationOptions& Median(bool value) { median = value; return *this; }
    StatComputationOptions& Mode(bool value) { mode = value; return *this; }
    StatComputationOptions& Range(bool value) { range = value; return *this; }
    StatComputationOptions& Negative(bool value) { negative = value; return *this; }
    StatComputationOptions& InOrder(bool value) { inOrder = value; return *this; }
};
