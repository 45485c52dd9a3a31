#pragma once

#include <wx/string.h>

// Whole numbers typed into the program's fields, and the one rule each such field states when it
// refuses what was typed: blanks may lead the number, nothing may follow its digits, and it lies
// within the field's range. Every refusal of a field says the whole rule, whatever part of it the
// text breaks, so the message always agrees with what the field takes.
namespace TypedNumber
{
// "The first number must be a whole number from 1 to 30, with nothing after its digits.", naming
// the number by name; "of at least low" where high is the largest int.
wxString WholeRule(const wxString& name, int low, int high);
// Reads text as such a number: "" with value set when it is taken, otherwise WholeRule.
wxString ReadWhole(const wxString& text, const wxString& name, int low, int high, int& value);
// The text without the white space that leads it.
wxString WithoutLeadingBlanks(const wxString& text);
}
