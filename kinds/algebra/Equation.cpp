#include "kinds/algebra/Equation.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <wx/dc.h>

#include "kinds/algebra/EquationEditDialog.h"
#include "kinds/algebra/EquationType.h"
#include "kinds/algebra/Expression.h"
#include "kinds/basic/FactoringIntegers.h"
#include "kinds/basic/FractionMath.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/TextMeasure.h"

wxIMPLEMENT_CLASS(Equation, Question);

namespace
{
int Roll()
{
    return RandomSource::Next();
}

wxString Num(int value)
{
    return wxString::Format("%d", value);
}

int Gcf(int a, int b)
{
    return FactoringIntegers::ComputeGCF(a, b, 0);
}

// p/q in lowest terms; both are positive wherever the generators reduce.
void Reduce(int& p, int& q)
{
    const int g = Gcf(p, q);
    p /= g;
    q /= g;
}

int Lcm(int a, int b)
{
    return FactoringIntegers::ComputeLCM(a, b, 0);
}

// The two fractions p/q and u/s of the two-step fraction formats, in lowest terms.
struct TwoFractions
{
    int p, q, u, s;
};

TwoFractions DrawTwoFractions()
{
    TwoFractions f;
    f.p = Roll() % 10 + 2;
    f.u = Roll() % 10 + 1;
    f.q = f.p + Roll() % 5;
    f.s = f.u + Roll() % 5;
    Reduce(f.p, f.q);
    Reduce(f.u, f.s);
    return f;
}

// The sign of a fraction the generators write goes on its numerator.
void SignOnTop(int& num, int& den)
{
    if (den < 0)
    {
        num = -num;
        den = -den;
    }
}

// The number side N/L of a fraction equation, reduced, and whether it keeps to the bound. A sum
// is divided by the common factor as Euclid's steps leave it, sign and all, and its parts are held
// to the bound as they come out; a difference is divided by the factor's size and held to the
// bound in size.
bool ReduceNumberSide(int N, int L, bool minus, int bound, int& num, int& den)
{
    const int g = minus ? std::abs(Gcf(N, L)) : Gcf(N, L);
    num = N / g;
    den = L / g;
    if (minus)
        return std::abs(num) <= bound && std::abs(den) <= bound;
    return num <= bound && den <= bound;
}

// "first S second = num/den" (sides 0) or "num/den = first S second" (sides 1), S the sign of the
// operation.
wxString FractionEquationText(const wxString& first, const wxString& second, bool minus, int sides, int num, int den)
{
    SignOnTop(num, den);
    const wxString withUnknown = first + (minus ? "-" : "+") + second;
    const wxString numberSide = Num(num) + "/" + Num(den);
    return sides == 0 ? withUnknown + "=" + numberSide : numberSide + "=" + withUnknown;
}

// A stored text that the syntax check no longer accepts (a file written when "x=" was drawn as
// "x = 0", say) is shown as it was stored rather than completed with operands nobody typed.
wxSize DrawAsStored(wxDC& dc, const wxString& text, int x, int y)
{
    const wxString shown = EquationEditDialog::Typable(text);
    dc.DrawText(shown, x, y);
    return dc.GetTextExtent(shown);
}
}

Equation::Equation()
{
    questionType = QT_EQUATION;
    height = kCustomHeight;
    width = kWidth;
}

Equation::Equation(wxString const& text, wxString const& typedSolution) : Equation()
{
    equation = text;
    Parse(Expression::CheckSyntax(text));
    solution = typedSolution;
    unknownSym = "x";
    answerTop = 0;
    answerBottom = 1;
    isCustom = true;
    canRegenerate = false;
    // A typed equation taller than its 85 pixels (stacked fractions, powers) takes what it needs.
    GrowToAnswer();
}

Equation::Equation(const EquationOptions& options) : Equation()
{
    type = options.type;
    minNum = options.min;
    maxNum = options.max;
    fractions = options.fractions;
    negative = options.negative;
    unknownSym = options.unknown;
    answerTop = 1;
    answerBottom = 1;
    equation = GenerateEquation(type);
    Parse(Expression::CheckSyntax(equation));
    Measure();
}

Equation::~Equation() = default;

void Equation::Parse(wxString const& text)
{
    expression = std::make_unique<Expression>(text);
    parsePending = false;
}

void Equation::ParseIfPending()
{
    if (parsePending)
        Parse(Expression::CheckSyntax(equation));
}

// The height a new equation needs: it is drawn once, without its answer, where nothing is seen.
void Equation::Measure()
{
    const bool shown = showAnswer;
    showAnswer = false;
    Draw(TextMeasure::Context(TextMeasure::DefaultFont()), 1.0, 0, 0);
    showAnswer = shown;
    height = drawnHeight;
    GrowToAnswer();
}

void Equation::GrowToAnswer()
{
    // An answer over a fraction bar reaches below the room left for it. Drawing the answer
    // reduces it; the question keeps it as it was until it is shown.
    const int top = answerTop;
    const int bottom = answerBottom;
    GrowToDrawing();
    answerTop = top;
    answerBottom = bottom;
}

void Equation::SetEquation(wxString const& text)
{
    equation = text;
    Parse(text);
    Measure();
}

wxString Equation::AnswerText() const
{
    return unknownSym + "=" + Num(answerTop) + "/" + Num(answerBottom);
}

wxString Equation::ReduceStoredAnswer()
{
    // Worked in 64 bits: a stored answer may be any pair of 32-bit values, the smallest included,
    // whose size or negation has no 32-bit value of its own.
    std::int64_t top = answerTop;
    std::int64_t bottom = answerBottom;
    if (bottom > 1 || bottom < -1)
    {
        std::int64_t g = FractionMath::Gcd(top, bottom);
        g = g < 0 ? -g : g;
        top /= g;
        bottom /= g;
    }
    // The sign goes on the numerator: the answer line cannot show a negative denominator.
    if (bottom < 0)
    {
        top = -top;
        bottom = -bottom;
    }
    // The reduced answer is kept, as a redraw would find it; one that no longer fits stays as
    // stored.
    if (top >= INT32_MIN && top <= INT32_MAX && bottom <= INT32_MAX)
    {
        answerTop = static_cast<int>(top);
        answerBottom = static_cast<int>(bottom);
    }
    return unknownSym + "=" + wxString::Format("%lld/%lld", static_cast<long long>(top), static_cast<long long>(bottom));
}

void Equation::Draw(wxDC& dc, double scale, int x, int y)
{
    dc.SetTextForeground(wxColour(0, 0, 0));
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    DrawQuestionNumber(dc, scale, x, y);
    if (!format)
    {
        dc.SetTextForeground(wxColour(200, 200, 200));
        dc.DrawText(equation, x + 35, y + 30);
        drawnHeight = 50;
        return;
    }
    ParseIfPending();
    int h = 0;
    if (expression && expression->GetExpression().empty() && !equation.empty())
        h = DrawAsStored(dc, equation, x + 35, y + 25).y;
    else if (expression)
    {
        // An equation reaching higher than the room above its line (a tall numerator moved up to
        // the line of its signs, a raised exponent) moves down instead: nothing is drawn above the
        // question's box, over the item above it.
        const int lower = std::max(0, expression->GetReachAbove(dc) - kRoomAbove);
        h = expression->Draw(dc, scale, x + 35, y + kRoomAbove + lower).y + lower;
    }
    drawnHeight = h + kAnswerRoom;
    if (!showAnswer)
        return;
    dc.SetTextForeground(wxColour(255, 0, 0));
    dc.SetPen(*wxRED_PEN);
    wxString answer;
    if (isCustom)
    {
        answer = solution;
    }
    else
    {
        answer = answerBottom == 0 ? wxString("?") : ReduceStoredAnswer();
    }
    const wxString checked = Expression::CheckSyntax(answer);
    if (checked.empty() && !answer.empty())
        DrawAsStored(dc, answer, x + 65, y + h + 50);
    else
        Expression(checked).Draw(dc, scale, x + 65, y + h + 50);
}

bool Equation::Save(RecordWriter& file)
{
    SaveBase(file);
    for (int value : {type, answerTop, answerBottom, minNum, maxNum})
        file.WriteInt32(value);
    file.WriteBool(fractions);
    file.WriteBool(negative);
    file.WriteBool(isCustom);
    file.WriteText(unknownSym);
    file.WriteText(equation);
    file.WriteText(solution);
    return true;
}

bool Equation::Read(RecordReader& file)
{
    if (!ReadBase(file))
        return false;
    std::int32_t numbers[5];
    if (!file.ReadInt32s(numbers))
        return false;
    bool flags[3];
    if (!file.ReadBools(flags))
        return false;
    wxString texts[3];
    for (wxString& text : texts)
        if (!file.ReadText(text))
            return false;
    // The answer is taken as stored, however large: drawing works it in 64 bits.
    type = numbers[0];
    answerTop = numbers[1];
    answerBottom = numbers[2];
    minNum = numbers[3];
    maxNum = numbers[4];
    fractions = flags[0];
    negative = flags[1];
    isCustom = flags[2];
    // Handed over, not copied: the toolkit's strings are copied where they are moved.
    unknownSym.swap(texts[0]);
    equation.swap(texts[1]);
    solution.swap(texts[2]);
    expression.reset();
    parsePending = true;
    return true;
}

EquationOptions Equation::GetOptions() const
{
    return EquationOptions()
        .Type(type)
        .Min(minNum)
        .Max(maxNum)
        .Fractions(fractions)
        .Negative(negative)
        .Unknown(unknownSym);
}

Question* Equation::Regenerate()
{
    if (isCustom)
        return nullptr;
    Question* fresh = new Equation(GetOptions());
    return fresh;
}

Question* Equation::ShowEditDialog(wxWindow* parent)
{
    EquationEditDialog dialog(parent, questionNumber);
    dialog.SetEquationSyntax(EquationEditDialog::Typable(equation));
    // The answer of a generated equation is written in its own unknown: an equation of the
    // hidden-message puzzle is in its letter, not in x.
    dialog.SetSolution(EquationEditDialog::Typable(isCustom ? solution : Expression::CheckSyntax(AnswerText())));
    dialog.DrawEquation();
    if (dialog.ShowModal() != wxID_OK)
        return this;
    if (!dialog.IsChanged())
        return ConfirmedUnchanged();
    const wxString text = Expression::CheckSyntax(dialog.GetEquationSyntax());
    if (text.empty())
        return this;
    return new Equation(text, Expression::CheckSyntax(dialog.GetSolution()));
}

int Equation::UsableMax() const
{
    return std::clamp(maxNum, kSmallestMax, kLargestMax);
}

void Equation::ChooseWholeAnswer(int M)
{
    answerBottom = 1;
    answerTop = Roll() % (2 * M) + 1;
    NegateOnCoin();
}

void Equation::ChooseSmallFractionAnswer(int M)
{
    answerTop = Roll() % (M / 2) + 1;
    NegateOnCoin();
    answerBottom = Roll() % (M / 2) + std::abs(answerTop);
}

void Equation::NegateOnCoin()
{
    if (negative && Roll() % 2 == 0)
        answerTop = -answerTop;
}

wxString Equation::GenerateEquation(int equationType)
{
    switch (equationType)
    {
    case EQUATION_RATIO:
        return GenerateRatioEquation();
    case EQUATION_SINGLE1:
        return GenerateSingle1();
    case EQUATION_SINGLE2:
        return fractions && Roll() % 2 == 0 ? GenerateSingle2Fractions() : GenerateSingle2NoFractions();
    case EQUATION_DOUBLE1:
        return fractions && Roll() % 4 == 0 ? GenerateDoubleFractions() : GenerateDoubleNoFractions();
    case EQUATION_DOUBLE2:
        return fractions && Roll() % 4 == 0 ? GenerateDouble2Fractions() : GenerateDouble2NoFractions();
    case EQUATION_MULTI1:
        return GenerateMultiNoFractions();
    default:
        return "";
    }
}

wxString Equation::GenerateRatioEquation()
{
    const int M = UsableMax();
    answerBottom = 1;
    answerTop = Roll() % M + 1;
    if (fractions && Roll() % 3 == 0)
    {
        answerBottom = Roll() % M + answerTop + 1;
        Reduce(answerTop, answerBottom);
    }
    const int k = Roll() % 4;
    const int m = std::min(M / 2, 6);
    const int K = Roll() % m + 2;
    int d;
    do
        d = Roll() % M + 2;
    while (d == std::abs(answerTop));
    const int t = answerTop;
    const int b = answerBottom;
    const wxString& x = unknownSym;
    switch (k)
    {
    case 0:
        return x + "/" + Num(d) + " = " + Num(K * t) + "/" + Num(K * d * b);
    case 1:
        return Num(d) + "/" + x + " = " + Num(K * d * b) + "/" + Num(K * t);
    case 2:
        return Num(K * t) + "/" + Num(K * d * b) + " = " + x + "/" + Num(d);
    default:
        return Num(K * d * b) + "/" + Num(K * t) + " = " + Num(d) + "/" + x;
    }
}

wxString Equation::GenerateSingle1()
{
    const int M = UsableMax();
    answerBottom = 1;
    answerTop = Roll() % (2 * M) + 2;
    NegateOnCoin();
    if (fractions && Roll() % 2 == 0)
        answerBottom = Roll() % (std::abs(answerTop) / 2) + 1;
    const int sides = Roll();
    const int a = Roll() % M + 2;
    const wxString& x = unknownSym;
    int& t = answerTop;
    const int b = answerBottom;
    if (Roll() % 2 == 0)
    {
        // The product must come out whole: the answer moves away from zero until it does.
        while ((t * a) % b != 0)
            t += t > 0 ? 1 : -1;
        const int c = t * a / b;
        return sides % 2 == 0 ? Num(a) + x + " = " + Num(c) : Num(c) + " = " + Num(a) + x;
    }
    t = (Roll() % 4 + 2) * t;
    while (t % (b * a) != 0)
        t += t < 1 ? -1 : 1;
    const int c = t / (b * a);
    return sides % 2 == 0 ? x + "/" + Num(a) + " = " + Num(c) : Num(c) + " = " + x + "/" + Num(a);
}

wxString Equation::GenerateSingle2NoFractions()
{
    const int M = UsableMax();
    ChooseWholeAnswer(M);
    const int sides = Roll();
    const int a = Roll() % (2 * M) + 1;
    const bool minus = Roll() % 3 == 0;
    const bool fEven = Roll() % 2 == 0;
    const int t = answerTop;
    const wxString& x = unknownSym;
    wxString unknownSide;
    wxString numberSide;
    if (minus)
    {
        unknownSide = fEven ? Num(a) + "-" + x : x + "-" + Num(a);
        numberSide = fEven ? Num(a - t) : Num(t - a);
    }
    else
    {
        unknownSide = fEven ? Num(a) + "+" + x : x + "+" + Num(a);
        numberSide = Num(t + a);
    }
    return sides % 2 == 0 ? unknownSide + "=" + numberSide : numberSide + "=" + unknownSide;
}

wxString Equation::GenerateSingle2Fractions()
{
    const int M = UsableMax();
    answerTop = Roll() % M + 2;
    NegateOnCoin();
    answerBottom = Roll() % std::abs(answerTop) + 1;
    const int sides = Roll() % 2;
    const int order = Roll() % 2;
    const bool minus = Roll() % 3 == 0;
    const int t = answerTop;
    const int b = answerBottom;
    int n, e, num, den;
    for (;;)
    {
        n = Roll() % M + 2;
        e = Roll() % M + 1 + n;
        Reduce(n, e);
        const int L = Lcm(e, b);
        const int knownPart = (L / e) * n;
        const int unknownPart = (L / b) * t;
        const int N = !minus ? knownPart + unknownPart : order == 0 ? knownPart - unknownPart : unknownPart - knownPart;
        if (ReduceNumberSide(N, L, minus, 3 * M, num, den))
            break;
    }
    const wxString known = Num(n) + "/" + Num(e);
    return order == 0 ? FractionEquationText(known, unknownSym, minus, sides, num, den)
                      : FractionEquationText(unknownSym, known, minus, sides, num, den);
}

wxString Equation::GenerateDoubleNoFractions()
{
    const int M = UsableMax();
    ChooseWholeAnswer(M);
    const int sides = Roll();
    const int a = Roll() % M + 2;
    int c = Roll() % M + 1;
    const int k = Roll() % 6;
    const int t = answerTop;
    const wxString& x = unknownSym;
    wxString unknownSide;
    int numberSide;
    switch (k)
    {
    case 0:
    case 1:
        unknownSide = Roll() % 2 == 0 ? Num(a) + x + "+" + Num(c) : Num(c) + "+" + Num(a) + x;
        numberSide = t * a + c;
        break;
    case 2:
    case 3:
        if (Roll() % 2 == 0)
        {
            unknownSide = Num(a) + x + "-" + Num(c);
            numberSide = t * a - c;
        }
        else
        {
            unknownSide = Num(c) + "-" + Num(a) + x;
            numberSide = c - t * a;
        }
        break;
    case 4:
        while ((t + c) % a != 0)
            c = Roll() % (4 * M) + 1;
        unknownSide = "(" + x + "+" + Num(c) + ")/" + Num(a);
        numberSide = (t + c) / a;
        break;
    default:
        while ((t - c) % a != 0)
            c = Roll() % (4 * M) + 1;
        unknownSide = "(" + x + "-" + Num(c) + ")/" + Num(a);
        numberSide = (t - c) / a;
        break;
    }
    return sides % 2 == 0 ? unknownSide + "=" + Num(numberSide) : Num(numberSide) + "=" + unknownSide;
}

wxString Equation::GenerateDoubleFractions()
{
    const int M = UsableMax();
    ChooseSmallFractionAnswer(M);
    const int sides = Roll() % 2;
    const int order = Roll() % 2;
    const bool minus = Roll() % 3 == 0;
    const int t = answerTop;
    const int b = answerBottom;
    int p, u, q, s, num, den;
    for (;;)
    {
        const TwoFractions f = DrawTwoFractions();
        p = f.p;
        q = f.q;
        u = f.u;
        s = f.s;
        const int L = Lcm(q * b, s);
        const int unknownPart = (L / (q * b)) * p * t;
        const int knownPart = (L / s) * u;
        const int N = !minus ? unknownPart + knownPart : order == 0 ? unknownPart - knownPart : knownPart - unknownPart;
        if (ReduceNumberSide(N, L, minus, 2 * M, num, den))
            break;
    }
    const wxString term = "(" + Num(p) + "/" + Num(q) + ")" + unknownSym;
    const wxString known = Num(u) + "/" + Num(s);
    return order == 0 ? FractionEquationText(term, known, minus, sides, num, den)
                      : FractionEquationText(known, term, minus, sides, num, den);
}

wxString Equation::GenerateDouble2NoFractions()
{
    const int M = UsableMax();
    ChooseWholeAnswer(M);
    const int sides = Roll();
    const int c = Roll() % (2 * M) + 2;
    int a;
    do
        a = Roll() % M + 2;
    while (a == c);
    const int k = (c - a) * answerTop;
    const wxString S = k < 0 ? "-" : "+";
    const bool fEven = Roll() % 2 == 0;
    const wxString& x = unknownSym;
    const wxString left = fEven ? Num(a) + x + S + Num(std::abs(k)) : Num(k) + "+" + Num(a) + x;
    const wxString right = Num(c) + x;
    return sides % 2 == 0 ? left + "=" + right : right + "=" + left;
}

wxString Equation::GenerateDouble2Fractions()
{
    const int M = UsableMax();
    ChooseSmallFractionAnswer(M);
    const int sides = Roll() % 2;
    const int order = Roll() % 2;
    wxString S = "+";
    const int t = answerTop;
    const int b = answerBottom;
    int p, u, q, s, num, den;
    do
    {
        TwoFractions f;
        do
            f = DrawTwoFractions();
        while (f.p == f.u && f.q == f.s);
        p = f.p;
        q = f.q;
        u = f.u;
        s = f.s;
        const int L = Lcm(q, s);
        const int N = ((L / s) * u - (L / q) * p) * t;
        const int D = L * b;
        const int g = Gcf(N, D);
        num = N / g;
        den = D / g;
    } while (std::abs(num) > 2 * M || std::abs(den) > 2 * M);
    SignOnTop(num, den);
    if (num < 0)
        S = "-";
    const wxString& x = unknownSym;
    const wxString leftTerm = "(" + Num(p) + "/" + Num(q) + ")" + x;
    const wxString rightTerm = "(" + Num(u) + "/" + Num(s) + ")" + x;
    const wxString withNumber = order == 0 ? leftTerm + S + Num(std::abs(num)) + "/" + Num(den)
                                           : Num(num) + "/" + Num(den) + "+" + leftTerm;
    return sides == 0 ? withNumber + "=" + rightTerm : rightTerm + "=" + withNumber;
}

wxString Equation::GenerateMultiNoFractions()
{
    const int M = UsableMax();
    ChooseWholeAnswer(M);
    const int sides = Roll();
    const int a = Roll() % M + 2;
    int c;
    do
        c = Roll() % M + 2;
    while (c == a);
    const int d = Roll() % M + 1;
    const int e = (a - c) * answerTop + d;
    const wxString S = e < 0 ? "-" : "+";
    const bool fEven = Roll() % 2 == 0;
    const wxString& x = unknownSym;
    const wxString withE = fEven ? Num(c) + x + S + Num(std::abs(e)) : Num(e) + "+" + Num(c) + x;
    const wxString withD = Num(a) + x + "+" + Num(d);
    return sides % 2 == 0 ? withE + "=" + withD : withD + "=" + withE;
}
