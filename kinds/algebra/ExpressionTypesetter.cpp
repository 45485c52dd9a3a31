#include "kinds/algebra/ExpressionTypesetter.h"

#include <algorithm>
#include <map>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/font.h>

#include "kinds/algebra/Expression.h"
#include "model/PageFont.h"
#include "model/TextMeasure.h"

namespace
{
bool IsDigitChar(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

// The point size a layout routine starts from; a context without a font of its own draws in
// the toolkit's default one.
int PointSize(wxDC& dc)
{
    const wxFont font = dc.GetFont();
    const int size = font.IsOk() ? font.GetPointSize() : TextMeasure::DefaultFont().GetPointSize();
    return std::max(size, 1);
}

// One font object a size, made once: the layout looks fonts up by their data, and a new object
// for every exponent and every measurement would be a new font each time. Kept to the end, as a
// font outliving the toolkit's clean-up must not be destroyed after it.
const wxFont& PlainFont(int pointSize)
{
    static auto* fonts = new std::map<int, wxFont>;
    auto found = fonts->find(pointSize);
    if (found == fonts->end())
        found = fonts->emplace(pointSize, PageFont::Sans(pointSize)).first;
    return found->second;
}

// The binary minus byte is drawn as a minus sign; it reaches a leaf only in text that did not come
// through the normaliser (unbalanced, or longer than any typed text).
wxString Displayed(const wxString& text)
{
    wxString shown = text;
    shown.Replace(wxString(wxUniChar(BinaryMinusMarker)), "-");
    return shown;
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

// A layout pass runs from the outermost call of a layout routine until it returns; the values the
// routines keep are valid for that pass only, as the caller may change fonts between passes.
unsigned layoutPass = 0;
int layoutDepth = 0;

// The fonts met in the pass, each with the context it was set on. A pass keeps a copy of every
// font it met, so that no font's data is freed and its address given to another font while the
// pass looks fonts up by that address. Fonts alike on the same context share one number, and the
// extents of the texts measured in them.
struct FontDescription
{
    const wxDC* dc;
    int pointSize;
    int family;
    int style;
    int weight;
    bool underlined;
    wxString face;

    bool operator==(const FontDescription& other) const
    {
        return dc == other.dc && pointSize == other.pointSize && family == other.family && style == other.style &&
               weight == other.weight && underlined == other.underlined && face == other.face;
    }
};

struct FontMet
{
    const wxDC* dc;
    wxFont font;
    int number;
};

std::vector<FontMet> fontsMet;
std::vector<FontDescription> fontDescriptions;
std::vector<std::map<wxString, wxSize>> extentsMeasured;

class LayoutPass
{
public:
    LayoutPass()
    {
        if (layoutDepth++ == 0)
        {
            ++layoutPass;
            fontsMet.clear();
            fontDescriptions.clear();
            extentsMeasured.clear();
        }
    }
    ~LayoutPass() { --layoutDepth; }
    LayoutPass(const LayoutPass&) = delete;
    LayoutPass& operator=(const LayoutPass&) = delete;
};

// The pass's number for the context and its current font.
int FontNumber(wxDC& dc)
{
    const wxFont font = dc.GetFont();
    for (const FontMet& met : fontsMet)
        if (met.dc == &dc && met.font.GetRefData() == font.GetRefData())
            return met.number;
    FontDescription description{&dc, PointSize(dc), 0, 0, 0, false, wxString()};
    if (font.IsOk())
    {
        description.family = font.GetFamily();
        description.style = font.GetStyle();
        description.weight = font.GetNumericWeight();
        description.underlined = font.GetUnderlined();
        description.face = font.GetFaceName();
    }
    int number = 0;
    while (number < static_cast<int>(fontDescriptions.size()) && !(fontDescriptions[number] == description))
        ++number;
    if (number == static_cast<int>(fontDescriptions.size()))
    {
        fontDescriptions.push_back(description);
        extentsMeasured.emplace_back();
    }
    fontsMet.push_back({&dc, font, number});
    return number;
}

// The extent of the text in the context's current font, measured once a pass.
wxSize Extent(wxDC& dc, const wxString& text)
{
    std::map<wxString, wxSize>& extents = extentsMeasured[FontNumber(dc)];
    const auto found = extents.find(text);
    if (found != extents.end())
        return found->second;
    const wxSize extent = dc.GetTextExtent(text);
    extents.emplace(text, extent);
    return extent;
}

const int kUnknown = -1000000;
// Exponents shrink by 3 points a level, but not below this size (nor above the base's own): a
// power of a power of a power stays legible.
const int kSmallestExponent = 7;
// Between a sign's minus and the number or group it signs.
const int kSignGap = 2;
// Before a fraction raised to a power: its left curve bulges 6 pixels out from 2 pixels before
// the fraction.
const int kCurveRoom = 8;

// How far the bar of a fraction that divides another fraction (anywhere in its numerator or
// denominator) reaches beyond what it divides on either side: two thirds of the point size, so
// 8 pixels at 12 points, and the main bar is told from the inner one at a glance.
int MainBarMargin(int pointSize)
{
    return 2 * pointSize / 3;
}

// A minus sign, of a number or of a subtraction alike: a line as wide as a plus sign at the
// middle of the text's height, where the plus sign's bar stands.
struct MinusSign
{
    int width;
    int rise;
};

MinusSign Minus(wxDC& dc)
{
    const wxSize plus = Extent(dc, "+");
    return {std::max(plus.x, 4), plus.y / 2};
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
    return operand.ContainsFraction() ? line - operand.GetOperationLevel(dc) : line;
}
}

ExpressionTypesetter::Measures& ExpressionTypesetter::MeasuresFor(wxDC& dc)
{
    if (measuresPass != layoutPass)
    {
        measures.clear();
        measuresPass = layoutPass;
    }
    const int font = FontNumber(dc);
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
    LayoutPass pass;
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
    const int ps = PointSize(dc);
    const unsigned metrics = TextMeasure::MetricsVersion();
    for (const CachedSize& cached : sizes)
        if (cached.pointSize == ps && cached.metrics == metrics)
            return cached.box;

    LayoutPass pass;
    // Sizes are asked for in the middle of drawing, and that drawing may be on the measuring
    // context itself (an item that measures itself by drawing there): its font is given back.
    wxDC& measuring = TextMeasure::Context(dc.GetFont());
    const wxFont outer = measuring.GetFont();
    measuring.SetFont(PlainFont(ps));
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
        const MinusSign minus = Minus(dc);
        if (draw)
        {
            dc.DrawLine(x, y + minus.rise, x + minus.width, y + minus.rise);
            dc.DrawText(text.Mid(1), x + minus.width + kSignGap, y);
        }
        size = Extent(dc, text.Mid(1));
        size.x += minus.width + kSignGap;
    }
    else
    {
        if (draw)
            dc.DrawText(text, x, y);
        size = Extent(dc, text);
    }
    // A leaf may be asked to close the parenthesis its parent opened before it; left open, the
    // drawn text would be unbalanced.
    if (closeParen)
    {
        if (draw)
            dc.DrawText(")", x + size.x, y);
        size.x += Extent(dc, ")").x + 1;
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
        node.Left().ContainsFraction() || node.Right().ContainsFraction() ? MainBarMargin(PointSize(dc)) : 0;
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
    const int level = operand.GetOperationLevel(dc);
    if (draw)
        dc.DrawText("(", x, y + level);
    const wxSize paren = Extent(dc, "(");
    int acc = paren.x + 1;
    Box box = Of(operand).Layout(dc, scale, x + acc, y, false, draw);
    acc += box.size.x;
    if (draw)
        dc.DrawText(")", x + acc, y + level);
    acc += Extent(dc, ")").x + 1;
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
    const MinusSign minus = Minus(dc);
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
        const wxSize paren = Extent(dc, ")");
        acc += paren.x + 1;
        box.Include(level, level + paren.y);
    }
    box.size.x = acc;
    return box;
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
    acc += Extent(dc, paren).x + 1;
    box.Include(top, top + textHeight);
}

ExpressionTypesetter::Box ExpressionTypesetter::LayoutOperator(wxDC& dc, double scale, int x, int y, bool closeParen,
                                                              bool draw)
{
    Row row{dc, scale, draw, x, y, GetOperationLevel(dc), Extent(dc, "(").y};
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
    const int ps = PointSize(dc);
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
    dc.SetFont(PlainFont(exponentSize));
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
        const int space = Extent(dc, "   ").x;
        const MinusSign minus = Minus(dc);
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
        row.acc += Extent(dc, sign).x;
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
        row.Parenthesis(")", top + right.GetOperationLevel(dc));
    row.box.size = wxSize(row.acc, std::max(leftBox.size.y, rightBox.size.y));
}

int ExpressionTypesetter::GetOperationLevel(wxDC& dc)
{
    if (node.NoOperations())
        return 0;
    LayoutPass pass;
    Measures& known = MeasuresFor(dc);
    if (known.level != kUnknown)
        return known.level;
    const int ps = PointSize(dc);
    int level;
    if (node.IsSign())
        level = node.Operand().GetOperationLevel(dc);
    else if (node.IsFraction())
        level = GetFractionShiftUp(dc).distance - ps / 2 - 3;
    else if (node.Left().Is('^') && node.Left().Left().IsFraction())
        level = node.Left().Left().GetFractionShiftUp(dc).distance - ps / 2 - 3;
    else if (node.Left().IsFraction())
        level = node.Left().GetFractionShiftUp(dc).distance - ps / 2 - 3;
    else
        level = node.Left().GetOperationLevel(dc);
    MeasuresFor(dc).level = level;
    return level;
}

ExpressionTypesetter::Shift ExpressionTypesetter::GetFractionShiftUp(wxDC& dc)
{
    LayoutPass pass;
    if (MeasuresFor(dc).up.width != kUnknown)
        return MeasuresFor(dc).up;
    Expression& top = node.Left();
    Shift up;
    if (top.NoOperations())
    {
        const wxSize extent = Extent(dc, Displayed(top.expression));
        up = {extent.x, extent.y};
    }
    else
    {
        const Box box = Of(top).GetBox(dc);
        if (top.Is('^'))
            up = {box.size.x, top.Left().GetHeightForTop(dc)};
        else if (top.IsFraction())
            up = {box.size.x, top.Left().GetHeightForTop(dc) + top.Right().GetHeightForBottom(dc) +
                                  top.Right().GetHeightForTop(dc)};
        else
            up = {box.size.x, top.GetHeightForTop(dc)};
        // Nothing of the numerator reaches below the bar.
        up.distance = std::max(up.distance, box.bottom);
    }
    MeasuresFor(dc).up = up;
    return up;
}

ExpressionTypesetter::Shift ExpressionTypesetter::GetFractionShiftDown(wxDC& dc)
{
    LayoutPass pass;
    if (MeasuresFor(dc).down.width != kUnknown)
        return MeasuresFor(dc).down;
    Expression& bottom = node.Right();
    Shift down;
    if (bottom.NoOperations())
        down = {Extent(dc, Displayed(bottom.expression)).x, 2};
    else
    {
        const Box box = Of(bottom).GetBox(dc);
        down = {box.size.x, bottom.IsFraction() ? bottom.Left().GetHeightForBottom(dc) : bottom.GetHeightForBottom(dc)};
        // Nothing of the denominator reaches above the bar: an exponent raised in it would read as
        // the numerator's.
        down.distance = std::max(down.distance, 2 - box.top);
    }
    MeasuresFor(dc).down = down;
    return down;
}

int ExpressionTypesetter::GetHeightForTop(wxDC& dc)
{
    LayoutPass pass;
    if (MeasuresFor(dc).top != kUnknown)
        return MeasuresFor(dc).top;
    int top;
    if (node.NoOperations())
        top = Extent(dc, Displayed(node.expression)).y;
    else if (node.IsSign())
        top = node.Operand().GetHeightForTop(dc);
    else if (node.IsFraction())
        top = node.Left().GetHeightForTop(dc) + node.Right().GetHeightForBottom(dc) + node.Right().GetSize(dc).y;
    else if (node.Is('^'))
        top = node.Left().GetHeightForTop(dc);
    else
        top = std::max(node.Left().GetHeightForTop(dc), node.Right().GetHeightForTop(dc));
    MeasuresFor(dc).top = top;
    return top;
}

int ExpressionTypesetter::GetHeightForBottom(wxDC& dc)
{
    if (node.NoOperations())
        return 2;
    LayoutPass pass;
    if (MeasuresFor(dc).bottom != kUnknown)
        return MeasuresFor(dc).bottom;
    int bottom;
    if (node.IsSign())
        bottom = node.Operand().GetHeightForBottom(dc);
    else if (node.IsFraction())
        bottom = node.Left().NoOperations() ? 8 : node.Left().GetHeightForBottom(dc) + 8;
    else if (node.Is('^'))
    {
        const int extra = node.Left().IsFraction() ? 6 : 0;
        // A signed exponent clears the bar as its operand does.
        Expression* exponent = &node.Right();
        while (exponent->IsSign())
            exponent = &exponent->Operand();
        if (exponent->NoOperations())
            bottom = std::max(node.Left().GetHeightForBottom(dc), exponent->GetSize(dc).y / 2) + extra;
        else if (exponent->IsFraction())
            bottom = exponent->GetSize(dc).y * 85 / 100 + extra;
        else
            bottom = std::max(exponent->Left().GetSize(dc).y, exponent->Right().GetSize(dc).y) - 6 + extra;
    }
    else
        bottom = std::max(node.Left().GetHeightForBottom(dc), node.Right().GetHeightForBottom(dc));
    MeasuresFor(dc).bottom = bottom;
    return bottom;
}

