#include "kinds/algebra/Expression.h"

#include <algorithm>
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

wxFont PlainFont(int pointSize)
{
    return PageFont::Sans(pointSize);
}

// The binary minus byte is drawn as a minus sign; it reaches a leaf only inside a group that a
// sign keeps whole, as in -(x-1).
wxString Displayed(const wxString& text)
{
    wxString shown = text;
    shown.Replace(wxString(wxUniChar(BinaryMinusMarker)), "-");
    return shown;
}

// A bracket curve through three points, bulging towards the middle point's side.
void DrawCurve(wxDC& dc, int xEnds, int xMiddle, int yCentre, int height)
{
    wxPoint points[] = {wxPoint(xEnds, yCentre - height / 2), wxPoint(xMiddle, yCentre),
                        wxPoint(xEnds, yCentre + height / 2)};
    dc.DrawSpline(3, points);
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

wxSize Expression::Draw(wxDC& dc, double scale, int x, int y)
{
    return DrawExpression(dc, scale, x, y, false);
}

wxSize Expression::DrawExpression(wxDC& dc, double scale, int x, int y, bool closeParen)
{
    if (NoOperations())
        return DrawLeaf(dc, x, y, closeParen);
    if (IsFraction())
        return DrawFraction(dc, scale, x, y);
    return DrawOperator(dc, scale, x, y, closeParen);
}

wxSize Expression::GetSize(wxDC& dc)
{
    const int ps = PointSize(dc);
    const unsigned metrics = TextMeasure::MetricsVersion();
    for (const CachedSize& cached : sizes)
        if (cached.pointSize == ps && cached.metrics == metrics)
            return cached.size;

    // Sizes are asked for in the middle of drawing, and that drawing may be on the measuring
    // context itself (an item that measures itself by drawing there): its font is given back.
    wxDC& measuring = TextMeasure::Context(dc.GetFont());
    const wxFont outer = measuring.GetFont();
    measuring.SetFont(PlainFont(ps));
    const wxSize size = DrawExpression(measuring, 1, 0, 0, false);
    measuring.SetFont(outer);
    sizes.push_back({ps, metrics, size});
    return size;
}

wxSize Expression::DrawLeaf(wxDC& dc, int x, int y, bool closeParen)
{
    const wxString text = Displayed(expression);
    wxSize size;
    if (text.StartsWith("-"))
    {
        dc.DrawLine(x - 2, y + 10, x + 4, y + 10);
        dc.DrawText(text.Mid(1), x + 6, y);
        size = dc.GetTextExtent(text);
        size.x += 6;
    }
    else
    {
        dc.DrawText(text, x, y);
        size = dc.GetTextExtent(text);
    }
    // A leaf that holds a parenthesised group of its own ("-(x+1)") may be asked to close the
    // parenthesis its parent opened before it; left open, the drawn text would be unbalanced.
    if (closeParen)
    {
        dc.DrawText(")", x + size.x, y);
        size.x += dc.GetTextExtent(")").x + 1;
    }
    return size;
}

wxSize Expression::DrawFraction(wxDC& dc, double scale, int x, int y)
{
    const Shift up = GetFractionShiftUp(dc);
    const Shift down = GetFractionShiftDown(dc);
    const int width = std::max(up.width, down.width);
    const int topOffset = up.width < width ? (width - up.width) / 2 : 0;
    const int bottomOffset = down.width < width ? (width - down.width) / 2 : 0;

    Left().DrawExpression(dc, scale, x + topOffset, y, false);
    dc.DrawLine(x - 1, y + up.distance, x + width + 1, y + up.distance);
    const int bottomHeight = Right().DrawExpression(dc, scale, x + bottomOffset, y + up.distance + down.distance, false).y;
    return wxSize(width + 1, up.distance + bottomHeight + down.distance);
}

wxSize Expression::DrawOperator(wxDC& dc, double scale, int x, int y, bool closeParen)
{
    const int ps = PointSize(dc);
    Expression& left = Left();
    Expression& right = Right();
    const bool power = Is('^');
    const bool product = Is('*');

    const int level = GetOperationLevel(dc);
    int acc = 0;
    bool openLeft = false;
    bool bracketed = false;

    if (product && ContainsAny(left.expression, kTermSymbols) && !left.IsFactor())
    {
        dc.DrawText("(", x, y + level);
        openLeft = true;
        acc = dc.GetTextExtent("(").x + 1;
    }
    if (power)
    {
        if (!left.IsFraction() && (ContainsAny(left.expression, kTermSymbols) || ContainsAny(left.expression, kFactorSymbols)))
        {
            dc.DrawText("(", x + acc, y + level);
            openLeft = true;
            acc += dc.GetTextExtent("(").x + 1;
        }
        if (left.IsFraction())
        {
            acc += 4;
            DrawCurve(dc, x + acc - 2, x + acc - 8, y + level + ps / 2, left.GetSize(dc).y);
            bracketed = true;
        }
    }

    const wxSize leftSize = left.DrawExpression(dc, scale, x + acc, y, openLeft);
    acc += leftSize.x;

    if (Is('+') || Is('='))
    {
        const wxString sign = wxString("   ") + GetOperation() + "   ";
        dc.DrawText(sign, x + acc, y + level);
        acc += dc.GetTextExtent(sign).x;
    }
    else if (Is(BinaryMinusMarker))
    {
        dc.DrawText("   ", x + acc, y + level);
        const int space = dc.GetTextExtent("   ").x;
        dc.DrawLine(x + acc + space, y + level + 10, x + acc + space + 12, y + level + 10);
        acc += space + 12;
        dc.DrawText("   ", x + acc, y + level);
        acc += dc.GetTextExtent("   ").x;
    }

    int rightTop = level;
    bool openRight = false;
    int exponentSize = 0;
    if (power)
    {
        if (bracketed)
        {
            DrawCurve(dc, x + acc + 2, x + acc + 8, y + level + ps / 2, left.GetSize(dc).y);
            acc += 6;
        }
        exponentSize = std::max(ps - 3, 2);
        dc.SetFont(PlainFont(exponentSize));
        const int exponentHeight = right.GetSize(dc).y;
        rightTop = bracketed ? level + ps / 2 - leftSize.y / 2 - exponentHeight + exponentSize
                             : level - (8 * exponentHeight) / 10 + 6;
    }
    if (product)
    {
        const wxString rightText = right.expression;
        if (!rightText.empty() && (IsDigitChar(rightText[0]) || rightText[0] == '(' || rightText[0] == ')'))
        {
            dc.SetBrush(wxBrush(wxColour(0, 0, 0), wxBRUSHSTYLE_SOLID));
            dc.DrawEllipse(x + acc + 8, y + rightTop + 8, 4, 4);
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            acc += 20;
        }
        if (left.IsFraction())
            acc += 5;
        if (ContainsAny(rightText, kTermSymbols) && !right.IsFactor())
        {
            dc.DrawText("(", x + acc, y + rightTop - level / 2);
            openRight = true;
            acc += dc.GetTextExtent("(").x + 1;
        }
    }
    if (right.ContainsFraction())
        rightTop -= right.GetOperationLevel(dc);

    const wxSize rightSize = right.DrawExpression(dc, scale, x + acc, y + rightTop, openRight);
    acc += rightSize.x;
    const int height = std::max(leftSize.y, rightSize.y);

    // The parent opened a parenthesis before this node; it closes after the right operand, also
    // when this node opened one of its own (its left operand closed that one).
    if (closeParen)
    {
        dc.DrawText(")", x + acc, y + rightTop + right.GetOperationLevel(dc));
        acc += dc.GetTextExtent(")").x + 1;
    }
    if (power)
        dc.SetFont(PlainFont(exponentSize + 3));
    return wxSize(acc, height);
}

int Expression::GetOperationLevel(wxDC& dc)
{
    if (NoOperations())
        return 0;
    const int ps = PointSize(dc);
    if (IsFraction())
        return GetFractionShiftUp(dc).distance - ps / 2 - 3;
    Expression& left = Left();
    if (left.Is('^') && left.Left().IsFraction())
        return left.Left().GetFractionShiftUp(dc).distance - ps / 2 - 3;
    if (left.IsFraction())
        return left.GetFractionShiftUp(dc).distance - ps / 2 - 3;
    return left.GetOperationLevel(dc);
}

Expression::Shift Expression::GetFractionShiftUp(wxDC& dc)
{
    Expression& top = Left();
    if (top.NoOperations())
    {
        const wxSize extent = dc.GetTextExtent(Displayed(top.expression));
        return {extent.x, extent.y};
    }
    const int width = top.GetSize(dc).x;
    if (top.Is('^'))
        return {width, top.Left().GetHeightForTop(dc)};
    if (top.IsFraction())
        return {width, top.Left().GetHeightForTop(dc) + top.Right().GetHeightForBottom(dc) +
                           top.Right().GetHeightForTop(dc)};
    return {width, top.GetHeightForTop(dc)};
}

Expression::Shift Expression::GetFractionShiftDown(wxDC& dc)
{
    Expression& bottom = Right();
    if (bottom.NoOperations())
        return {dc.GetTextExtent(Displayed(bottom.expression)).x, 2};
    if (bottom.IsFraction())
        return {bottom.GetSize(dc).x, bottom.Left().GetHeightForBottom(dc)};
    return {bottom.GetSize(dc).x, bottom.GetHeightForBottom(dc)};
}

int Expression::GetHeightForTop(wxDC& dc)
{
    if (NoOperations())
        return dc.GetTextExtent(Displayed(expression)).y;
    if (IsFraction())
        return Left().GetHeightForTop(dc) + Right().GetHeightForBottom(dc) + Right().GetSize(dc).y;
    if (Is('^'))
        return Left().GetHeightForTop(dc);
    return std::max(Left().GetHeightForTop(dc), Right().GetHeightForTop(dc));
}

int Expression::GetHeightForBottom(wxDC& dc)
{
    if (NoOperations())
        return 2;
    if (IsFraction())
        return Left().NoOperations() ? 8 : Left().GetHeightForBottom(dc) + 8;
    if (Is('^'))
    {
        const int extra = Left().IsFraction() ? 6 : 0;
        Expression& exponent = Right();
        if (exponent.NoOperations())
            return std::max(Left().GetHeightForBottom(dc), exponent.GetSize(dc).y / 2) + extra;
        if (exponent.IsFraction())
            return exponent.GetSize(dc).y * 85 / 100 + extra;
        return std::max(exponent.Left().GetSize(dc).y, exponent.Right().GetSize(dc).y) - 6 + extra;
    }
    return std::max(Left().GetHeightForBottom(dc), Right().GetHeightForBottom(dc));
}
