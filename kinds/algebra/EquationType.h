#pragma once

// The format of a generated equation, stored as a 32-bit integer in its record. The hidden-message
// puzzle keeps one include flag per format in the same order.
enum EquationType
{
    EQUATION_RATIO = 0,
    EQUATION_SINGLE1 = 1,
    EQUATION_SINGLE2 = 2,
    EQUATION_DOUBLE1 = 3,
    EQUATION_DOUBLE2 = 4,
    EQUATION_MULTI1 = 5,

    EQUATION_TYPE_COUNT = 6
};

// The label of each format, as the options dialogs show it.
inline const char* EquationTypeLabel(int type)
{
    static const char* const labels[EQUATION_TYPE_COUNT] = {
        "Ratio and Proportion",
        "1-step Equation: ax = b",
        "1-step Equation: a + x = b",
        "2-step Equation: ax + b = c",
        "2-step Equation: ax + b = cx",
        "Multi-step: ax + b = cx + d",
    };
    return type >= 0 && type < EQUATION_TYPE_COUNT ? labels[type] : "";
}
