#include "kinds/algebra/ExpressionParser.h"

#include <string>

#include "kinds/algebra/Expression.h"
#include "kinds/algebra/ExpressionNormaliser.h"

ExpressionParser::ExpressionParser(const wxString& text)
{
    const std::wstring compact = ExpressionNormaliser::WithoutSpaces(text);
    expression = wxString(compact);
    if (compact.size() > static_cast<size_t>(Expression::kMaxParsedLength))
        return;

    // Parentheses that enclose the whole text are dropped, as often as they do.
    while (expression.length() >= 2 && expression[0] == '(' && expression.Last() == ')')
    {
        int open = 0;
        bool closedEarly = false;
        for (size_t k = 1; k + 1 < expression.length() && !closedEarly; ++k)
        {
            if (expression[k] == '(')
                ++open;
            else if (expression[k] == ')')
            {
                if (open > 0)
                    --open;
                else
                    closedEarly = true;
            }
        }
        if (closedEarly)
            break;
        expression = expression.Mid(1, expression.length() - 2);
    }

    if (!ParseIntoTerms() && !ParseIntoDivision() && !ParseIntoMultipliers() && !ParseIntoSign())
        ParseIntoExponent();
}

// An equation's sides first, then sums and differences, which group to the left as they are read:
// "a-b+c" is (a-b)+c, so that "a-(b+c)" is a tree of its own.
bool ExpressionParser::ParseIntoTerms()
{
    if (SplitOutside([](const char& c) { return c == '='; }, false))
        return true;
    return SplitOutside([](const char& c) { return c == '+' || c == BinaryMinusMarker; }, true);
}

// Divisions group to the left too: "a/b/c" is a over b, over c.
bool ExpressionParser::ParseIntoDivision()
{
    return SplitOutside([](const char& c) { return c == '/'; }, true);
}

bool ExpressionParser::ParseIntoMultipliers()
{
    return SplitOutside([](const char& c) { return c == '*'; }, false);
}

// A sign binds more loosely than a power ("-x^2" is minus x squared) and holds a group whole
// ("-(x+1)"). A sign before a plain number or letter stays in the leaf.
bool ExpressionParser::ParseIntoSign()
{
    if (expression.length() < 2 || expression[0] != '-')
        return false;
    const wxString operand = expression.Mid(1);
    bool plain = true;
    for (wxUniChar c : operand)
        plain = plain && c != '(' && c != ')' &&
                !(c.IsAscii() && Expression::IsKeySymbol(static_cast<char>(c.GetValue())));
    if (plain)
        return false;
    operands.push_back(operand);
    operation = "-";
    return true;
}

bool ExpressionParser::ParseIntoExponent()
{
    return SplitOutside([](const char& c) { return c == '^'; }, false);
}

// Splits at the first operator of the class outside parentheses, so that chains group to the
// right (everything after it becomes the right operand), or at the last, so that they group to
// the left.
bool ExpressionParser::SplitOutside(bool (*isOperator)(const char&), bool last)
{
    const int length = static_cast<int>(expression.length());
    int depth = 0;
    int at = -1;
    for (int k = 0; k < length && (last || at < 0); ++k)
    {
        const wxUniChar c = expression[k];
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        else if (depth == 0 && c.IsAscii() && isOperator(static_cast<char>(c.GetValue())))
            at = k;
    }
    return at >= 0 && SplitAt(at);
}

// A missing operand becomes "0" (only text that did not come through the normaliser has one).
bool ExpressionParser::SplitAt(int k)
{
    const wxString left = expression.Left(k);
    const wxString right = expression.Mid(k + 1);
    operands.push_back(left.empty() ? wxString("0") : left);
    operation = wxString(expression[k]);
    operands.push_back(right.empty() ? wxString("0") : right);
    return true;
}
