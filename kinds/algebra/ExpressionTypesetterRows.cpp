// The families of operators, each of which places its operands, signs and parentheses on a row
// by rules of its own: powers, products, and terms (sums, differences and equations).
#include "kinds/algebra/ExpressionTypesetter.h"

#include <algorithm>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/font.h>

#include "kinds/algebra/Expression.h"
#include "kinds/algebra/TypesetPass.h"

namespace
{
using Pass = TypesetPass;

// Exponents shrink by 3 points a level, but not below this size (nor above the base's own): a
// power of a power of a power stays legible.
const int kSmallestExponent = 7;
// Before a fraction raised to a power: its left curve bulges 6 pixels out from 2 pixels before
// the fraction.
const int kCurveRoom = 8;

bool IsDigitChar(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

// A leaf that reads as a product: several letters, or letters and digits ("xy", "x2"). Any
// character beyond ASCII (a Greek letter, say) is a letter.
bool SeveralFactors(const wxString& text)
{
    int letters = 0;
    bool digits = false;
    for (wxUniChar c : text)
    {
        letters += Expression::IsAVariable(c.IsAscii() ? static_cast<char>(c.GetValue()) : 'a');
        digits = digits || IsDigitChar(c);
    }
    return letters >= 2 || (letters >= 1 && digits);
}

// A bracket curve through three points, bulging towards the middle point's side.
void DrawCurve(wxDC& dc, int xEnds, int xMiddle, int yCentre, int height)
{
    wxPoint points[] = {wxPoint(xEnds, yCentre - height / 2), wxPoint(xMiddle, yCentre),
                        wxPoint(xEnds, yCentre + height / 2)};
    dc.DrawSpline(3, points);
}

// A factor that is a sum, a difference or an equation keeps its parentheses.
bool NeedsParenthesesAsFactor(const Expression& factor)
{
    return Expression::NeedsParsingTerms(factor.GetExpression()) && !factor.IsFactor() && !factor.IsSign();
}

// A number after a factor needs the dot ("2*.5" is not "2.5"), and so does a negative factor
// ("2 * -3" is not "2 - 3", and x times -1/2 is not x - 1/2).
bool NeedsProductDot(const Expression& factor)
{
    const wxString text = factor.GetExpression();
    if (text.empty())
        return false;
    const wxUniChar first = text[0];
    return IsDigitChar(first) || first == '(' || first == ')' || first == '.' || factor.StartsWithSign();
}

// Where an operand's top goes for its signs to stand on the line: one holding a fraction draws its
// signs on the bar, its operation level below its top.
int TopForLine(Expression& operand, wxDC& dc, int line)
{
    return operand.ContainsFraction() ? line - operand.Typesetter().GetOperationLevel(dc) : line;
}
}

void ExpressionTypesetter::Row::Add(const Box& part, int top)
{
    acc += part.size.x;
    box.Include(part, top);
}

void ExpressionTypesetter::Row::Parenthesis(const wxString& paren, int top)
{
    if (draw)
        dc.DrawText(paren, End(), y + top);
    acc += Pass::Extent(dc, paren).x + 1;
    box.Include(top, top + textHeight);
}

ExpressionTypesetter::Box ExpressionTypesetter::LayoutOperator(wxDC& dc, double scale, int x, int y, bool closeParen,
                                                              bool draw)
{
    Row row{dc, scale, draw, x, y, GetOperationLevel(dc), Pass::Extent(dc, "(").y};
    if (node.Is('^'))
        LayoutPower(row, closeParen);
    else if (node.Is('*'))
        LayoutProduct(row, closeParen);
    else
        LayoutTerms(row, closeParen);
    return row.box;
}

void ExpressionTypesetter::LayoutPower(Row& row, bool closeParen)
{
    wxDC& dc = row.dc;
    const int ps = Pass::PointSize(dc);
    Expression& base = node.Left();
    Expression& exponent = node.Right();
    // A fraction base stands between curves as tall as it: a parenthesis is only a line high.
    const bool curved = base.IsFraction();
    const int curveMiddle = row.y + row.level + ps / 2;

    // A negative base keeps its parentheses ("(-x)^2" is not minus x squared), and so does a
    // base of several letters or of letters and digits ("(xy)^2" is not x times y squared).
    const bool openBase = !curved && (Expression::NeedsParsingTerms(base.expression) ||
                                      Expression::NeedsParsingFactors(base.expression) || base.StartsWithSign() ||
                                      SeveralFactors(base.expression));
    if (openBase)
        row.Parenthesis("(", row.level);
    if (curved)
    {
        // Room for the whole curve: one bulging left of the power's own x stood outside a bar
        // dividing it, and outside the power's box.
        row.acc += kCurveRoom;
        const int curve = base.GetSize(dc).y;
        if (row.draw)
            DrawCurve(dc, row.End() - 2, row.End() - 8, curveMiddle, curve);
        row.box.Include(row.level + ps / 2 - curve / 2, row.level + ps / 2 + curve / 2);
    }
    const Box baseBox = Of(base).Layout(dc, row.scale, row.End(), row.y, openBase, row.draw);
    row.Add(baseBox, 0);
    if (curved)
    {
        if (row.draw)
            DrawCurve(dc, row.End() + 2, row.End() + 8, curveMiddle, base.GetSize(dc).y);
        row.acc += 6;
    }

    const wxFont outerFont = dc.GetFont();
    const int exponentSize = std::max(ps - 3, std::min(ps, kSmallestExponent));
    dc.SetFont(Pass::PlainFont(exponentSize));
    const int exponentHeight = exponent.GetSize(dc).y;
    const int exponentLine = curved ? row.level + ps / 2 - baseBox.size.y / 2 - exponentHeight + exponentSize
                                    : row.level - (8 * exponentHeight) / 10 + 6;
    const int exponentTop = TopForLine(exponent, dc, exponentLine);
    const Box exponentBox = Of(exponent).Layout(dc, row.scale, row.End(), row.y + exponentTop, false, row.draw);
    row.Add(exponentBox, exponentTop);

    // The font the power started with comes back before the parenthesis that closes a group
    // around it: that parenthesis belongs to the base's line, not to the exponent.
    dc.SetFont(outerFont);
    // The parent opened a parenthesis before this node; it closes after the exponent, also when
    // this node opened one of its own (the base closed that one).
    if (closeParen)
        row.Parenthesis(")", row.level);
    row.box.size = wxSize(row.acc, std::max(baseBox.size.y, exponentBox.size.y));
}

void ExpressionTypesetter::LayoutProduct(Row& row, bool closeParen)
{
    wxDC& dc = row.dc;
    Expression& left = node.Left();
    Expression& right = node.Right();

    const bool openLeft = NeedsParenthesesAsFactor(left);
    if (openLeft)
        row.Parenthesis("(", row.level);
    const Box leftBox = Of(left).Layout(dc, row.scale, row.End(), row.y, openLeft, row.draw);
    row.Add(leftBox, 0);

    if (NeedsProductDot(right))
    {
        if (row.draw)
        {
            dc.SetBrush(wxBrush(wxColour(0, 0, 0), wxBRUSHSTYLE_SOLID));
            dc.DrawEllipse(row.End() + 8, row.y + row.level + 8, 4, 4);
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
        }
        row.acc += 20;
    }
    // Room after a fraction, also one behind a sign, so that what follows does not touch the
    // end of its bar.
    if (left.EndsWithFraction())
        row.acc += 5;
    // The group's parenthesis stands on the line of its signs, where its closing one stands:
    // raised by half the level of a tall first factor, it read as part of an exponent.
    const bool openRight = NeedsParenthesesAsFactor(right);
    if (openRight)
        row.Parenthesis("(", row.level);
    LayoutRightOperand(row, leftBox, openRight, false, closeParen);
}

void ExpressionTypesetter::LayoutTerms(Row& row, bool closeParen)
{
    Expression& right = node.Right();
    const Box leftBox = Of(node.Left()).Layout(row.dc, row.scale, row.End(), row.y, false, row.draw);
    row.Add(leftBox, 0);
    LayoutTermSign(row);

    // A negative operand after a plus or minus sign gets parentheses of its own ("x - (-3)"), and
    // so does a sum or difference that is subtracted ("3 - (x + 1)"). A negative fraction needs
    // none: its sign stands above the bar.
    const bool negativeRight = right.StartsWithSign() && !right.IsFraction();
    const bool wrapRight =
        (node.Is('+') && negativeRight) || (node.Is(BinaryMinusMarker) && (negativeRight || right.IsTerm()));
    LayoutRightOperand(row, leftBox, false, wrapRight, closeParen);
}

void ExpressionTypesetter::LayoutTermSign(Row& row)
{
    wxDC& dc = row.dc;
    const int line = row.y + row.level;
    if (node.Is(BinaryMinusMarker))
    {
        const int space = Pass::Extent(dc, "   ").x;
        const Pass::MinusSign minus = Pass::Minus(dc);
        if (row.draw)
        {
            dc.DrawText("   ", row.End(), line);
            dc.DrawLine(row.End() + space, line + minus.rise, row.End() + space + minus.width, line + minus.rise);
        }
        row.acc += space + minus.width;
        if (row.draw)
            dc.DrawText("   ", row.End(), line);
        row.acc += space;
    }
    else
    {
        const wxString sign = wxString("   ") + node.GetOperation() + "   ";
        if (row.draw)
            dc.DrawText(sign, row.End(), line);
        row.acc += Pass::Extent(dc, sign).x;
    }
    row.box.Include(row.level, row.level + row.textHeight);
}

void ExpressionTypesetter::LayoutRightOperand(Row& row, const Box& leftBox, bool openRight, bool wrapRight,
                                              bool closeParen)
{
    wxDC& dc = row.dc;
    Expression& right = node.Right();
    const int top = TopForLine(right, dc, row.level);
    const Box rightBox = wrapRight ? LayoutInParentheses(right, dc, row.scale, row.End(), row.y + top, row.draw)
                                   : Of(right).Layout(dc, row.scale, row.End(), row.y + top, openRight, row.draw);
    row.Add(rightBox, top);
    // The parent opened a parenthesis before this node; it closes after the right operand, also
    // when this node opened one of its own (its left operand closed that one).
    if (closeParen)
        row.Parenthesis(")", top + Of(right).GetOperationLevel(dc));
    row.box.size = wxSize(row.acc, std::max(leftBox.size.y, rightBox.size.y));
}
