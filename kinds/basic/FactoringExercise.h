#pragma once

// The exercise of a factoring question, stored as a 32-bit integer in its record.
enum FactoringExercise
{
    EXERCISE_PRIME_FACTORING = 0,
    EXERCISE_GCF = 1,
    EXERCISE_LCM = 2
};
