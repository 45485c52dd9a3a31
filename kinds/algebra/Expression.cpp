#include "kinds/algebra/Expression.h"

#include <string>

wxIMPLEMENT_ABSTRACT_CLASS(Expression, wxObject);

namespace
{
// The predicates classify 8-bit characters; any other character of a typed text (a Greek letter,
// say) is a variable character, like every character that is not a digit, a parenthesis, a
// point or an operator.
char Narrow(wchar_t c)
{
    return c < 0x80 ? static_cast<char>(c) : 'a';
}

bool IsKey(wchar_t c)
{
    return Expression::IsKeySymbol(Narrow(c));
}

bool IsVariableChar(wchar_t c)
{
    return Expression::IsAVariable(Narrow(c));
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

std::wstring WithoutSpaces(const wxString& text)
{
    std::wstring result;
    result.reserve(text.length());
    for (wxUniChar c : text)
        if (c != ' ')
            result.push_back(static_cast<wchar_t>(c.GetValue()));
    return result;
}

bool ContainsAny(const wxString& text, const char* characters)
{
    for (wxUniChar c : text)
        for (const char* p = characters; *p; ++p)
            if (c == wxUniChar(static_cast<unsigned char>(*p)))
                return true;
    return false;
}

const char kTermSymbols[] = {'+', '=', BinaryMinusMarker, 0};
const char kFactorSymbols[] = "*/^";

// The scan of the normaliser over the text without spaces. Edits change the text in place; each
// step advances, re-examines the same position or moves to a position of its own.
class Normaliser
{
public:
    explicit Normaliser(std::wstring text) : t(std::move(text)) {}

    // False when the text is refused.
    bool Run()
    {
        while (i < t.size())
        {
            bool refused = false;
            switch (t[i])
            {
            case L')': refused = !CloseParenthesis(); break;
            case L'(': OpenParenthesis(); break;
            case L'/': refused = !Division(); break;
            case L'-': Minus(); break;
            case L'+': Plus(); break;
            case L'=':
            case L'*': Collapse(); break;
            case L'1': One(); break;
            default: Other(); break;
            }
            if (refused)
                return false;
        }
        return depth == 0;
    }

    const std::wstring& Text() const { return t; }

private:
    bool HasPrev() const { return i > 0; }
    bool HasNext() const { return i + 1 < t.size(); }
    bool HasNext2() const { return i + 2 < t.size(); }
    wchar_t Prev() const { return HasPrev() ? t[i - 1] : 0; }
    wchar_t Next() const { return HasNext() ? t[i + 1] : 0; }
    wchar_t Next2() const { return HasNext2() ? t[i + 2] : 0; }

    bool CloseParenthesis()
    {
        if (depth == 0)
            return false;
        --depth;
        if (HasPrev() && Prev() == L'(')
        {
            t.erase(i - 1, 2);
            --i;
        }
        else if (!HasNext() || IsKey(Next()) || Next() == L')')
            ++i;
        else
        {
            t.insert(i + 1, 1, L'*');
            i += 2;
        }
        return true;
    }

    void OpenParenthesis()
    {
        if (HasPrev() && !IsKey(Prev()) && Prev() != L'(')
        {
            t.insert(i, 1, L'*');
            ++i;
        }
        ++depth;
        ++i;
    }

    bool Division()
    {
        if (Next() == L'1')
        {
            const wchar_t after = Next2();
            if (!HasNext2() || after == L'+' || after == L'-' || after == L'*' || after == L'=' || after == L')')
            {
                // Dividing by one is dropped; what stood around it is looked at again.
                t.erase(i, 2);
                depth = 0;
                i = 0;
                return true;
            }
            ++i;
            return true;
        }
        if (!HasNext() || IsKey(Next()))
            return false;
        ++i;
        return true;
    }

    void Minus()
    {
        if (!HasPrev() || Prev() == L'=')
        {
            if (Next() == L'(')
            {
                t[i] = L'(';
                t[i + 1] = L'-';
            }
            else if (Next() == L'-')
                t.erase(i, 1);
            else
                ++i;
            return;
        }
        const wchar_t prev = Prev();
        if (prev == L'+')
        {
            t.erase(i, 1);
            t[i - 1] = static_cast<wchar_t>(BinaryMinusMarker);
        }
        else if (prev == static_cast<wchar_t>(BinaryMinusMarker))
        {
            t.erase(i, 1);
            t[i - 1] = L'+';
        }
        else if (IsKey(prev) || prev == L'(')
            ++i;
        else
        {
            t[i] = static_cast<wchar_t>(BinaryMinusMarker);
            ++i;
        }
    }

    void Plus()
    {
        if (!HasPrev())
        {
            if (t.size() > 1)
                t.erase(0, 1);
            else
                ++i;
        }
        else if (Prev() == L'+' || Prev() == static_cast<wchar_t>(BinaryMinusMarker))
            t.erase(i, 1);
        else
            ++i;
    }

    void Collapse()
    {
        while (HasNext() && Next() == t[i])
            t.erase(i + 1, 1);
        ++i;
    }

    // A coefficient of one is not written.
    void One()
    {
        if (HasNext() && IsVariableChar(Next()) && (!HasPrev() || IsKey(Prev()) || Prev() == L'('))
            t.erase(i, 1);
        else if (Next() == L')' && HasNext2() && IsVariableChar(Next2()) && Prev() == L'(')
            t.erase(i, 1);
        else
            ++i;
    }

    void Other()
    {
        if (IsVariableChar(t[i]) && HasPrev() && (IsDigit(Prev()) || Prev() == L')' || Prev() == L'.'))
        {
            t.insert(i, 1, L'*');
            ++i;
        }
        ++i;
    }

    std::wstring t;
    size_t i = 0;
    int depth = 0;
};
}

Expression::Expression(const wxString& text)
{
    const std::wstring compact = WithoutSpaces(text);
    expression = wxString(compact);
    if (compact.size() > static_cast<size_t>(kMaxParsedLength))
    {
        length = static_cast<int>(expression.length());
        return;
    }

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
    length = static_cast<int>(expression.length());

    if (!ParseIntoTerms() && !ParseIntoDivision() && !ParseIntoMultipliers())
        ParseIntoExponent();
}

Expression::~Expression() = default;

wxString Expression::CheckSyntax(const wxString& text)
{
    std::wstring compact = WithoutSpaces(text);
    if (compact.empty() || compact.size() > static_cast<size_t>(kMaxTypedLength))
        return wxString();
    Normaliser normaliser(std::move(compact));
    if (!normaliser.Run())
        return wxString();
    return wxString(normaliser.Text());
}

bool Expression::IsTermSymbol(const char& c)
{
    return c == '+' || c == '=' || c == BinaryMinusMarker;
}

bool Expression::IsFactorSymbol(const char& c)
{
    return c == '*' || c == '/' || c == '^';
}

bool Expression::IsKeySymbol(const char& c)
{
    return IsTermSymbol(c) || IsFactorSymbol(c) || c == '-';
}

bool Expression::IsAVariable(const char& c)
{
    return !(c >= '0' && c <= '9') && c != '(' && c != ')' && c != '.' && !IsKeySymbol(c);
}

bool Expression::NeedsParsingTerms(const wxString& text)
{
    return ContainsAny(text, kTermSymbols);
}

bool Expression::NeedsParsingFactors(const wxString& text)
{
    return ContainsAny(text, kFactorSymbols);
}

bool Expression::NeedsParsing(const wxString& text)
{
    return NeedsParsingTerms(text) || NeedsParsingFactors(text);
}

wxString Expression::GetOperation() const
{
    return operations.empty() ? wxString() : operations.front();
}

bool Expression::Is(char operation) const
{
    return !operations.empty() && operations.front() == wxString(wxUniChar(static_cast<unsigned char>(operation)));
}

bool Expression::IsFraction() const
{
    return Is('/');
}

bool Expression::IsFactor() const
{
    return Is('*') || Is('^') || Is('/');
}

bool Expression::ContainsFraction() const
{
    if (IsFraction())
        return true;
    return !NoOperations() && (terms[0]->ContainsFraction() || terms[1]->ContainsFraction());
}

bool Expression::IsVariable() const
{
    if (expression.empty())
        return true;
    const wxUniChar first = expression[0];
    return first != '(' && first != ')' && !(first >= '0' && first <= '9');
}

bool Expression::ParseIntoTerms()
{
    return SplitAtFirst(&Expression::IsTermSymbol);
}

bool Expression::ParseIntoDivision()
{
    return SplitAtFirst([](const char& c) { return c == '/'; });
}

bool Expression::ParseIntoMultipliers()
{
    return SplitAtFirst([](const char& c) { return c == '*'; });
}

bool Expression::ParseIntoExponent()
{
    return SplitAtFirst([](const char& c) { return c == '^'; });
}

// Splits at the first operator of the class outside parentheses; everything after it becomes the
// right operand, so chains group to the right. A missing operand becomes "0".
bool Expression::SplitAtFirst(bool (*isOperator)(const char&))
{
    length = static_cast<int>(expression.length());
    int depth = 0;
    for (int k = 0; k < length; ++k)
    {
        const wxUniChar c = expression[k];
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        else if (depth == 0 && c.IsAscii() && isOperator(static_cast<char>(c.GetValue())))
        {
            const wxString left = expression.Left(k);
            const wxString right = expression.Mid(k + 1);
            terms.emplace_back(new Expression(left.empty() ? wxString("0") : left));
            operations.push_back(wxString(c));
            terms.emplace_back(new Expression(right.empty() ? wxString("0") : right));
            return true;
        }
    }
    return false;
}
