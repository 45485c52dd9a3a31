/*
 * Implements the operator-tree node. The constructor hands its text to ExpressionParser and builds
 * one child node per operand the parser returns, recursively, keeping at most one operation per
 * node. Syntax checks go to ExpressionNormaliser. The Is queries test the node's single operation,
 * and drawing and measuring go to the node's typesetter. The character tests classify normalised
 * text, in which a binary minus is BinaryMinusMarker and '-' is a sign.
 */
#include "kinds/algebra/Expression.h"

#include "kinds/algebra/ExpressionNormaliser.h"
#include "kinds/algebra/ExpressionParser.h"

wxIMPLEMENT_ABSTRACT_CLASS(Expression, wxObject);

namespace
{
// Each set character is widened as unsigned before the compare, so the marker byte 0x10 matches
// its character in the text.
bool ContainsAny(const wxString& text, const char* characters)
{
    for (wxUniChar c : text)
        for (const char* p = characters; *p; ++p)
            if (c == wxUniChar(static_cast<unsigned char>(*p)))
                return true;
    return false;
}

// Both sets end in 0, which is where ContainsAny stops reading.
const char kTermSymbols[] = {'+', '=', BinaryMinusMarker, 0};
const char kFactorSymbols[] = "*/^";
}

// The recursion ends at a node the parser gives no operands, which becomes a leaf; an empty
// operation leaves operations empty, so NoOperations is true.
Expression::Expression(const wxString& text)
{
    const ExpressionParser parser(text);
    expression = parser.GetText();
    for (const wxString& operand : parser.GetOperands())
        terms.emplace_back(new Expression(operand));
    if (!parser.GetOperation().empty())
        operations.push_back(parser.GetOperation());
}

Expression::~Expression() = default;

wxString Expression::CheckSyntax(const wxString& text)
{
    return ExpressionNormaliser::Normalise(text);
}

// Normalise reports its refusal through the pointer; the normalised text it returns is dropped
// here.
SyntaxFault Expression::SyntaxFaultOf(const wxString& text)
{
    SyntaxFault fault = SyntaxFault::None;
    ExpressionNormaliser::Normalise(text, &fault);
    return fault;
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

// Anything that is not a digit, a parenthesis, a point or an operator symbol counts, so 'x' is a
// variable while '7', '-' and the marker are not.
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

bool Expression::IsSign() const
{
    return Is('-');
}

bool Expression::IsTerm() const
{
    return Is('+') || Is('=') || Is(BinaryMinusMarker);
}

bool Expression::StartsWithSign() const
{
    return expression.StartsWith("-");
}

// A product ends with its right operand, so only that side is followed; a sign is followed into
// its one child.
bool Expression::EndsWithFraction() const
{
    if (IsFraction())
        return true;
    if (IsSign())
        return Operand().EndsWithFraction();
    return Is('*') && Right().EndsWithFraction();
}

bool Expression::ContainsFraction() const
{
    if (IsFraction())
        return true;
    for (const auto& child : terms)
        if (child->ContainsFraction())
            return true;
    return false;
}

// Only the first character is tested, and an empty node counts as a variable.
bool Expression::IsVariable() const
{
    if (expression.empty())
        return true;
    const wxUniChar first = expression[0];
    return first != '(' && first != ')' && !(first >= '0' && first <= '9');
}

wxSize Expression::Draw(wxDC& dc, double scale, int x, int y)
{
    return typesetter.Draw(dc, scale, x, y, false);
}

wxSize Expression::GetSize(wxDC& dc)
{
    return typesetter.GetSize(dc);
}

int Expression::GetReachAbove(wxDC& dc)
{
    return typesetter.GetReachAbove(dc);
}
