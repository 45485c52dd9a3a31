#pragma once

#include <initializer_list>
#include <wx/string.h>

#include "kinds/algebra/EquationType.h"

// What a hidden-message puzzle is made from, set by name: the formats are named by their
// EquationType rather than by their place in a row of flags.
//   EquationPuzzleOptions().Message("math is fun").Min(1).Max(26).Include({EQUATION_RATIO, EQUATION_MULTI1})
struct EquationPuzzleOptions
{
    wxString message;
    // The size of the numbers the equations draw.
    int min = 0;
    int max = 0;
    // Whether equations of each EquationType may appear.
    bool include[EQUATION_TYPE_COUNT] = {};
    // Answers may be negative.
    bool negative = false;

    EquationPuzzleOptions& Message(const wxString& value) { message = value; return *this; }
    EquationPuzzleOptions& Min(int value) { min = value; return *this; }
    EquationPuzzleOptions& Max(int value) { max = value; return *this; }
    EquationPuzzleOptions& Include(int type, bool value)
    {
        if (type >= 0 && type < EQUATION_TYPE_COUNT)
            include[type] = value;
        return *this;
    }
    // Includes each of the formats named; the others are left as they were.
    EquationPuzzleOptions& Include(std::initializer_list<int> types)
    {
        for (int type : types)
            Include(type, true);
        return *this;
    }
    EquationPuzzleOptions& IncludeAll()
    {
        for (bool& flag : include)
            flag = true;
        return *this;
    }
    EquationPuzzleOptions& Negative(bool value) { negative = value; return *this; }
};
