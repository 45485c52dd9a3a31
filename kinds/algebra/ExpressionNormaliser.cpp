#include "kinds/algebra/ExpressionNormaliser.h"

#include "kinds/algebra/Expression.h"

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

bool IsOperandChar(wchar_t c)
{
    return IsDigit(c) || c == L'.' || IsVariableChar(c);
}

bool EndsOperand(wchar_t c)
{
    return IsOperandChar(c) || c == L')';
}

bool IsBinaryOperator(wchar_t c)
{
    return c == L'+' || c == L'=' || c == static_cast<wchar_t>(BinaryMinusMarker) || c == L'*' || c == L'/' ||
           c == L'^';
}

// Normalised text must mean what was typed, so nothing may be left for the tree to fill in: every
// operator has an operand on either side, a sign and an opening parenthesis are followed by one,
// and an equation's sides are not inside parentheses.
SyntaxFault OperandsComplete(const std::wstring& t)
{
    bool wantOperand = true;
    int depth = 0;
    bool pointInNumber = false;
    for (size_t k = 0; k < t.size(); ++k)
    {
        const wchar_t c = t[k];
        if (c == L'=' && depth > 0)
            return SyntaxFault::EqualsInParentheses;
        // A point belongs to a number, once: "x.", "." and "1.2.3" are not operands.
        if (c == L'.')
        {
            if (pointInNumber || (!(k > 0 && IsDigit(t[k - 1])) && !(k + 1 < t.size() && IsDigit(t[k + 1]))))
                return SyntaxFault::MisplacedPoint;
            pointInNumber = true;
        }
        else if (!IsDigit(c))
            pointInNumber = false;
        if (wantOperand)
        {
            if (c == L'(')
                ++depth;
            else if (IsOperandChar(c))
                wantOperand = false;
            else if (c != L'-')
                return SyntaxFault::MissingOperand;
        }
        else if (c == L')')
            --depth;
        else if (IsBinaryOperator(c))
            wantOperand = true;
        else if (!IsOperandChar(c))
            return SyntaxFault::MissingOperand;
    }
    return wantOperand ? SyntaxFault::MissingOperand : SyntaxFault::None;
}
}

wxString ExpressionNormaliser::Normalise(const wxString& text, SyntaxFault* fault)
{
    SyntaxFault ignored;
    SyntaxFault& why = fault ? *fault : ignored;
    why = SyntaxFault::Empty;
    std::wstring compact = WithoutSpaces(text);
    if (compact.size() > static_cast<size_t>(Expression::kMaxTypedLength))
        why = SyntaxFault::TooLong;
    if (compact.empty() || why == SyntaxFault::TooLong)
        return wxString();
    // An empty pair of parentheses stands for nothing, but it parts what stood beside it: "2()x"
    // is 2 times x, and "x()+y" is x plus y (a product sign put in for the pair, left behind
    // beside the plus once the pair went, made it x times y).
    for (size_t at = compact.find(L"()"); at != std::wstring::npos; at = compact.find(L"()"))
    {
        const bool between = at > 0 && EndsOperand(compact[at - 1]) && at + 2 < compact.size() &&
                             (IsOperandChar(compact[at + 2]) || compact[at + 2] == L'(');
        compact.replace(at, 2, between ? L"*" : L"");
    }
    if (compact.empty())
        return wxString();
    ExpressionNormaliser normaliser(std::move(compact));
    why = normaliser.Run();
    if (why != SyntaxFault::None)
        return wxString();
    return wxString(normaliser.t);
}

std::wstring ExpressionNormaliser::WithoutSpaces(const wxString& text)
{
    std::wstring result;
    result.reserve(text.length());
    for (wxUniChar c : text)
        if (c != ' ')
            result.push_back(static_cast<wchar_t>(c.GetValue()));
    return result;
}

// Why the text is refused; SyntaxFault::None when it is taken.
SyntaxFault ExpressionNormaliser::Run()
{
    while (i < t.size())
    {
        SyntaxFault refused = SyntaxFault::None;
        switch (t[i])
        {
        case L')':
            if (!CloseParenthesis())
                refused = SyntaxFault::UnmatchedClosing;
            break;
        case L'(': OpenParenthesis(); break;
        case L'/':
            if (!Division())
                refused = SyntaxFault::DivisionWithoutDivisor;
            break;
        case L'-': Minus(); break;
        case L'+': Plus(); break;
        case L'=': Equals(); break;
        case L'*':
            if (!Times())
                refused = SyntaxFault::DoubledTimes;
            break;
        case L'1': One(); break;
        case L'^': Power(); break;
        default: Other(); break;
        }
        if (refused != SyntaxFault::None)
            return refused;
    }
    if (depth > 0)
        return SyntaxFault::UnclosedOpening;
    return OperandsComplete(t);
}

bool ExpressionNormaliser::CloseParenthesis()
{
    if (depth == 0)
        return false;
    --depth;
    if (HasPrev() && Prev() == L'(')
    {
        t.erase(i - 1, 2);
        --i;
        // A division the pair stood behind is looked at again: "x/()^2" leaves "x/^2",
        // which is as malformed as if it had been typed.
        if (HasPrev() && Prev() == L'/')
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

void ExpressionNormaliser::OpenParenthesis()
{
    if (HasPrev() && !IsKey(Prev()) && Prev() != L'(')
    {
        t.insert(i, 1, L'*');
        ++i;
    }
    ++depth;
    ++i;
}

bool ExpressionNormaliser::Division()
{
    if (Next() == L'1')
    {
        const wchar_t after = Next2();
        // Only a whole divisor of one goes: "a/1*b" is a over 1b, as every product after a
        // division is its divisor, and "*/1" is a missing operand, not a division by one.
        if (HasPrev() && EndsOperand(Prev()) &&
            (!HasNext2() || after == L'+' || after == L'-' || after == L'=' || after == L')'))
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

// A sign stays where it was typed, in front of its operand or group ("-(x+1)" is not
// "(-x+1)"); two signs in a row cancel ("--x" is x).
void ExpressionNormaliser::Sign()
{
    // Signs with nothing to sign stay, and the text is refused: "(--)" is not "()".
    if (Prev() == L'-' && Signs(i + 1))
    {
        // Left behind by a plus that went: "-+-x".
        t.erase(i - 1, 2);
        --i;
    }
    else if (Next() == L'-' && Signs(i + 2))
        t.erase(i, 2);
    else
        ++i;
}

// Whether something a sign can stand before starts at k.
bool ExpressionNormaliser::Signs(size_t k) const
{
    return k < t.size() && (IsOperandChar(t[k]) || t[k] == L'(' || t[k] == L'-' || t[k] == L'+');
}

void ExpressionNormaliser::Minus()
{
    if (!HasPrev() || Prev() == L'=')
    {
        Sign();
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
        Sign();
    else
    {
        t[i] = static_cast<wchar_t>(BinaryMinusMarker);
        ++i;
    }
}

// A plus that is a sign means nothing and goes wherever it stands, so that it never reaches
// the tree as a sum with a missing operand ("x=+3" is not "x = 0 + 3").
void ExpressionNormaliser::Plus()
{
    const wchar_t prev = Prev();
    // A sign with nothing to sign stays, and the text is refused: "(+)" is not "()".
    if ((HasPrev() && !IsKey(prev) && prev != L'(') || !Signs(i + 1))
        ++i;
    else
        t.erase(i, 1);
}

void ExpressionNormaliser::Equals()
{
    while (HasNext() && Next() == L'=')
        t.erase(i + 1, 1);
    ++i;
}

// "x**2" may be meant as a power or a product; the text is refused rather than guessed at.
bool ExpressionNormaliser::Times()
{
    if (Next() == L'*')
        return false;
    ++i;
    return true;
}

// A coefficient of one is not written. An exponent of one is not a coefficient: "x^1y" is
// x to the first times y, not x to the y.
void ExpressionNormaliser::One()
{
    if (HasNext() && IsVariableChar(Next()) && (!HasPrev() || IsKey(Prev()) || Prev() == L'(') &&
        !StartsExponent(i))
        t.erase(i, 1);
    else if (Next() == L')' && HasNext2() && IsVariableChar(Next2()) && Prev() == L'(' && !StartsExponent(i - 1))
        t.erase(i, 1);
    else
        ++i;
}

// A base without parentheses is one letter or one number, as on a calculator: "xy^2" is x
// times y squared. Kept together, "xy" would be the base, drawn the same as (xy)^2.
void ExpressionNormaliser::Power()
{
    size_t start = i;
    while (start > 0 && (IsDigit(t[start - 1]) || t[start - 1] == L'.'))
        --start;
    if (start < i && start > 0 && IsVariableChar(t[start - 1]))
    {
        t.insert(start, 1, L'*');
        ++i;
    }
    else if (start == i && i >= 2 && IsVariableChar(t[i - 1]) && IsVariableChar(t[i - 2]))
    {
        t.insert(i - 1, 1, L'*');
        ++i;
    }
    ++i;
}

// Whether the operand at k is an exponent: right after '^', or after "^-".
bool ExpressionNormaliser::StartsExponent(size_t k) const
{
    return (k >= 1 && t[k - 1] == L'^') || (k >= 2 && t[k - 1] == L'-' && t[k - 2] == L'^');
}

void ExpressionNormaliser::Other()
{
    if (IsVariableChar(t[i]) && HasPrev() && (IsDigit(Prev()) || Prev() == L')' || Prev() == L'.'))
    {
        t.insert(i, 1, L'*');
        ++i;
    }
    // An exponent without parentheses is one letter, as on a calculator: "5^xy" is 5 to the x,
    // times y. Kept together, the exponent would be drawn as xy.
    if (StartsExponent(i) && IsVariableChar(t[i]) && HasNext() && IsOperandChar(Next()))
        t.insert(i + 1, 1, L'*');
    ++i;
}
