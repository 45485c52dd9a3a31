#pragma once

#include "kinds/basic/FactoringExercise.h"

// What a factoring question is drawn with, set by name so that the bounds cannot trade places
// unseen: field by field, or chained as
//   FactoringIntegersOptions().Exercise(EXERCISE_GCF).Min(10).Max(99).Three(true)
struct FactoringIntegersOptions
{
    int exercise = EXERCISE_PRIME_FACTORING;
    // The numbers are drawn from min + 1 to max.
    int min = 0;
    int max = 0;
    // Three numbers instead of two (greatest common factor and least common multiple).
    bool three = false;

    FactoringIntegersOptions& Exercise(int value) { exercise = value; return *this; }
    FactoringIntegersOptions& Min(int value) { min = value; return *this; }
    FactoringIntegersOptions& Max(int value) { max = value; return *this; }
    FactoringIntegersOptions& Three(bool value) { three = value; return *this; }
};
