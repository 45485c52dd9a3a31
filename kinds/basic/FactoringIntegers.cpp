#include "kinds/basic/FactoringIntegers.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <wx/dc.h>
#include <wx/pen.h>

#include "kinds/basic/EditDialogParts.h"
#include "kinds/basic/FactorIntegerEditDialog.h"
#include "kinds/basic/FactorTree.h"
#include "model/PageFont.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/TypedNumber.h"

wxIMPLEMENT_DYNAMIC_CLASS(FactoringIntegers, Question);

namespace
{
const int kWidth = 160;
const int kReadWidth = 175;
const int kLeeway = 80;
const int kFactorTreeHeight = 175;
const int kCommonFactorHeight = 85;

int HeightFor(int exercise)
{
    return exercise == EXERCISE_PRIME_FACTORING ? kFactorTreeHeight : kCommonFactorHeight;
}

// 0, 1 and negative numbers have no prime factorization.
constexpr int kLeastFactored = 2;

// The common factor or multiple of the numbers' sizes, worked in 64 bits; false when there is
// none to show (the factor of 0 and 0) or it would not fit in 64 bits (only stored numbers reach
// that far).
bool CommonAnswer(int exercise, const int (&numbers)[3], long long& answer)
{
    long long result = 0;
    for (int k = 0; k < 3; ++k)
    {
        // A third number of 0 means there is none.
        if (k == 2 && numbers[k] == 0)
            break;
        const long long n = numbers[k] < 0 ? -static_cast<long long>(numbers[k]) : numbers[k];
        if (k == 0)
        {
            result = n;
            continue;
        }
        long long a = result, b = n;
        while (b != 0)
        {
            const long long r = a % b;
            a = b;
            b = r;
        }
        if (exercise == EXERCISE_GCF)
            result = a;
        else if (a == 0)
            result = 0;
        else if (__builtin_mul_overflow(result / a, n, &result))
            return false;
    }
    // No number is a common factor of 0 and 0.
    if (exercise == EXERCISE_GCF && result == 0)
        return false;
    answer = result;
    return true;
}
}

FactoringIntegers::FactoringIntegers(const FactoringIntegersOptions& options)
    : exercise(options.exercise), max(options.max), min(options.min)
{
    questionType = QT_FACTORING;
    width = kWidth;
    height = HeightFor(exercise);
    leeway = kLeeway;
    pageOn = 0;
    isSelectable = true;
    ChooseNumbers(options.three);
    FitSize();
}

FactoringIntegers::FactoringIntegers()
{
    questionType = QT_FACTORING;
    width = kReadWidth;
    height = kFactorTreeHeight;
    leeway = kLeeway;
    pageOn = 0;
}

void FactoringIntegers::FitSize()
{
    width = kWidth;
    height = HeightFor(exercise);
    GrowToDrawing();
}

void FactoringIntegers::SetFirstNum(int value)
{
    firstNum = value;
    FitSize();
}

void FactoringIntegers::SetSecondNum(int value)
{
    secondNum = value;
    FitSize();
}

void FactoringIntegers::SetThirdNum(int value)
{
    thirdNum = value;
    FitSize();
}

int FactoringIntegers::DrawNumber() const
{
    return RandomSource::Next() % (max - min) + min + 1;
}

void FactoringIntegers::ChooseNumbers(bool threeNumbers)
{
    // A prime first number survives one draw in five: most factor trees should branch.
    for (;;)
    {
        firstNum = DrawNumber();
        std::unique_ptr<FactorTree> tree(PrimeFactorization(firstNum));
        if (tree->GetChild1() || RandomSource::Next() % 5 == 0)
            break;
    }

    // Two numbers sharing a factor of at least 4 make a worthwhile common factor; neither may
    // divide the other. A prime first number shares none, hence the limit on that rule.
    int common = 0;
    for (int draws = 1;; ++draws)
    {
        secondNum = DrawNumber();
        common = ComputeGCF(firstNum, secondNum, 0);
        if (secondNum == firstNum || common == firstNum || common == secondNum)
            continue;
        if (common < 4 && draws <= kSharedFactorDraws)
            continue;
        break;
    }

    thirdNum = 0;
    if (!threeNumbers)
        return;
    for (int draws = 1;; ++draws)
    {
        thirdNum = DrawNumber();
        if (thirdNum == secondNum || thirdNum == firstNum)
            continue;
        if (ComputeGCF(secondNum, thirdNum, 0) != common && draws <= kSharedFactorDraws)
            continue;
        break;
    }
}

int FactoringIntegers::ComputeGCF(int a, int b, int c)
{
    if (c == 0)
    {
        int x = std::max(a, b);
        int y = std::min(a, b);
        while (y != 0)
        {
            // The remainder by -1 is 0; computing it would trap for the smallest int.
            const int r = y == -1 ? 0 : x % y;
            x = y;
            y = r;
        }
        return x;
    }
    // The largest n in [2, smallest] dividing all three. When the smallest is at least 2 all
    // three are positive, and that n is their greatest common factor, found by Euclid's steps
    // instead of counting down from a possibly huge number.
    const int smallest = std::min({a, b, c});
    if (smallest < 2)
        return 1;
    const int g = ComputeGCF(ComputeGCF(a, b, 0), c, 0);
    return g < 2 ? 1 : g;
}

int FactoringIntegers::ComputeLCM(int a, int b, int c)
{
    const int g = ComputeGCF(a, b, 0);
    if (g == 0)
        return 0;
    // The product can pass 32 bits for typed numbers; the quotient is cut back to 32 bits.
    const int lcm = static_cast<int>(static_cast<std::int64_t>(a) * b / g);
    if (c == 0)
        return lcm;
    return ComputeLCM(lcm, c, 0);
}

std::array<int, 2> FactoringIntegers::Get2Factors(int n)
{
    // The smallest factor above 1 is prime and gives the largest proper divisor; searching up to
    // the square root gives the same pair as counting down from n - 1, without freezing on a large
    // typed prime.
    for (int p = 2; n >= 4 && p <= n / p; ++p)
        if (n % p == 0)
            return {n / p, p};
    return {n, 1};
}

FactorTree* FactoringIntegers::PrimeFactorization(int n)
{
    const std::array<int, 2> factors = Get2Factors(n);
    if (factors[0] == 1 || factors[1] == 1)
        return new FactorTree(n, nullptr, nullptr);
    FactorTree* child1 = PrimeFactorization(factors[0]);
    FactorTree* child2 = PrimeFactorization(factors[1]);
    return new FactorTree(n, child1, child2);
}

void FactoringIntegers::Print(wxDC& dc, int px, int py)
{
    Draw(dc, 1.0, px, py);
}

void FactoringIntegers::Draw(wxDC& dc, double scale, int px, int py)
{
    dc.SetTextForeground(*wxBLACK);
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    DrawQuestionNumber(dc, scale, px, py);
    if (exercise == EXERCISE_PRIME_FACTORING)
        DrawPrimeFactoring(dc, px, py);
    else
        DrawCommonFactorOrMultiple(dc, px, py);
}

void FactoringIntegers::DrawPrimeFactoring(wxDC& dc, int px, int py)
{
    const wxString number = wxString::Format("%d", firstNum);
    dc.DrawText(number, px + 45, py + 20);
    // Numbers below 2 have no prime factorization: calling them prime would be a wrong answer.
    if (!showAnswer || firstNum < 2)
        return;
    std::unique_ptr<FactorTree> tree(PrimeFactorization(firstNum));
    dc.SetTextForeground(wxColour(255, 0, 0));
    dc.SetPen(*wxRED_PEN);
    dc.SetFont(PageFont::Sans(10));
    if (tree->GetChild1() && tree->GetChild2())
    {
        // Each level's first child stands 14 pixels left of its parent: a tree deep enough to
        // pass the question's left edge moves right as a whole (and the question grows).
        const int shift = std::max(0, -LeftmostNumber(tree->GetChild1(), 119));
        const int ax = px + shift;
        dc.DrawText(number, ax + 135 - 3 * static_cast<int>(number.length()), py + 20);
        dc.DrawLine(ax + 135, py + 36, ax + 120, py + 45);
        DrawFactorTree(dc, tree->GetChild1(), ax + 119, py + 50);
        dc.DrawLine(ax + 135, py + 36, ax + 150, py + 45);
        DrawFactorTree(dc, tree->GetChild2(), ax + 152, py + 50);
    }
    else
    {
        dc.DrawText("PRIME", px + 35, py + 50);
    }
}

int FactoringIntegers::LeftmostNumber(FactorTree* node, int px)
{
    // A node's number stands 5 pixels left of its place; child 1 goes 14 left, child 2 18 right.
    int leftmost = px - 5;
    if (node->GetChild1())
        leftmost = std::min(leftmost, LeftmostNumber(node->GetChild1(), px - 14));
    if (node->GetChild2())
        leftmost = std::min(leftmost, LeftmostNumber(node->GetChild2(), px + 18));
    return leftmost;
}

void FactoringIntegers::DrawFactorTree(wxDC& dc, FactorTree* node, int px, int py)
{
    if (!node)
        return;
    dc.DrawText(wxString::Format("%d", node->GetNumber()), px - 5, py);
    if (node->GetChild1())
    {
        dc.DrawLine(px, py + 16, px - 14, py + 25);
        DrawFactorTree(dc, node->GetChild1(), px - 14, py + 30);
    }
    if (node->GetChild2())
    {
        dc.DrawLine(px, py + 16, px + 14, py + 25);
        DrawFactorTree(dc, node->GetChild2(), px + 18, py + 30);
    }
}

void FactoringIntegers::DrawCommonFactorOrMultiple(wxDC& dc, int px, int py)
{
    const wxString first = wxString::Format("%d", firstNum);
    const wxString second = wxString::Format("%d", secondNum);
    const int firstWidth = dc.GetTextExtent(first).x;
    dc.DrawText(first, px + 35, py + 20);
    dc.DrawText(second, px + 50 + firstWidth, py + 20);
    // Every third number but 0 takes part in the answer, so a negative one (only ever typed or
    // read) is shown too.
    if (thirdNum != 0)
        dc.DrawText(wxString::Format("%d", thirdNum),
                    px + 65 + firstWidth + dc.GetTextExtent(second).x, py + 20);
    if (!showAnswer || (exercise != EXERCISE_GCF && exercise != EXERCISE_LCM))
        return;
    // Numbers a file holds may be negative: their common factor and multiple are those of their
    // sizes (the GCF of 4 and -6 is 2, not -2).
    long long answer = 0;
    if (!CommonAnswer(exercise, {firstNum, secondNum, thirdNum}, answer))
        return;
    dc.SetTextForeground(wxColour(255, 0, 0));
    dc.DrawText(wxString::Format("%lld", answer), px + 70, py + 50);
}

bool FactoringIntegers::Save(RecordWriter& file)
{
    SaveBase(file);
    file.WriteInt32(firstNum);
    file.WriteInt32(secondNum);
    file.WriteInt32(thirdNum);
    file.WriteInt32(exercise);
    return true;
}

bool FactoringIntegers::Read(RecordReader& file)
{
    std::int32_t first, second, third, kind;
    if (!ReadBase(file) || !file.ReadInt32(first) || !file.ReadInt32(second) ||
        !file.ReadInt32(third) || !file.ReadInt32(kind))
        return false;
    firstNum = first;
    secondNum = second;
    thirdNum = third;
    exercise = kind;
    return true;
}

FactoringIntegersOptions FactoringIntegers::GetOptions() const
{
    return FactoringIntegersOptions().Exercise(exercise).Min(min).Max(max).Three(thirdNum > 0);
}

Question* FactoringIntegers::Regenerate(bool deleteOld)
{
    Question* fresh = new FactoringIntegers(GetOptions());
    if (deleteOld)
        delete this;
    return fresh;
}

Question* FactoringIntegers::ShowEditDialog(wxWindow* parent)
{
    if (exercise == EXERCISE_PRIME_FACTORING)
        return EditFactoredNumber();
    return EditNumbers(parent);
}

Question* FactoringIntegers::EditFactoredNumber()
{
    int value = 0;
    wxString answer;
    const wxString offered = wxString::Format("%d", firstNum);
    if (!EditDialogParts::AskUntilTaken(
            "Enter a new number: ", "Edit Number", offered,
            [&](const wxString& text) {
                return TypedNumber::ReadWhole(text, "number", kLeastFactored, INT_MAX, value);
            },
            answer))
        return this;
    if (answer == offered)
        return ConfirmedUnchanged();
    auto* edited = new FactoringIntegers(GetOptions());
    edited->SetFirstNum(value);
    return edited;
}

Question* FactoringIntegers::EditNumbers(wxWindow* parent)
{
    FactorIntegerEditDialog dialog(parent, EditDialogParts::kDialogId, _("Edit Numbers"),
                                   wxDefaultPosition, wxSize(400, 300),
                                   wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxCLIP_CHILDREN);
    dialog.SetFirstNumber(firstNum);
    dialog.SetSecondNumber(secondNum);
    dialog.SetThirdNumber(thirdNum);
    int first = 0, second = 0, third = 0;
    dialog.SetCheck([&]() -> FieldRefusal {
        // A GCF or LCM takes numbers of at least 1; a third number of 0 is none.
        const wxString names[3] = {"first number", "second number", "third number (0 for none)"};
        int* values[3] = {&first, &second, &third};
        for (int i = 0; i < 3; ++i)
            if (FieldRefusal refusal = dialog.ReadWhole(i, names[i], i < 2 ? 1 : 0, INT_MAX, *values[i]))
                return refusal;
        return {};
    });
    if (!dialog.Confirmed())
        return this;
    if (!dialog.IsChanged())
        return ConfirmedUnchanged();
    auto* edited = new FactoringIntegers(GetOptions());
    edited->SetFirstNum(first);
    edited->SetSecondNum(second);
    edited->SetThirdNum(third);
    return edited;
}
