#pragma once

#include <wx/string.h>

// Strict parsing of typed numbers, always in the C locale: the whole text must be the number.
namespace NumberParser
{
// How a typed text reads as a number: so a refusal can say whether it is no number at all or a
// number the program cannot hold.
enum class Reading
{
    Number,
    NotANumber,
    OutOfRange
};

// Optional sign and digits, within 32 bits. Leading and trailing blanks are not allowed.
bool ParseInt(const wxString& text, int& value);
// The same, telling a text of digits beyond 32 bits from one that is not a whole number.
Reading ReadInt(const wxString& text, int& value);
// Whether a decimal may carry an exponent ("1e2", "2.5E-3"), as a typed operand may.
enum class Exponent
{
    Refused,
    Allowed
};
// Optional sign, digits with at most one decimal point (".5" and "5." allowed), and, where
// allowed, "e" or "E" with an optional sign and digits; never "nan", "inf" or hex. A value
// beyond the range of a double is refused.
bool ParseDecimal(const wxString& text, double& value, Exponent exponent = Exponent::Refused);
// The same, telling a number beyond a double's range from a text that is not a number.
Reading ReadDecimal(const wxString& text, double& value, Exponent exponent = Exponent::Refused);
// Formats a double with a fixed number of decimals, in the C locale.
wxString FormatFixed(double value, int decimals);
}
