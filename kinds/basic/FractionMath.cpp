#include "kinds/basic/FractionMath.h"

#include <algorithm>

#include "kinds/basic/EditDialogParts.h"
#include "model/NumberParser.h"

namespace FractionMath
{
std::int64_t Gcd(std::int64_t a, std::int64_t b)
{
    std::int64_t x = std::max(a, b);
    std::int64_t y = std::min(a, b);
    while (y != 0)
    {
        const std::int64_t r = y == -1 ? 0 : x % y;
        x = y;
        y = r;
    }
    return x;
}

std::int64_t Lcm(std::int64_t a, std::int64_t b)
{
    const std::int64_t g = Gcd(a, b);
    if (g == 0)
        return 0;
    return a / g * b;
}

bool ParseFraction(const wxString& text, Fraction& fraction)
{
    wxString trimmed = text;
    trimmed.Trim(true);
    const int slash = trimmed.Find('/');
    if (slash == wxNOT_FOUND)
        return false;
    // Each part may start with blanks, as a typed integer may (" 1/2", "1/ 2"); nothing may
    // follow its digits.
    Fraction parsed;
    if (!NumberParser::ParseInt(EditDialogParts::WithoutLeadingBlanks(trimmed.Left(slash)), parsed.top) ||
        !NumberParser::ParseInt(EditDialogParts::WithoutLeadingBlanks(trimmed.Mid(slash + 1)), parsed.bottom))
        return false;
    fraction = parsed;
    return true;
}

bool ParseFractionOrZero(const wxString& text, Fraction& fraction)
{
    wxString trimmed = text;
    trimmed.Trim(true);
    if (trimmed.empty() || trimmed == "0")
    {
        fraction = Fraction{0, 1};
        return true;
    }
    return ParseFraction(trimmed, fraction);
}
}
