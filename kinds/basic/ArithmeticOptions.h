#pragma once

#include "kinds/basic/ArithmeticOperation.h"

// What an integer operation question is drawn with, set by name so that no two numbers or flags
// can trade places unseen: field by field, or chained as
//   ArithmeticOptions().Operation(OPERATION_DIVISION).Min(10).Max(99).Remainders(true)
struct ArithmeticOptions
{
    int operation = OPERATION_ADDITION;
    // The answer lies in [min + 1, max].
    int min = 0;
    int max = 0;
    // Divisions may leave a remainder.
    bool remainders = false;
    // Operands may be negative.
    bool negatives = false;

    ArithmeticOptions& Operation(int value) { operation = value; return *this; }
    ArithmeticOptions& Min(int value) { min = value; return *this; }
    ArithmeticOptions& Max(int value) { max = value; return *this; }
    ArithmeticOptions& Remainders(bool value) { remainders = value; return *this; }
    ArithmeticOptions& Negatives(bool value) { negatives = value; return *this; }
};
