/*
 * Reads typed integers and decimals strictly, and formats decimals, always in the C locale. Each
 * Parse function only asks its Read twin whether the text reads as a Number. The Read functions
 * check every character by hand first, so only a whole, well-formed text reaches the conversion;
 * anything else is reported as NotANumber or OutOfRange. The value is written only on Number and
 * is left untouched on any refusal.
 */
#include "model/NumberParser.h"

#include <cerrno>
#include <cmath>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <locale>
#include <sstream>

namespace NumberParser
{
bool ParseInt(const wxString& text, int& value)
{
    return ReadInt(text, value) == Reading::Number;
}

Reading ReadInt(const wxString& text, int& value)
{
    const std::string s = text.ToStdString();
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    // An empty text or a lone sign is NotANumber.
    if (i >= s.size())
        return Reading::NotANumber;
    long long result = 0;
    bool beyond = false;
    for (; i < s.size(); ++i)
    {
        if (s[i] < '0' || s[i] > '9')
            return Reading::NotANumber;
        // Past 32 bits the digits are still read, so that a letter after them is told as such.
        if (!beyond)
            result = result * 10 + (s[i] - '0');
        // Adding stops once the total passes INT_MAX + 1, the magnitude INT_MIN needs, so the long
        // long never overflows. "-2147483648" stays within range and gives INT_MIN, while
        // "2147483649" or any longer run of digits is OutOfRange.
        beyond = beyond || result > static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        result = -result;
    if (beyond || result < INT_MIN || result > INT_MAX)
        return Reading::OutOfRange;
    value = static_cast<int>(result);
    return Reading::Number;
}

bool ParseDecimal(const wxString& text, double& value, Exponent exponent)
{
    return ReadDecimal(text, value, exponent) == Reading::Number;
}

Reading ReadDecimal(const wxString& text, double& value, Exponent exponent)
{
    const std::string s = text.ToStdString();
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    bool digits = false, point = false;
    // The mantissa is scanned up to the first e or E. A second point or any other character is
    // refused at once, so "1.2.3" and "1,5" are NotANumber, and so is "." with no digit.
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i)
    {
        if (s[i] >= '0' && s[i] <= '9')
            digits = true;
        else if (s[i] == '.' && !point)
            point = true;
        else
            return Reading::NotANumber;
    }
    if (!digits)
        return Reading::NotANumber;
    if (i < s.size())
    {
        if (exponent == Exponent::Refused)
            return Reading::NotANumber;
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        // An exponent needs at least one digit after its optional sign, so "1e" and "1e+" are
        // NotANumber.
        if (i >= s.size())
            return Reading::NotANumber;
        for (; i < s.size(); ++i)
            if (s[i] < '0' || s[i] > '9')
                return Reading::NotANumber;
    }
    std::istringstream in(s);
    // The classic locale keeps the point as the decimal separator whatever the user's locale is,
    // so the stream reads exactly the text checked above.
    in.imbue(std::locale::classic());
    double result = 0;
    in >> result;
    // The text is a number by now: a stream that fails on it met a value beyond a double's range.
    if (in.fail() || !std::isfinite(result) || in.peek() != std::char_traits<char>::eof())
        return Reading::OutOfRange;
    value = result;
    return Reading::Number;
}

wxString FormatFixed(double value, int decimals)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // In fixed notation the precision is the count of decimals: 2.5 with 2 decimals gives "2.50",
    // written with a point.
    out.setf(std::ios::fixed);
    out.precision(decimals);
    out << value;
    return wxString(out.str());
}
}
