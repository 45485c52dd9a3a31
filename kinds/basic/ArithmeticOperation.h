#pragma once

// The operation of the integer, decimal and fraction questions, stored as a 32-bit integer in
// their records and chosen in their options dialogs.
enum ArithmeticOperation
{
    OPERATION_ADDITION = 0,
    OPERATION_SUBTRACTION = 1,
    OPERATION_MULTIPLICATION = 2,
    OPERATION_DIVISION = 3
};
