#pragma once

#include "kinds/basic/ArithmeticOperation.h"

// What a fraction operation question is drawn with, set by name so that no two bounds or flags
// can trade places unseen: field by field, or chained as
//   FractionOperationOptions().Operation(OPERATION_SUBTRACTION).MinTop(1).MaxTop(9).MinBottom(1).MaxBottom(12)
struct FractionOperationOptions
{
    int operation = OPERATION_ADDITION;
    // The sizes of the numerators and denominators drawn.
    int minTop = 0;
    int maxTop = 0;
    int minBottom = 0;
    int maxBottom = 0;
    // A third fraction takes part.
    bool three = false;
    // All fractions share one denominator.
    bool like = false;

    FractionOperationOptions& Operation(int value) { operation = value; return *this; }
    FractionOperationOptions& MinTop(int value) { minTop = value; return *this; }
    FractionOperationOptions& MaxTop(int value) { maxTop = value; return *this; }
    FractionOperationOptions& MinBottom(int value) { minBottom = value; return *this; }
    FractionOperationOptions& MaxBottom(int value) { maxBottom = value; return *this; }
    FractionOperationOptions& Three(bool value) { three = value; return *this; }
    FractionOperationOptions& Like(bool value) { like = value; return *this; }
};
