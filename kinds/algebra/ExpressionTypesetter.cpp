#include "kinds/algebra/ExpressionTypesetter.h"

#include <algorithm>
#include <wx/dc.h>
#include <wx/font.h>

#include "kinds/algebra/Expression.h"
#include "kinds/algebra/TypesetPass.h"
#include "model/TextMeasure.h"

namespace
{
using Pass = TypesetPass;

// The binary minus byte is drawn as a minus sign; it reaches a leaf only in text that did not come
// through the normaliser (unbalanced, or longer than any typed text).
wxString Displayed(const wxString& text)
{
    wxString shown = text;
    shown.Replace(wxString(wxUniChar(BinaryMinusMarker)), "-");
    return shown;
}

const int kUnknown = -1000000;
// Between a sign's minus and the number or group it signs.
const int kSignGap = 2;

// How far the bar of a fraction that divides another fraction (anywhere in its numerator or
// denominator) reaches beyond what it divides on either side: two thirds of the point size, so
// 8 pixels at 12 points, and the main bar is told from the inner one at a glance.
int MainBarMargin(int pointSize)
{
    return 2 * pointSize / 3;
}
}

ExpressionTypesetter::Measures& ExpressionTypesetter::MeasuresFor(wxDC& dc)
{
    if (measuresPass != Pass::Current())
    {
        measures.clear();
        measuresPass = Pass::Current();
    }
    const int font = Pass::FontNumber(dc);
    for (Measures& m : measures)
        if (m.font == font)
            return m;
    const Shift unknownShift{kUnknown, kUnknown};
    const Box unknownBox{wxSize(kUnknown, kUnknown), 0, 0};
    measures.push_back({font, kUnknown, unknownShift, unknownShift, kUnknown, kUnknown, {unknownBox, unknownBox}});
    return measures.back();
}

void ExpressionTypesetter::Box::Include(int from, int to)
{
    top = std::min(top, from);
    bottom = std::max(bottom, to);
}

void ExpressionTypesetter::Box::Include(const Box& inner, int offset)
{
    Include(inner.top + offset, inner.bottom + offset);
}

ExpressionTypesetter& ExpressionTypesetter::Of(Expression& subtree)
{
    return subtree.typesetter;
}

wxSize ExpressionTypesetter::Draw(wxDC& dc, double scale, int x, int y, bool closeParen)
{
    Pass pass;
    return Layout(dc, scale, x, y, closeParen, true).size;
}

ExpressionTypesetter::Box ExpressionTypesetter::Layout(wxDC& dc, double scale, int x, int y, bool closeParen, bool draw)
{
    if (!draw)
    {
        const Box known = MeasuresFor(dc).box[closeParen];
        if (known.size.x != kUnknown)
            return known;
    }
    Box box;
    if (node.NoOperations())
        box = LayoutLeaf(dc, x, y, closeParen, draw);
    else if (node.IsFraction())
        box = LayoutFraction(dc, scale, x, y, draw);
    else if (node.IsSign())
        box = LayoutSign(dc, scale, x, y, closeParen, draw);
    else
        box = LayoutOperator(dc, scale, x, y, closeParen, draw);
    if (!draw)
        MeasuresFor(dc).box[closeParen] = box;
    return box;
}

wxSize ExpressionTypesetter::GetSize(wxDC& dc)
{
    return GetBox(dc).size;
}

int ExpressionTypesetter::GetReachAbove(wxDC& dc)
{
    return std::max(0, -GetBox(dc).top);
}

ExpressionTypesetter::Box ExpressionTypesetter::GetBox(wxDC& dc)
{
    const int ps = Pass::PointSize(dc);
    const unsigned metrics = TextMeasure::MetricsVersion();
    for (const CachedSize& cached : sizes)
        if (cached.pointSize == ps && cached.metrics == metrics)
            return cached.box;

    Pass pass;
    // Sizes are asked for in the middle of drawing, and that drawing may be on the measuring
    // context itself (an item that measures itself by drawing there): its font is given back.
    wxDC& measuring = TextMeasure::Context(dc.GetFont());
    const wxFont outer = measuring.GetFont();
    measuring.SetFont(Pass::PlainFont(ps));
    const Box box = Layout(measuring, 1, 0, 0, false, false);
    measuring.SetFont(outer);
    sizes.push_back({ps, metrics, box});
    return box;
}

ExpressionTypesetter::Box ExpressionTypesetter::LayoutLeaf(wxDC& dc, int x, int y, bool closeParen, bool draw)
{
    const wxString text = Displayed(node.expression);
    wxSize size;
    if (text.StartsWith("-"))
    {
        // A minus sign as wide and as high as the one of a subtraction: a short dash low on the
        // line is missed or read as a hyphen.
        const Pass::MinusSign minus = Pass::Minus(dc);
        if (draw)
        {
            dc.DrawLine(x, y + minus.rise, x + minus.width, y + minus.rise);
            dc.DrawText(text.Mid(1), x + minus.width + kSignGap, y);
        }
        size = Pass::Extent(dc, text.Mid(1));
        size.x += minus.width + kSignGap;
    }
    else
    {
        if (draw)
            dc.DrawText(text, x, y);
        size = Pass::Extent(dc, text);
    }
    // A leaf may be asked to close the parenthesis its parent opened before it; left open, the
    // drawn text would be unbalanced.
    if (closeParen)
    {
        if (draw)
            dc.DrawText(")", x + size.x, y);
        size.x += Pass::Extent(dc, ")").x + 1;
    }
    return Box{size, 0, size.y};
}

ExpressionTypesetter::Box ExpressionTypesetter::LayoutFraction(wxDC& dc, double scale, int x, int y, bool draw)
{
    const Shift up = GetFractionShiftUp(dc);
    const Shift down = GetFractionShiftDown(dc);
    // A fraction over or under another one gets the longer bar, so that "a/b/c" (a over b, over
    // c) and "a/(b/c)" do not look alike; so does one over a sum or a power holding a fraction.
    const int margin =
        node.Left().ContainsFraction() || node.Right().ContainsFraction() ? MainBarMargin(Pass::PointSize(dc)) : 0;
    const int width = std::max(up.width, down.width) + 2 * margin;
    const int topOffset = (width - up.width) / 2;
    const int bottomOffset = (width - down.width) / 2;

    Box box = Of(node.Left()).Layout(dc, scale, x + topOffset, y, false, draw);
    if (draw)
        dc.DrawLine(x - 1, y + up.distance, x + width + 1, y + up.distance);
    const int bottomTop = up.distance + down.distance;
    const Box bottom = Of(node.Right()).Layout(dc, scale, x + bottomOffset, y + bottomTop, false, draw);
    box.Include(bottom, bottomTop);
    box.Include(up.distance, up.distance);
    box.size = wxSize(width + 1, bottomTop + bottom.size.y);
    return box;
}

ExpressionTypesetter::Box ExpressionTypesetter::LayoutInParentheses(Expression& operand, wxDC& dc, double scale, int x,
                                                                   int y, bool draw)
{
    const int level = Of(operand).GetOperationLevel(dc);
    if (draw)
        dc.DrawText("(", x, y + level);
    const wxSize paren = Pass::Extent(dc, "(");
    int acc = paren.x + 1;
    Box box = Of(operand).Layout(dc, scale, x + acc, y, false, draw);
    acc += box.size.x;
    if (draw)
        dc.DrawText(")", x + acc, y + level);
    acc += Pass::Extent(dc, ")").x + 1;
    box.Include(level, level + paren.y);
    box.size.x = acc;
    return box;
}

// The minus line as a negative leaf draws it, then the operand; a sum or difference keeps its
// parentheses, so that the sign stays in front of the whole group, and so does a signed operand
// ("-(-x)").
ExpressionTypesetter::Box ExpressionTypesetter::LayoutSign(wxDC& dc, double scale, int x, int y, bool closeParen,
                                                          bool draw)
{
    Expression& operand = node.Operand();
    const int level = GetOperationLevel(dc);
    const Pass::MinusSign minus = Pass::Minus(dc);
    if (draw)
        dc.DrawLine(x, y + level + minus.rise, x + minus.width, y + level + minus.rise);
    int acc = minus.width + kSignGap;
    const bool group = operand.IsTerm() || operand.StartsWithSign();
    Box box = group ? LayoutInParentheses(operand, dc, scale, x + acc, y, draw)
                    : Of(operand).Layout(dc, scale, x + acc, y, false, draw);
    acc += box.size.x;
    box.Include(level + minus.rise, level + minus.rise);
    if (closeParen)
    {
        if (draw)
            dc.DrawText(")", x + acc, y + level);
        const wxSize paren = Pass::Extent(dc, ")");
        acc += paren.x + 1;
        box.Include(level, level + paren.y);
    }
    box.size.x = acc;
    return box;
}

int ExpressionTypesetter::GetOperationLevel(wxDC& dc)
{
    if (node.NoOperations())
        return 0;
    Pass pass;
    Measures& known = MeasuresFor(dc);
    if (known.level != kUnknown)
        return known.level;
    const int ps = Pass::PointSize(dc);
    int level;
    if (node.IsSign())
        level = Of(node.Operand()).GetOperationLevel(dc);
    else if (node.IsFraction())
        level = GetFractionShiftUp(dc).distance - ps / 2 - 3;
    else if (node.Left().Is('^') && node.Left().Left().IsFraction())
        level = Of(node.Left().Left()).GetFractionShiftUp(dc).distance - ps / 2 - 3;
    else if (node.Left().IsFraction())
        level = Of(node.Left()).GetFractionShiftUp(dc).distance - ps / 2 - 3;
    else
        level = Of(node.Left()).GetOperationLevel(dc);
    MeasuresFor(dc).level = level;
    return level;
}

ExpressionTypesetter::Shift ExpressionTypesetter::GetFractionShiftUp(wxDC& dc)
{
    Pass pass;
    if (MeasuresFor(dc).up.width != kUnknown)
        return MeasuresFor(dc).up;
    Expression& top = node.Left();
    Shift up;
    if (top.NoOperations())
    {
        const wxSize extent = Pass::Extent(dc, Displayed(top.expression));
        up = {extent.x, extent.y};
    }
    else
    {
        const Box box = Of(top).GetBox(dc);
        if (top.Is('^'))
            up = {box.size.x, Of(top.Left()).GetHeightForTop(dc)};
        else if (top.IsFraction())
            up = {box.size.x, Of(top.Left()).GetHeightForTop(dc) + Of(top.Right()).GetHeightForBottom(dc) +
                                  Of(top.Right()).GetHeightForTop(dc)};
        else
            up = {box.size.x, Of(top).GetHeightForTop(dc)};
        // Nothing of the numerator reaches below the bar.
        up.distance = std::max(up.distance, box.bottom);
    }
    MeasuresFor(dc).up = up;
    return up;
}

ExpressionTypesetter::Shift ExpressionTypesetter::GetFractionShiftDown(wxDC& dc)
{
    Pass pass;
    if (MeasuresFor(dc).down.width != kUnknown)
        return MeasuresFor(dc).down;
    Expression& bottom = node.Right();
    Shift down;
    if (bottom.NoOperations())
        down = {Pass::Extent(dc, Displayed(bottom.expression)).x, 2};
    else
    {
        const Box box = Of(bottom).GetBox(dc);
        ExpressionTypesetter& below = Of(bottom.IsFraction() ? bottom.Left() : bottom);
        down = {box.size.x, below.GetHeightForBottom(dc)};
        // Nothing of the denominator reaches above the bar: an exponent raised in it would read as
        // the numerator's.
        down.distance = std::max(down.distance, 2 - box.top);
    }
    MeasuresFor(dc).down = down;
    return down;
}

int ExpressionTypesetter::GetHeightForTop(wxDC& dc)
{
    Pass pass;
    if (MeasuresFor(dc).top != kUnknown)
        return MeasuresFor(dc).top;
    int top;
    if (node.NoOperations())
        top = Pass::Extent(dc, Displayed(node.expression)).y;
    else if (node.IsSign())
        top = Of(node.Operand()).GetHeightForTop(dc);
    else if (node.IsFraction())
        top = Of(node.Left()).GetHeightForTop(dc) + Of(node.Right()).GetHeightForBottom(dc) +
              node.Right().GetSize(dc).y;
    else if (node.Is('^'))
        top = Of(node.Left()).GetHeightForTop(dc);
    else
        top = std::max(Of(node.Left()).GetHeightForTop(dc), Of(node.Right()).GetHeightForTop(dc));
    MeasuresFor(dc).top = top;
    return top;
}

int ExpressionTypesetter::GetHeightForBottom(wxDC& dc)
{
    if (node.NoOperations())
        return 2;
    Pass pass;
    if (MeasuresFor(dc).bottom != kUnknown)
        return MeasuresFor(dc).bottom;
    int bottom;
    if (node.IsSign())
        bottom = Of(node.Operand()).GetHeightForBottom(dc);
    else if (node.IsFraction())
        bottom = node.Left().NoOperations() ? 8 : Of(node.Left()).GetHeightForBottom(dc) + 8;
    else if (node.Is('^'))
    {
        const int extra = node.Left().IsFraction() ? 6 : 0;
        // A signed exponent clears the bar as its operand does.
        Expression* exponent = &node.Right();
        while (exponent->IsSign())
            exponent = &exponent->Operand();
        if (exponent->NoOperations())
            bottom = std::max(Of(node.Left()).GetHeightForBottom(dc), exponent->GetSize(dc).y / 2) + extra;
        else if (exponent->IsFraction())
            bottom = exponent->GetSize(dc).y * 85 / 100 + extra;
        else
            bottom = std::max(exponent->Left().GetSize(dc).y, exponent->Right().GetSize(dc).y) - 6 + extra;
    }
    else
        bottom = std::max(Of(node.Left()).GetHeightForBottom(dc), Of(node.Right()).GetHeightForBottom(dc));
    MeasuresFor(dc).bottom = bottom;
    return bottom;
}
