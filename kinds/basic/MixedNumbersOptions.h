#pragma once

// What a fraction-basics question is drawn with, set by name so that the bounds cannot trade
// places unseen: field by field, or chained as
//   MixedNumbersOptions().Exercise(MixedNumbers::REDUCING).Min(50).Max(99)
struct MixedNumbersOptions
{
    // One of MixedNumbers::Exercise.
    int exercise = 0;
    // The size of the numbers drawn; each exercise makes its own use of them.
    int min = 0;
    int max = 0;

    MixedNumbersOptions& Exercise(int value) { exercise = value; return *this; }
    MixedNumbersOptions& Min(int value) { min = value; return *this; }
    MixedNumbersOptions& Max(int value) { max = value; return *this; }
};
