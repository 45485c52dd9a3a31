#pragma once

#include "kinds/algebra/LinearEquationForm.h"

// What a graphing question is drawn with, set by name so that the bounds cannot trade places
// unseen: field by field, or chained as
//   GraphingLinesOptions().Form(FORM_SLOPE_INTERCEPT).Min(1).Max(8).Fractions(true)
struct GraphingLinesOptions
{
    // A LinearEquationForm.
    int form = FORM_GIVEN;
    // The size of the numbers drawn; only the maximum shapes them.
    int min = 0;
    int max = 0;
    // Slopes may be fractions.
    bool fractions = false;

    GraphingLinesOptions& Form(int value) { form = value; return *this; }
    GraphingLinesOptions& Min(int value) { min = value; return *this; }
    GraphingLinesOptions& Max(int value) { max = value; return *this; }
    GraphingLinesOptions& Fractions(bool value) { fractions = value; return *this; }
};
