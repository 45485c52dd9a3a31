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
    const std::string s = text.ToStdString();
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    if (i >= s.size())
        return false;
    long long result = 0;
    for (; i < s.size(); ++i)
    {
        if (s[i] < '0' || s[i] > '9')
            return false;
        result = result * 10 + (s[i] - '0');
        if (result > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (negative)
        result = -result;
    if (result < INT_MIN || result > INT_MAX)
        return false;
    value = static_cast<int>(result);
    return true;
}

bool ParseDecimal(const wxString& text, double& value, Exponent exponent)
{
    const std::string s = text.ToStdString();
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    bool digits = false, point = false;
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i)
    {
        if (s[i] >= '0' && s[i] <= '9')
            digits = true;
        else if (s[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    if (!digits)
        return false;
    if (i < s.size())
    {
        if (exponent == Exponent::Refused)
            return false;
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (i >= s.size())
            return false;
        for (; i < s.size(); ++i)
            if (s[i] < '0' || s[i] > '9')
                return false;
    }
    std::istringstream in(s);
    in.imbue(std::locale::classic());
    double result = 0;
    in >> result;
    // A stream that reads a value beyond a double's range fails; so does anything left over.
    if (in.fail() || !std::isfinite(result) || in.peek() != std::char_traits<char>::eof())
        return false;
    value = result;
    return true;
}

wxString FormatFixed(double value, int decimals)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.setf(std::ios::fixed);
    out.precision(decimals);
    out << value;
    return wxString(out.str());
}
}
