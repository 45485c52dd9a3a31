#pragma once

#include <wx/string.h>

// Strict parsing of typed numbers, always in the C locale: the whole text must be the number.
namespace NumberParser
{
// Optional sign and digits, within 32 bits. Leading and trailing blanks are not allowed.
bool ParseInt(const wxString& text, int& value);
// Optional sign, digits with at most one decimal point (".5" and "5." allowed); no exponent,
// "nan", "inf" or hex.
bool ParseDecimal(const wxString& text, double& value);
// Formats a double with a fixed number of decimals, in the C locale.
wxString FormatFixed(double value, int decimals);
}
