#pragma once

#include <wx/string.h>

#include "kinds/algebra/EquationType.h"

// What a generated equation is drawn with, set by name so that the bounds and the two flags
// cannot trade places unseen: field by field, or chained as
//   EquationOptions().Type(EQUATION_DOUBLE1).Min(1).Max(12).Fractions(true).Unknown("k")
struct EquationOptions
{
    // An EquationType.
    int type = EQUATION_RATIO;
    // The size of the numbers drawn; the generators keep the maximum to what the dialogs offer.
    int min = 0;
    int max = 0;
    // Answers may be fractions.
    bool fractions = false;
    // Answers may be negative.
    bool negative = false;
    // The letter the equation is solved for.
    wxString unknown = "x";

    EquationOptions& Type(int value) { type = value; return *this; }
    EquationOptions& Min(int value) { min = value; return *this; }
    EquationOptions& Max(int value) { max = value; return *this; }
    EquationOptions& Fractions(bool value) { fractions = value; return *this; }
    EquationOptions& Negative(bool value) { negative = value; return *this; }
    EquationOptions& Unknown(const wxString& value) { unknown = value; return *this; }
};
