#pragma once

#include "kinds/basic/ArithmeticOperation.h"

// What a decimal operation question is drawn with, set by name so that no two bounds can trade
// places unseen: field by field, or chained as
//   DecimalOperationOptions().Operation(OPERATION_MULTIPLICATION).Min(10).Max(99).MinMantissa(10).MaxMantissa(100)
struct DecimalOperationOptions
{
    int operation = OPERATION_ADDITION;
    // The whole parts of the operands.
    int min = 0;
    int max = 0;
    // The fractions of the operands are over maxMantissa (10, 100, 1000 or 10000).
    int minMantissa = 0;
    int maxMantissa = 0;

    DecimalOperationOptions& Operation(int value) { operation = value; return *this; }
    DecimalOperationOptions& Min(int value) { min = value; return *this; }
    DecimalOperationOptions& Max(int value) { max = value; return *this; }
    DecimalOperationOptions& MinMantissa(int value) { minMantissa = value; return *this; }
    DecimalOperationOptions& MaxMantissa(int value) { maxMantissa = value; return *this; }
};
