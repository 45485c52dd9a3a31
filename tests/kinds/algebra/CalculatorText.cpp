/*
 * Evaluates calculator-style text with its own recursive-descent reader, so tests can check what a
 * drawn equation means against what was typed. Prepared runs first: it strips spaces, turns the
 * minus byte into '-', shrinks each empty pair of parentheses to one marker byte, keeps that
 * marker only between two operands, then folds runs of '=' into one. Reader then walks the
 * prepared text with a single position, and each precedence level calls the next tighter one: Sum,
 * Quotient, Product, Signed, Power, Operand. Letters and Evaluate both work on the prepared text,
 * so they agree on what counts as a letter.
 */
#include "kinds/algebra/CalculatorText.h"

#include <cmath>

namespace
{
const char kMinusByte = 0x10;
// An empty pair of parentheses stands for nothing, but it still parts what stood on either side
// of it: "2()0" is 2 times 0, not 20.
const char kEmptyPair = 0x01;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsOperator(char c)
{
    return c == '+' || c == '-' || c == kMinusByte || c == '*' || c == '/' || c == '^' || c == '=';
}

// Anything not claimed by another class counts as a letter, the zero byte included, so code that
// may meet the end of text tests c != 0 first.
bool IsLetter(char c)
{
    return !IsDigit(c) && c != '.' && c != '(' && c != ')' && !IsOperator(c) && c != ' ' && c != kEmptyPair;
}

std::string Prepared(const std::string& text)
{
    std::string t;
    for (char c : text)
        if (c != ' ')
            t.push_back(c == kMinusByte ? '-' : c);
    // The loop repeats until no pair is left, so nested pairs collapse from the inside: "(())"
    // becomes "(" marker ")" and then a single marker.
    for (;;)
    {
        size_t at = t.find("()");
        size_t length = 2;
        if (at == std::string::npos)
        {
            at = t.find(std::string("(") + kEmptyPair + ")");
            length = 3;
        }
        if (at == std::string::npos)
            break;
        t.replace(at, length, 1, kEmptyPair);
    }
    // Between anything but two operands the pair parts nothing.
    for (size_t at = t.find(kEmptyPair); at != std::string::npos; at = t.find(kEmptyPair, at + 1))
    {
        const char before = at > 0 ? t[at - 1] : 0;
        const char after = at + 1 < t.size() ? t[at + 1] : 0;
        // An operand ends at ')', a digit, a point or a letter, and one starts at '(' or the same.
        // So "2()+3" loses its marker and reads as 2+3, while "2()0" keeps it and reads as 2 times
        // 0.
        const bool ends = before == ')' || (before != 0 && (IsDigit(before) || before == '.' || IsLetter(before)));
        const bool starts = after == '(' || (after != 0 && (IsDigit(after) || after == '.' || IsLetter(after)));
        if (!ends || !starts)
            t.erase(at--, 1);
    }
    // Each find starts again from the front, so "===" loses one '=' per pass until a single '=' is
    // left.
    for (size_t at = t.find("=="); at != std::string::npos; at = t.find("=="))
        t.erase(at, 1);
    return t;
}

class Reader
{
public:
    Reader(std::string text, const std::map<char, double>& values) : t(std::move(text)), values(values) {}

    // Each side is a Sum, and sides continue only while an '=' follows. Anything left unread
    // afterwards, such as a stray ')', makes the whole text ill-formed.
    std::optional<std::vector<double>> Equation()
    {
        std::vector<double> sides;
        for (;;)
        {
            const auto side = Sum();
            if (!side)
                return std::nullopt;
            sides.push_back(*side);
            if (!Take('='))
                break;
        }
        if (at != t.size())
            return std::nullopt;
        return sides;
    }

private:
    // Markers are skipped here, so operators and implicit products see past them, while Number
    // reads through Here and stops at a marker.
    char Peek()
    {
        while (at < t.size() && t[at] == kEmptyPair)
            ++at;
        return at < t.size() ? t[at] : 0;
    }

    // The character at the reading position itself: a number or a name ends at an empty pair.
    char Here() const { return at < t.size() ? t[at] : 0; }

    bool Take(char c)
    {
        if (Peek() != c)
            return false;
        ++at;
        return true;
    }

    bool StartsOperand()
    {
        const char c = Peek();
        return c != 0 && (IsDigit(c) || c == '.' || c == '(' || IsLetter(c));
    }

    // Left to right: "5-2-1" is (5-2)-1 = 2. A failed operand turns the running value to nullopt,
    // which ends the loop.
    std::optional<double> Sum()
    {
        auto value = Quotient();
        while (value)
        {
            if (Take('+'))
            {
                const auto next = Quotient();
                value = next ? std::optional<double>(*value + *next) : std::nullopt;
            }
            else if (Take('-'))
            {
                const auto next = Quotient();
                value = next ? std::optional<double>(*value - *next) : std::nullopt;
            }
            else
                break;
        }
        return value;
    }

    // Division sits below products, so in "1/2x" Product first reads 2x, and the result is 1 over
    // 2x.
    std::optional<double> Quotient()
    {
        auto value = Product();
        while (value && Take('/'))
        {
            const auto divisor = Product();
            value = divisor ? std::optional<double>(*value / *divisor) : std::nullopt;
        }
        return value;
    }

    // After '*' a sign is allowed, so "2*-3" is -6. Side by side, the next operand must start with
    // a digit, point, '(' or letter, so "2-3" stays a subtraction.
    std::optional<double> Product()
    {
        auto value = Signed();
        while (value)
        {
            std::optional<double> next;
            if (Take('*'))
                next = Signed();
            else if (StartsOperand())
                next = Power();
            else
                break;
            value = next ? std::optional<double>(*value * *next) : std::nullopt;
        }
        return value;
    }

    // The sign applies after the power: for "-x^2" with x = 3, Power gives 9 and the result is -9.
    std::optional<double> Signed()
    {
        if (Take('-'))
        {
            const auto value = Signed();
            return value ? std::optional<double>(-*value) : std::nullopt;
        }
        if (Take('+'))
            return Signed();
        return Power();
    }

    std::optional<double> Power()
    {
        const auto base = Operand();
        if (!base || !Take('^'))
            return base;
        // The exponent is read through Signed, which calls Power again, so "2^3^2" is 2^9 = 512.
        const auto exponent = Signed();
        if (!exponent)
            return std::nullopt;
        return std::pow(*base, *exponent);
    }

    std::optional<double> Operand()
    {
        const char c = Peek();
        if (Take('('))
        {
            const auto inner = Sum();
            if (!inner || !Take(')'))
                return std::nullopt;
            return inner;
        }
        if (IsDigit(c) || c == '.')
            return Number();
        if (c != 0 && IsLetter(c))
        {
            ++at;
            const auto found = values.find(c);
            // A letter with no given value counts as 1.
            return found == values.end() ? 1.0 : found->second;
        }
        return std::nullopt;
    }

    // Digits with at most one point, read by hand: the program reads numbers in the C locale,
    // whatever the desktop's.
    std::optional<double> Number()
    {
        // place stays 0 before the point, becomes 1 at it, then shrinks tenfold per digit: "3.25"
        // gives 3, then 3 + 0.2, then 3.25. A lone "." has no digit and fails.
        double value = 0;
        double place = 0;
        bool digit = false;
        while (IsDigit(Here()) || (Here() == '.' && place == 0))
        {
            if (Here() == '.')
                place = 1;
            else
            {
                digit = true;
                if (place == 0)
                    value = value * 10 + (Here() - '0');
                else
                    value += (Here() - '0') * (place /= 10);
            }
            ++at;
        }
        if (!digit)
            return std::nullopt;
        return value;
    }

    std::string t;
    const std::map<char, double>& values;
    size_t at = 0;
};
}

std::string CalculatorText::Letters(const std::string& text)
{
    // Distinct letters in order of first appearance: "xyx+z" gives "xyz".
    std::string letters;
    for (char c : Prepared(text))
        if (IsLetter(c) && letters.find(c) == std::string::npos)
            letters.push_back(c);
    return letters;
}

std::optional<std::vector<double>> CalculatorText::Evaluate(const std::string& text,
                                                            const std::map<char, double>& values)
{
    const std::string prepared = Prepared(text);
    // Text that prepares to nothing has no value. Reader keeps only a reference to values, which
    // lives for this call.
    if (prepared.empty())
        return std::nullopt;
    return Reader(prepared, values).Equation();
}
