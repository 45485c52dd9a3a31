#include "kinds/basic/FractionOperation.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <wx/dc.h>
#include <wx/textctrl.h>

#include "kinds/basic/FractionEditDialog.h"
#include "kinds/basic/FractionMath.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/TypedNumber.h"

wxIMPLEMENT_DYNAMIC_CLASS(FractionOperation, Question);

namespace
{
unsigned long long Magnitude(std::int64_t value)
{
    return value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
}

// a/b > c/d for positive denominators, without rounding.
bool Greater(int a, int b, int c, int d)
{
    return static_cast<std::int64_t>(a) * d > static_cast<std::int64_t>(c) * b;
}

bool WithinMagnitude(int value)
{
    return value >= -FractionOperation::kMaxMagnitude && value <= FractionOperation::kMaxMagnitude;
}
}

FractionOperation::FractionOperation()
{
    questionType = QT_FRACTION;
    SetSize();
}

FractionOperation::FractionOperation(const FractionOperationOptions& options)
    : operation(options.operation), maxTop(options.maxTop), minTop(options.minTop), maxBottom(options.maxBottom),
      minBottom(options.minBottom), likeDenominators(options.like)
{
    questionType = QT_FRACTION;
    SetSize();
    // A size below 1 has no number to draw; the dialogs never give one.
    maxTop = std::max(maxTop, 1);
    maxBottom = std::max(maxBottom, 1);

    bottom1 = RandomSource::Next() % maxBottom + 2;
    do
        top1 = DrawTop(bottom1);
    while (top1 == bottom1);

    bottom2 = RandomSource::Next() % maxBottom + 2;
    if (likeDenominators)
        bottom2 = bottom1;
    do
        top2 = DrawTop(bottom2);
    while (top2 == bottom2);

    if (Greater(top2, bottom2, top1, bottom1))
    {
        std::swap(top1, top2);
        std::swap(bottom1, bottom2);
    }

    if (options.three)
    {
        bottom3 = RandomSource::Next() % maxBottom + 2;
        top3 = DrawTop(bottom3);
        if (likeDenominators)
            bottom3 = bottom2;
        while (top3 >= bottom3)
            top3 = DrawTop(bottom3);
        if (Greater(top3, bottom3, top2, bottom2))
        {
            std::swap(top2, top3);
            std::swap(bottom2, bottom3);
        }
    }
}

void FractionOperation::SetSize()
{
    height = 100;
    width = 370;
    leeway = 100;
    pageOn = 0;
}

int FractionOperation::DrawTop(int bottom)
{
    return RandomSource::Next() % std::min(maxTop, bottom) + 1;
}

bool FractionOperation::HasAnswer() const
{
    // Every fraction that takes part in the answer must be one the question shows, or the answer
    // would not be that of the question as printed; and numbers beyond kMaxMagnitude (only ever
    // in a record written elsewhere) could overflow the exact arithmetic.
    for (int value : {top1, bottom1, top2, bottom2, top3, bottom3})
        if (!WithinMagnitude(value))
            return false;
    const bool third = top3 > 0;
    return top1 > 0 && bottom1 > 0 && top2 > 0 && bottom2 > 0 && (!third || bottom3 > 0);
}

std::optional<FractionOperation::Answer> FractionOperation::ComputeAnswer() const
{
    if (!HasAnswer())
        return std::nullopt;
    const bool third = top3 > 0;
    std::int64_t top = 0, bottom = 0;
    const std::int64_t t1 = top1, t2 = top2, t3 = third ? top3 : 0;
    const std::int64_t b1 = bottom1, b2 = bottom2, b3 = third ? bottom3 : 1;
    switch (operation)
    {
    case 0:
    case 1:
    {
        const std::int64_t sign = operation == 0 ? 1 : -1;
        // A stored flag may claim like denominators the fractions do not have; the common
        // multiple then gives the right answer.
        if (likeDenominators && b2 == b1 && (!third || b3 == b1))
        {
            top = t1 + sign * t2 + sign * t3;
            bottom = b1;
        }
        else
        {
            std::int64_t lcm = FractionMath::Lcm(b1, b2);
            if (third)
                lcm = FractionMath::Lcm(lcm, b3);
            if (lcm == 0)
                return std::nullopt;
            top = t1 * (lcm / b1) + sign * t2 * (lcm / b2);
            if (third)
                top += sign * t3 * (lcm / b3);
            bottom = lcm;
        }
        break;
    }
    case 2:
        top = t1 * t2 * (third ? t3 : 1);
        bottom = b1 * b2 * b3;
        break;
    case 3:
        top = t1 * b2 * b3;
        bottom = b1 * t2 * (third ? t3 : 1);
        break;
    default:
        return std::nullopt;
    }
    // A division by a zero numerator has no answer.
    if (bottom == 0)
        return std::nullopt;
    const std::int64_t g = FractionMath::Gcd(top, bottom);
    return Answer{top / g, bottom / g};
}

void FractionOperation::DrawOperationSymbol(wxDC& dc, int px, int py)
{
    switch (operation)
    {
    case 0: dc.DrawText("+", px, py); break;
    case 1: dc.DrawLine(px, py + 10, px + 10, py + 10); break;
    case 2: dc.DrawText("x", px, py); break;
    case 3: dc.DrawText(wxString(wxUniChar(0x00F7)), px, py); break;
    default: break;
    }
}

void FractionOperation::Print(wxDC& dc, int px, int py)
{
    Draw(dc, 1.0, px, py);
}

void FractionOperation::Draw(wxDC& dc, double scale, int px, int py)
{
    dc.SetTextForeground(*wxBLACK);
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    DrawQuestionNumber(dc, scale, px, py);
    const int fy = py + 20;
    int w = 0;
    if (top1 > 0 && bottom1 > 0)
        w = DrawFraction(dc, top1, bottom1, px + 35, fy, true);
    if (top2 > 0 && bottom2 > 0)
    {
        DrawOperationSymbol(dc, px + w + 43, py + 30);
        w += DrawFraction(dc, top2, bottom2, px + w + 65, fy, true);
    }
    int answerX;
    if (top3 < 1 || bottom3 < 1)
    {
        dc.DrawText("=", px + w + 73, py + 30);
        answerX = px + w + 115;
    }
    else
    {
        DrawOperationSymbol(dc, px + w + 73, py + 30);
        const int w3 = DrawFraction(dc, top3, bottom3, px + w + 95, fy, true);
        dc.DrawText("=", px + w + w3 + 103, py + 30);
        answerX = px + w + w3 + 145;
    }
    const std::optional<Answer> answer = showAnswer ? ComputeAnswer() : std::nullopt;
    if (!answer)
        return;
    dc.SetTextForeground(wxColour(255, 0, 0));
    dc.SetPen(*wxRED_PEN);
    // A zero answer is still an answer: show it rather than leave the key blank.
    if (answer->top == 0)
        dc.DrawText("0", answerX, fy + 10);
    else
        DrawFraction(dc, answer->top, answer->bottom, answerX, fy, true);
}

bool FractionOperation::Save(RecordWriter& file)
{
    SaveBase(file);
    for (int value : {top1, bottom1, top2, bottom2, top3, bottom3})
        file.WriteInt32(value);
    file.WriteBool(likeDenominators);
    for (int value : {operation, maxTop, minTop, maxBottom, minBottom})
        file.WriteInt32(value);
    return true;
}

bool FractionOperation::Read(RecordReader& file)
{
    if (!ReadBase(file))
        return false;
    std::int32_t v[12];
    if (!file.ReadInt32s(v))
        return false;
    // Values are taken as they are: a fraction the question cannot compute with (a zero
    // denominator, a number too large for an exact answer) leaves the answer out, and sizes below
    // 1 generate as 1.
    top1 = v[0];
    bottom1 = v[1];
    top2 = v[2];
    bottom2 = v[3];
    top3 = v[4];
    bottom3 = v[5];
    likeDenominators = v[6] != 0;
    operation = v[7];
    maxTop = v[8];
    minTop = v[9];
    maxBottom = v[10];
    minBottom = v[11];
    return true;
}

FractionOperationOptions FractionOperation::GetOptions() const
{
    return FractionOperationOptions().Operation(operation).MinTop(minTop).MaxTop(maxTop).MinBottom(minBottom)
        .MaxBottom(maxBottom).Three(top3 > 0).Like(likeDenominators);
}

Question* FractionOperation::Regenerate(bool deleteOld)
{
    Question* fresh = new FractionOperation(GetOptions());
    if (deleteOld)
        delete this;
    return fresh;
}

Question* FractionOperation::ShowEditDialog(wxWindow* parent)
{
    FractionEditDialog dialog(parent, 10000, "Edit Fractions", wxDefaultPosition, wxSize(400, 300),
                              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxCLIP_CHILDREN);
    dialog.SetFirstFraction(top1, bottom1);
    dialog.SetSecondFraction(top2, bottom2);
    dialog.SetThirdFraction(top3, bottom3);
    FractionMath::Fraction typed[3];
    // Numbers stay within kMaxMagnitude, so every answer is exact; numerators and denominators
    // are at least 1, as a fraction left out of the drawing must not count in the answer either.
    dialog.SetCheck([&]() -> FieldRefusal {
        const wxString names[3] = {"first fraction", "second fraction", "third fraction"};
        for (int i = 0; i < 2; ++i)
            if (FieldRefusal refusal = dialog.ReadFraction(i, names[i], kMaxMagnitude, typed[i]))
                return refusal;
        // A third fraction left empty (or blank), or 0, is none.
        const wxString third = dialog.GetField(2)->GetValue();
        typed[2] = FractionMath::Fraction{0, 1};
        if (wxString(third).Trim().empty() || TypedNumber::WithoutLeadingBlanks(third) == "0")
            return {};
        FieldRefusal refusal = dialog.ReadFraction(2, names[2], kMaxMagnitude, typed[2], 0);
        if (refusal)
            refusal.message += " Leave the third fraction empty, or 0, for none.";
        return refusal;
    });
    if (!dialog.Confirmed())
        return this;
    if (!dialog.IsChanged())
        return ConfirmedUnchanged();
    FractionOperation* edited = new FractionOperation(GetOptions().Three(typed[2].top > 0).Like(false));
    edited->top1 = typed[0].top;
    edited->bottom1 = typed[0].bottom;
    edited->top2 = typed[1].top;
    edited->bottom2 = typed[1].bottom;
    edited->top3 = typed[2].top;
    // A third fraction left empty (or 0) is none: 0/1.
    edited->bottom3 = typed[2].top > 0 ? typed[2].bottom : 1;
    return edited;
}

int FractionOperation::DrawFraction(wxDC& dc, long long top, long long bottom, int x, int y,
                                    bool wholeIfDivisible)
{
    const wxString topText = wxString::Format("%lld", top);
    const wxString bottomText = wxString::Format("%lld", bottom);
    const int topWidth = dc.GetTextExtent(topText).x;
    const int bottomWidth = dc.GetTextExtent(bottomText).x;
    const int width = std::max(topWidth, bottomWidth);
    const int shiftTop = std::max(bottomWidth - topWidth, 0);
    const int shiftBottom = std::max(topWidth - bottomWidth, 0);

    if (top == 0 || bottom == 0)
        return width + 5;

    // Answers of typed fractions are computed in 64 bits. The smallest value divided by -1 has
    // no quotient of its own width: such a fraction is never a whole number here.
    const std::int64_t top64 = top;
    const std::int64_t bottom64 = bottom;
    if (bottom64 == -1 && top64 == INT64_MIN)
        wholeIfDivisible = false;
    if (wholeIfDivisible && top64 % bottom64 == 0)
    {
        dc.DrawText(wxString::Format("%lld", static_cast<long long>(top64 / bottom64)), x, y + 10);
        return width + 5;
    }

    // Two negative parts make a positive fraction, drawn without the minus sign.
    if ((top < 0) != (bottom < 0))
    {
        dc.DrawLine(x, y + 20, x + 8, y + 20);
        x += 18;
    }
    const unsigned long long shownTop = Magnitude(top64);
    const unsigned long long shownBottom = Magnitude(bottom64);
    dc.DrawText(wxString::Format("%llu", shownTop), x + shiftTop / 2, y);
    dc.DrawLine(x - 5, y + 20, x + width + 5, y + 20);
    dc.DrawText(wxString::Format("%llu", shownBottom), x + shiftBottom / 2, y + 22);
    return width + 5;
}
