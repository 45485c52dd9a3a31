#include "kinds/algebra/Expression.h"

#include <algorithm>
#include <map>
#include <string>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/font.h>

#include "model/PageFont.h"
#include "model/TextMeasure.h"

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

// A leaf that reads as a product: several letters, or letters and digits ("xy", "x2").
bool SeveralFactors(const wxString& text)
{
    int letters = 0;
    bool digits = false;
    for (wxUniChar c : text)
    {
        letters += IsVariableChar(static_cast<wchar_t>(c.GetValue()));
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
bool OperandsComplete(const std::wstring& t)
{
    bool wantOperand = true;
    int depth = 0;
    bool pointInNumber = false;
    for (size_t k = 0; k < t.size(); ++k)
    {
        const wchar_t c = t[k];
        if (c == L'=' && depth > 0)
            return false;
        // A point belongs to a number, once: "x.", "." and "1.2.3" are not operands.
        if (c == L'.')
        {
            if (pointInNumber || (!(k > 0 && IsDigit(t[k - 1])) && !(k + 1 < t.size() && IsDigit(t[k + 1]))))
                return false;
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
                return false;
        }
        else if (c == L')')
            --depth;
        else if (IsBinaryOperator(c))
            wantOperand = true;
        else if (!IsOperandChar(c))
            return false;
    }
    return !wantOperand;
}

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
            case L'=': Equals(); break;
            case L'*': refused = !Times(); break;
            case L'1': One(); break;
            case L'^': Power(); break;
            default: Other(); break;
            }
            if (refused)
                return false;
        }
        return depth == 0 && OperandsComplete(t);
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
    void Sign()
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
    bool Signs(size_t k) const
    {
        return k < t.size() && (IsOperandChar(t[k]) || t[k] == L'(' || t[k] == L'-' || t[k] == L'+');
    }

    void Minus()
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
    void Plus()
    {
        const wchar_t prev = Prev();
        // A sign with nothing to sign stays, and the text is refused: "(+)" is not "()".
        if ((HasPrev() && !IsKey(prev) && prev != L'(') || !Signs(i + 1))
            ++i;
        else
            t.erase(i, 1);
    }

    void Equals()
    {
        while (HasNext() && Next() == L'=')
            t.erase(i + 1, 1);
        ++i;
    }

    // "x**2" may be meant as a power or a product; the text is refused rather than guessed at.
    bool Times()
    {
        if (Next() == L'*')
            return false;
        ++i;
        return true;
    }

    // A coefficient of one is not written. An exponent of one is not a coefficient: "x^1y" is
    // x to the first times y, not x to the y.
    void One()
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
    void Power()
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
    bool StartsExponent(size_t k) const
    {
        return (k >= 1 && t[k - 1] == L'^') || (k >= 2 && t[k - 1] == L'-' && t[k - 2] == L'^');
    }

    void Other()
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

    std::wstring t;
    size_t i = 0;
    int depth = 0;
};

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

    if (!ParseIntoTerms() && !ParseIntoDivision() && !ParseIntoMultipliers() && !ParseIntoSign())
        ParseIntoExponent();
}

Expression::~Expression() = default;

wxString Expression::CheckSyntax(const wxString& text)
{
    std::wstring compact = WithoutSpaces(text);
    if (compact.empty() || compact.size() > static_cast<size_t>(kMaxTypedLength))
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

bool Expression::IsVariable() const
{
    if (expression.empty())
        return true;
    const wxUniChar first = expression[0];
    return first != '(' && first != ')' && !(first >= '0' && first <= '9');
}

// An equation's sides first, then sums and differences, which group to the left as they are read:
// "a-b+c" is (a-b)+c, so that "a-(b+c)" is a tree of its own.
bool Expression::ParseIntoTerms()
{
    if (SplitOutside([](const char& c) { return c == '='; }, false))
        return true;
    return SplitOutside([](const char& c) { return c == '+' || c == BinaryMinusMarker; }, true);
}

// Divisions group to the left too: "a/b/c" is a over b, over c.
bool Expression::ParseIntoDivision()
{
    return SplitOutside([](const char& c) { return c == '/'; }, true);
}

bool Expression::ParseIntoMultipliers()
{
    return SplitOutside([](const char& c) { return c == '*'; }, false);
}

// A sign binds more loosely than a power ("-x^2" is minus x squared) and holds a group whole
// ("-(x+1)"). A sign before a plain number or letter stays in the leaf.
bool Expression::ParseIntoSign()
{
    if (length < 2 || expression[0] != '-')
        return false;
    const wxString operand = expression.Mid(1);
    bool plain = true;
    for (wxUniChar c : operand)
        plain = plain && c != '(' && c != ')' && !(c.IsAscii() && IsKeySymbol(static_cast<char>(c.GetValue())));
    if (plain)
        return false;
    terms.emplace_back(new Expression(operand));
    operations.push_back("-");
    return true;
}

bool Expression::ParseIntoExponent()
{
    return SplitOutside([](const char& c) { return c == '^'; }, false);
}

// Splits at the first operator of the class outside parentheses, so that chains group to the
// right (everything after it becomes the right operand), or at the last, so that they group to
// the left.
bool Expression::SplitOutside(bool (*isOperator)(const char&), bool last)
{
    length = static_cast<int>(expression.length());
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
bool Expression::SplitAt(int k)
{
    const wxString left = expression.Left(k);
    const wxString right = expression.Mid(k + 1);
    terms.emplace_back(new Expression(left.empty() ? wxString("0") : left));
    operations.push_back(wxString(expression[k]));
    terms.emplace_back(new Expression(right.empty() ? wxString("0") : right));
    return true;
}

Expression::Measures& Expression::MeasuresFor(wxDC& dc)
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

void Expression::Box::Include(int from, int to)
{
    top = std::min(top, from);
    bottom = std::max(bottom, to);
}

void Expression::Box::Include(const Box& inner, int offset)
{
    Include(inner.top + offset, inner.bottom + offset);
}

wxSize Expression::Draw(wxDC& dc, double scale, int x, int y)
{
    return DrawExpression(dc, scale, x, y, false);
}

wxSize Expression::DrawExpression(wxDC& dc, double scale, int x, int y, bool closeParen)
{
    LayoutPass pass;
    return Layout(dc, scale, x, y, closeParen, true).size;
}

Expression::Box Expression::Layout(wxDC& dc, double scale, int x, int y, bool closeParen, bool draw)
{
    if (!draw)
    {
        const Box known = MeasuresFor(dc).box[closeParen];
        if (known.size.x != kUnknown)
            return known;
    }
    Box box;
    if (NoOperations())
        box = LayoutLeaf(dc, x, y, closeParen, draw);
    else if (IsFraction())
        box = LayoutFraction(dc, scale, x, y, draw);
    else if (IsSign())
        box = LayoutSign(dc, scale, x, y, closeParen, draw);
    else
        box = LayoutOperator(dc, scale, x, y, closeParen, draw);
    if (!draw)
        MeasuresFor(dc).box[closeParen] = box;
    return box;
}

wxSize Expression::GetSize(wxDC& dc)
{
    return GetBox(dc).size;
}

int Expression::GetReachAbove(wxDC& dc)
{
    return std::max(0, -GetBox(dc).top);
}

Expression::Box Expression::GetBox(wxDC& dc)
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

Expression::Box Expression::LayoutLeaf(wxDC& dc, int x, int y, bool closeParen, bool draw)
{
    const wxString text = Displayed(expression);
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

Expression::Box Expression::LayoutFraction(wxDC& dc, double scale, int x, int y, bool draw)
{
    const Shift up = GetFractionShiftUp(dc);
    const Shift down = GetFractionShiftDown(dc);
    // A fraction over or under another one gets the longer bar, so that "a/b/c" (a over b, over
    // c) and "a/(b/c)" do not look alike; so does one over a sum or a power holding a fraction.
    const int margin = Left().ContainsFraction() || Right().ContainsFraction() ? MainBarMargin(PointSize(dc)) : 0;
    const int width = std::max(up.width, down.width) + 2 * margin;
    const int topOffset = (width - up.width) / 2;
    const int bottomOffset = (width - down.width) / 2;

    Box box = Left().Layout(dc, scale, x + topOffset, y, false, draw);
    if (draw)
        dc.DrawLine(x - 1, y + up.distance, x + width + 1, y + up.distance);
    const int bottomTop = up.distance + down.distance;
    const Box bottom = Right().Layout(dc, scale, x + bottomOffset, y + bottomTop, false, draw);
    box.Include(bottom, bottomTop);
    box.Include(up.distance, up.distance);
    box.size = wxSize(width + 1, bottomTop + bottom.size.y);
    return box;
}

Expression::Box Expression::LayoutInParentheses(Expression& operand, wxDC& dc, double scale, int x, int y, bool draw)
{
    const int level = operand.GetOperationLevel(dc);
    if (draw)
        dc.DrawText("(", x, y + level);
    const wxSize paren = Extent(dc, "(");
    int acc = paren.x + 1;
    Box box = operand.Layout(dc, scale, x + acc, y, false, draw);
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
Expression::Box Expression::LayoutSign(wxDC& dc, double scale, int x, int y, bool closeParen, bool draw)
{
    Expression& operand = Operand();
    const int level = GetOperationLevel(dc);
    const MinusSign minus = Minus(dc);
    if (draw)
        dc.DrawLine(x, y + level + minus.rise, x + minus.width, y + level + minus.rise);
    int acc = minus.width + kSignGap;
    const bool group = operand.IsTerm() || operand.StartsWithSign();
    Box box = group ? LayoutInParentheses(operand, dc, scale, x + acc, y, draw)
                    : operand.Layout(dc, scale, x + acc, y, false, draw);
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

Expression::Box Expression::LayoutOperator(wxDC& dc, double scale, int x, int y, bool closeParen, bool draw)
{
    const int ps = PointSize(dc);
    Expression& left = Left();
    Expression& right = Right();
    const bool power = Is('^');
    const bool product = Is('*');

    const int level = GetOperationLevel(dc);
    const int textHeight = Extent(dc, "(").y;
    int acc = 0;
    bool openLeft = false;
    bool bracketed = false;
    Box box{wxSize(), 0, 0};

    if (product && ContainsAny(left.expression, kTermSymbols) && !left.IsFactor() && !left.IsSign())
    {
        if (draw)
            dc.DrawText("(", x, y + level);
        openLeft = true;
        acc = Extent(dc, "(").x + 1;
        box.Include(level, level + textHeight);
    }
    if (power)
    {
        // A negative base keeps its parentheses ("(-x)^2" is not minus x squared), and so does a
        // base of several letters or of letters and digits ("(xy)^2" is not x times y squared).
        if (!left.IsFraction() && (ContainsAny(left.expression, kTermSymbols) ||
                                   ContainsAny(left.expression, kFactorSymbols) || left.StartsWithSign() ||
                                   SeveralFactors(left.expression)))
        {
            if (draw)
                dc.DrawText("(", x + acc, y + level);
            openLeft = true;
            acc += Extent(dc, "(").x + 1;
            box.Include(level, level + textHeight);
        }
        if (left.IsFraction())
        {
            // Room for the whole curve: one bulging left of the power's own x stood outside a bar
            // dividing it, and outside the power's box.
            acc += kCurveRoom;
            const int curve = left.GetSize(dc).y;
            if (draw)
                DrawCurve(dc, x + acc - 2, x + acc - 8, y + level + ps / 2, curve);
            box.Include(level + ps / 2 - curve / 2, level + ps / 2 + curve / 2);
            bracketed = true;
        }
    }

    const Box leftBox = left.Layout(dc, scale, x + acc, y, openLeft, draw);
    acc += leftBox.size.x;
    box.Include(leftBox, 0);

    if (Is('+') || Is('='))
    {
        const wxString sign = wxString("   ") + GetOperation() + "   ";
        if (draw)
            dc.DrawText(sign, x + acc, y + level);
        acc += Extent(dc, sign).x;
        box.Include(level, level + textHeight);
    }
    else if (Is(BinaryMinusMarker))
    {
        const int space = Extent(dc, "   ").x;
        const MinusSign minus = Minus(dc);
        if (draw)
        {
            dc.DrawText("   ", x + acc, y + level);
            dc.DrawLine(x + acc + space, y + level + minus.rise, x + acc + space + minus.width,
                        y + level + minus.rise);
        }
        acc += space + minus.width;
        if (draw)
            dc.DrawText("   ", x + acc, y + level);
        acc += space;
        box.Include(level, level + textHeight);
    }

    int rightTop = level;
    bool openRight = false;
    // A negative operand after a plus or minus sign gets parentheses of its own ("x - (-3)"), and
    // so does a sum or difference that is subtracted ("3 - (x + 1)"). A negative fraction needs
    // none: its sign stands above the bar.
    const bool negativeRight = right.StartsWithSign() && !right.IsFraction();
    bool wrapRight = false;
    const wxFont outerFont = dc.GetFont();
    if (power)
    {
        if (bracketed)
        {
            const int curve = left.GetSize(dc).y;
            if (draw)
                DrawCurve(dc, x + acc + 2, x + acc + 8, y + level + ps / 2, curve);
            acc += 6;
        }
        const int exponentSize = std::max(ps - 3, std::min(ps, kSmallestExponent));
        dc.SetFont(PlainFont(exponentSize));
        const int exponentHeight = right.GetSize(dc).y;
        rightTop = bracketed ? level + ps / 2 - leftBox.size.y / 2 - exponentHeight + exponentSize
                             : level - (8 * exponentHeight) / 10 + 6;
    }
    if (product)
    {
        const wxString rightText = right.expression;
        // A number after a factor needs the dot ("2*.5" is not "2.5"), and so does a negative
        // factor ("2 * -3" is not "2 - 3", and x times -1/2 is not x - 1/2).
        if (!rightText.empty() && (IsDigitChar(rightText[0]) || rightText[0] == '(' || rightText[0] == ')' ||
                                   rightText[0] == '.' || right.StartsWithSign()))
        {
            if (draw)
            {
                dc.SetBrush(wxBrush(wxColour(0, 0, 0), wxBRUSHSTYLE_SOLID));
                dc.DrawEllipse(x + acc + 8, y + rightTop + 8, 4, 4);
                dc.SetBrush(*wxTRANSPARENT_BRUSH);
            }
            acc += 20;
        }
        // Room after a fraction, also one behind a sign, so that what follows does not touch the
        // end of its bar.
        if (left.EndsWithFraction())
            acc += 5;
        // The group's parenthesis stands on the line of its signs, where its closing one stands:
        // raised by half the level of a tall first factor, it read as part of an exponent.
        if (ContainsAny(rightText, kTermSymbols) && !right.IsFactor() && !right.IsSign())
        {
            if (draw)
                dc.DrawText("(", x + acc, y + rightTop);
            openRight = true;
            acc += Extent(dc, "(").x + 1;
            box.Include(rightTop, rightTop + textHeight);
        }
    }
    else if (Is('+'))
        wrapRight = negativeRight;
    else if (Is(BinaryMinusMarker))
        wrapRight = negativeRight || right.IsTerm();
    if (right.ContainsFraction())
        rightTop -= right.GetOperationLevel(dc);

    const Box rightBox = wrapRight ? LayoutInParentheses(right, dc, scale, x + acc, y + rightTop, draw)
                                   : right.Layout(dc, scale, x + acc, y + rightTop, openRight, draw);
    acc += rightBox.size.x;
    box.Include(rightBox, rightTop);
    const int height = std::max(leftBox.size.y, rightBox.size.y);

    // The font the power started with comes back before the parenthesis that closes a group
    // around it: that parenthesis belongs to the base's line, not to the exponent.
    if (power)
        dc.SetFont(outerFont);
    // The parent opened a parenthesis before this node; it closes after the right operand, also
    // when this node opened one of its own (its left operand closed that one).
    if (closeParen)
    {
        const int closeTop = power ? level : rightTop + right.GetOperationLevel(dc);
        if (draw)
            dc.DrawText(")", x + acc, y + closeTop);
        acc += Extent(dc, ")").x + 1;
        box.Include(closeTop, closeTop + textHeight);
    }
    box.size = wxSize(acc, height);
    return box;
}

int Expression::GetOperationLevel(wxDC& dc)
{
    if (NoOperations())
        return 0;
    LayoutPass pass;
    Measures& known = MeasuresFor(dc);
    if (known.level != kUnknown)
        return known.level;
    const int ps = PointSize(dc);
    int level;
    if (IsSign())
        level = Operand().GetOperationLevel(dc);
    else if (IsFraction())
        level = GetFractionShiftUp(dc).distance - ps / 2 - 3;
    else if (Left().Is('^') && Left().Left().IsFraction())
        level = Left().Left().GetFractionShiftUp(dc).distance - ps / 2 - 3;
    else if (Left().IsFraction())
        level = Left().GetFractionShiftUp(dc).distance - ps / 2 - 3;
    else
        level = Left().GetOperationLevel(dc);
    MeasuresFor(dc).level = level;
    return level;
}

Expression::Shift Expression::GetFractionShiftUp(wxDC& dc)
{
    LayoutPass pass;
    if (MeasuresFor(dc).up.width != kUnknown)
        return MeasuresFor(dc).up;
    Expression& top = Left();
    Shift up;
    if (top.NoOperations())
    {
        const wxSize extent = Extent(dc, Displayed(top.expression));
        up = {extent.x, extent.y};
    }
    else
    {
        const Box box = top.GetBox(dc);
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

Expression::Shift Expression::GetFractionShiftDown(wxDC& dc)
{
    LayoutPass pass;
    if (MeasuresFor(dc).down.width != kUnknown)
        return MeasuresFor(dc).down;
    Expression& bottom = Right();
    Shift down;
    if (bottom.NoOperations())
        down = {Extent(dc, Displayed(bottom.expression)).x, 2};
    else
    {
        const Box box = bottom.GetBox(dc);
        down = {box.size.x, bottom.IsFraction() ? bottom.Left().GetHeightForBottom(dc) : bottom.GetHeightForBottom(dc)};
        // Nothing of the denominator reaches above the bar: an exponent raised in it would read as
        // the numerator's.
        down.distance = std::max(down.distance, 2 - box.top);
    }
    MeasuresFor(dc).down = down;
    return down;
}

int Expression::GetHeightForTop(wxDC& dc)
{
    LayoutPass pass;
    if (MeasuresFor(dc).top != kUnknown)
        return MeasuresFor(dc).top;
    int top;
    if (NoOperations())
        top = Extent(dc, Displayed(expression)).y;
    else if (IsSign())
        top = Operand().GetHeightForTop(dc);
    else if (IsFraction())
        top = Left().GetHeightForTop(dc) + Right().GetHeightForBottom(dc) + Right().GetSize(dc).y;
    else if (Is('^'))
        top = Left().GetHeightForTop(dc);
    else
        top = std::max(Left().GetHeightForTop(dc), Right().GetHeightForTop(dc));
    MeasuresFor(dc).top = top;
    return top;
}

int Expression::GetHeightForBottom(wxDC& dc)
{
    if (NoOperations())
        return 2;
    LayoutPass pass;
    if (MeasuresFor(dc).bottom != kUnknown)
        return MeasuresFor(dc).bottom;
    int bottom;
    if (IsSign())
        bottom = Operand().GetHeightForBottom(dc);
    else if (IsFraction())
        bottom = Left().NoOperations() ? 8 : Left().GetHeightForBottom(dc) + 8;
    else if (Is('^'))
    {
        const int extra = Left().IsFraction() ? 6 : 0;
        // A signed exponent clears the bar as its operand does.
        Expression* exponent = &Right();
        while (exponent->IsSign())
            exponent = &exponent->Operand();
        if (exponent->NoOperations())
            bottom = std::max(Left().GetHeightForBottom(dc), exponent->GetSize(dc).y / 2) + extra;
        else if (exponent->IsFraction())
            bottom = exponent->GetSize(dc).y * 85 / 100 + extra;
        else
            bottom = std::max(exponent->Left().GetSize(dc).y, exponent->Right().GetSize(dc).y) - 6 + extra;
    }
    else
        bottom = std::max(Left().GetHeightForBottom(dc), Right().GetHeightForBottom(dc));
    MeasuresFor(dc).bottom = bottom;
    return bottom;
}
