/*
 * Evaluates both sides of a written equation exactly, as reduced fractions, at one value of the
 * unknown, and returns their difference. Difference strips the blanks, requires exactly one '=',
 * and gives each side to a Side parser, whose Sum, Term and Factor call one another and advance
 * one shared cursor. Every result passes through Make, so fractions stay reduced with a positive
 * bottom. A zero divisor, an unreadable character or text left over after a side ends all give an
 * empty result.
 */
#include "kinds/algebra/LinearEquationCheck.h"

#include <cctype>
#include <numeric>
#include <stdexcept>

namespace LinearEquationCheck
{
// Moves the sign to the top and divides by the gcd: Make(4, -6) becomes {-4, 6} and then {-2, 3}.
// A zero top gives {0, 1}, because gcd(0, b) is b. Throwing on a zero bottom is how a division by
// zero inside an equation reaches Difference.
Rational Make(std::int64_t top, std::int64_t bottom)
{
    if (bottom == 0)
        throw std::domain_error("division by zero");
    if (bottom < 0)
    {
        top = -top;
        bottom = -bottom;
    }
    const std::int64_t g = std::gcd(top, bottom);
    return {top / g, bottom / g};
}

namespace
{
Rational Add(Rational a, Rational b)
{
    return Make(a.top * b.bottom + b.top * a.bottom, a.bottom * b.bottom);
}
Rational Times(Rational a, Rational b)
{
    return Make(a.top * b.top, a.bottom * b.bottom);
}
// Divides by multiplying by the flipped fraction, so dividing by a zero value makes Make throw.
Rational Over(Rational a, Rational b)
{
    return Make(a.top * b.bottom, a.bottom * b.top);
}

// Recursive descent over one side of the equation.
class Side
{
public:
    Side(const std::string& text, char unknown, Rational value) : text(text), unknown(unknown), value(value) {}

    // Folds terms left to right, so "5-2-1" reads as (5-2)-1 = 2 and not as 5-(2-1).
    Rational Sum()
    {
        Rational result = Term();
        while (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        {
            const bool minus = text[pos++] == '-';
            Rational next = Term();
            result = Add(result, minus ? Make(-next.top, next.bottom) : next);
        }
        return result;
    }

    bool AtEnd() const { return pos == text.size(); }

private:
    // '/' and implicit products bind tighter than + and -, and are read left to right: "6/3x" is
    // (6/3)*x, that is 2x. A product is implied only before the unknown or '('. In "x2" the digit
    // ends the term, and AtEnd then rejects it.
    Rational Term()
    {
        Rational result = Factor();
        for (;;)
        {
            if (pos < text.size() && text[pos] == '/')
            {
                ++pos;
                result = Over(result, Factor());
            }
            else if (pos < text.size() && (text[pos] == unknown || text[pos] == '('))
                result = Times(result, Factor());
            else
                return result;
        }
    }

    // Unary minus recurses, so "--3" reads as 3. Only whole numbers are read: a '.' throws
    // "unexpected character", and an empty side such as the left of "=5" throws "operand missing".
    Rational Factor()
    {
        if (pos >= text.size())
            throw std::invalid_argument("operand missing");
        const char c = text[pos];
        if (c == '-')
        {
            ++pos;
            Rational inner = Factor();
            return Make(-inner.top, inner.bottom);
        }
        if (c == unknown)
        {
            ++pos;
            return value;
        }
        if (c == '(')
        {
            ++pos;
            Rational inner = Sum();
            if (pos >= text.size() || text[pos] != ')')
                throw std::invalid_argument("unclosed parenthesis");
            ++pos;
            return inner;
        }
        if (!std::isdigit(static_cast<unsigned char>(c)))
            throw std::invalid_argument("unexpected character");
        std::int64_t n = 0;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])))
            n = n * 10 + (text[pos++] - '0');
        return {n, 1};
    }

    std::string text;
    // The cursor that Sum, Term and Factor share. Each method leaves it just after what it read.
    size_t pos = 0;
    char unknown;
    Rational value;
};
}

// Only spaces are removed; any other blank character makes Factor throw.
std::optional<Rational> Difference(const std::string& written, char unknown, Rational value)
{
    std::string text;
    for (char c : written)
        if (c != ' ')
            text += c;
    const size_t equals = text.find('=');
    if (equals == std::string::npos || text.find('=', equals + 1) != std::string::npos)
        return std::nullopt;
    try
    {
        Side left(text.substr(0, equals), unknown, value);
        Side right(text.substr(equals + 1), unknown, value);
        const Rational l = left.Sum();
        const Rational r = right.Sum();
        // A side that parsed but left text behind, such as "x)", does not count as an equation.
        if (!left.AtEnd() || !right.AtEnd())
            return std::nullopt;
        // With "2x+1=7" at x = 3, both sides give 7, so the result is {0, 1}.
        return Add(l, Make(-r.top, r.bottom));
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}
}
