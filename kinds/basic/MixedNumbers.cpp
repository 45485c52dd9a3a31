/*
 * Generates, draws, stores and edits fraction-basics questions, each being one of five exercises
 * chosen by the exercise field. The options constructor rolls numbers within min and max only
 * after CanGenerate rules out bounds that would divide by zero or loop without end, and Regenerate
 * applies the same test. HasAnswer gates every answer: Draw shows GetAnswer or CompareAnswer in
 * red only when answers are on and the numbers pass. Save and Read move a fixed sequence of eight
 * 32-bit values. An edit returns a new question with the same options and the typed numbers.
 */
#include "kinds/basic/MixedNumbers.h"

#include <algorithm>
#include <cstdint>
#include <wx/dc.h>

#include "kinds/basic/EditDialogParts.h"
#include "kinds/basic/FractionMath.h"
#include "kinds/basic/FractionOperation.h"
#include "kinds/basic/MixedNumberEditDialog.h"
#include "model/PageFont.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"

wxIMPLEMENT_DYNAMIC_CLASS(MixedNumbers, Question);

namespace
{
int Roll(int modulus)
{
    // The modulus must be at least 1. Every modulus the constructor passes is positive once
    // CanGenerate has passed.
    return RandomSource::Next() % modulus;
}

// A number the answers can be worked with: a positive numerator or denominator within the
// magnitude every answer is exact for.
bool IsCounting(int value)
{
    return value >= 1 && value <= MixedNumbers::kMaxMagnitude;
}

// Options that can generate a new question without dividing by zero, overflowing or looping for
// ever.
bool CanGenerate(int exercise, int min, int max)
{
    if (!IsCounting(max))
        return false;
    // This exercise rolls with max - min as the modulus and draws denominators from min + 1 to
    // max, so it needs a gap of at least 1 above a positive min. For example, with min 1 and max
    // 9, bottoms run 2 to 9 and tops run 1 to 8.
    if (exercise == MixedNumbers::MIXED_TO_FRACTION)
        return min >= 1 && max > min;
    return true;
}
}

MixedNumbers::MixedNumbers()
{
    questionType = QT_MIXEDNUMBERS;
    height = kHeight;
    width = kWidth;
}

MixedNumbers::MixedNumbers(const MixedNumbersOptions& options) : MixedNumbers()
{
    exercise = options.exercise;
    min = options.min;
    max = options.max;
    if (!CanGenerate(exercise, min, max))
        return;
    switch (exercise)
    {
    case MIXED_TO_FRACTION:
        whole = Roll(max - min) + min;
        top = Roll(max - min) + 1;
        // Every top is at most max - min, which is below max, and max is a possible bottom, so a
        // larger bottom always exists and the loop ends.
        do
            bottom = Roll(max - min) + min + 1;
        while (top >= bottom);
        break;
    case FRACTION_TO_MIXED:
        // Tops run from 3 to 2 * max + 2; with max 9 that is 3 to 20.
        top = Roll(2 * max) + 3;
        // Bottoms run from 1 to top / 2 + 1. That upper value never divides top and stays below
        // it, so the loop always ends: for top 20 the range is 1 to 11, and 11 qualifies.
        do
            bottom = Roll(top / 2 + 1) + 1;
        while (bottom >= top || top % bottom == 0);
        break;
    case REDUCING:
    {
        // k, from 1 to 9, is a common factor of both numbers. For example, k = 3 with multipliers
        // 4 and 8 gives 12/24.
        const int k = Roll(9) + 1;
        top = k * (Roll(max) + 2);
        do
            bottom = k * (Roll(max) + 3);
        while (top >= bottom);
        break;
    }
    default:
        // Tops run 1 to max and bottoms 2 to max + 5, redrawn until top is below bottom. The
        // second fraction is also redrawn until its denominator differs from the first.
        top = Roll(max) + 1;
        do
            bottom = Roll(max + 4) + 2;
        while (top >= bottom);
        top2 = Roll(max) + 1;
        do
            bottom2 = Roll(max + 4) + 2;
        while (top2 >= bottom2 || bottom2 == bottom);
        // On a roll of 0 the second fraction becomes m times the first, making the pair equal in
        // value; with m = 1 it is the same fraction, denominator included.
        if (Roll(5) == 0)
        {
            const int m = Roll(3) + 1;
            top2 = m * top;
            bottom2 = m * bottom;
        }
        break;
    }
    FitSize();
}

void MixedNumbers::FitSize()
{
    height = kHeight;
    width = kWidth;
    // Answers over a common denominator stand 60 pixels down: their denominators reach past 100.
    GrowToDrawing();
}

bool MixedNumbers::HasAnswer() const
{
    // The numbers a worksheet can show with a right answer, as an edit accepts them; a record
    // written elsewhere may hold others (a zero denominator, a negative part), drawn without one.
    switch (exercise)
    {
    case MIXED_TO_FRACTION:
        return whole >= 0 && whole <= kMaxMagnitude && IsCounting(top) && IsCounting(bottom);
    case FRACTION_TO_MIXED:
    case REDUCING:
        return IsCounting(top) && IsCounting(bottom);
    case EQUIVALENT:
    case COMPARING:
        return IsCounting(top) && IsCounting(bottom) && IsCounting(top2) && IsCounting(bottom2);
    default:
        return false;
    }
}

MixedNumbers::Answer MixedNumbers::GetAnswer() const
{
    Answer answer;
    switch (exercise)
    {
    case MIXED_TO_FRACTION:
    {
        // The cast comes before the multiply, because whole * bottom can reach about 10^12 at
        // kMaxMagnitude. For example, 2 and 2/4 gives t = 10 and g = 2, so the answer is 5/2.
        const std::int64_t t = static_cast<std::int64_t>(whole) * bottom + top;
        const std::int64_t g = FractionMath::Gcd(t, bottom);
        answer.top = t / g;
        answer.bottom = bottom / g;
        break;
    }
    case FRACTION_TO_MIXED:
    {
        // For example, 14/4 gives whole 3 and remainder 2, and dividing by their gcd 2 leaves 1/2.
        // 8/4 leaves a top of 0.
        answer.whole = top / bottom;
        const std::int64_t r = top % bottom;
        const std::int64_t g = FractionMath::Gcd(r, bottom);
        answer.top = r / g;
        answer.bottom = bottom / g;
        break;
    }
    case REDUCING:
    {
        const std::int64_t g = FractionMath::Gcd(top, bottom);
        answer.top = top / g;
        answer.bottom = bottom / g;
        break;
    }
    case EQUIVALENT:
    {
        // Dividing lcm by the denominator before multiplying keeps each scaled numerator exact.
        // For example, 1/4 and 5/6 give lcm 12, so the answers are 3/12 and 10/12.
        const std::int64_t lcm = FractionMath::Lcm(bottom, bottom2);
        answer.top = top * (lcm / bottom);
        answer.bottom = lcm;
        answer.top2 = top2 * (lcm / bottom2);
        answer.bottom2 = lcm;
        break;
    }
    // Comparing leaves the answer at zeros, because CompareAnswer answers it instead.
    default:
        break;
    }
    return answer;
}

wxString MixedNumbers::CompareAnswer() const
{
    // Draw calls this only when HasAnswer holds, so neither denominator is 0 here.
    const double first = static_cast<double>(top) / bottom;
    const double second = static_cast<double>(top2) / bottom2;
    if (first > second)
        return ">";
    if (first < second)
        return "<";
    return "=";
}

void MixedNumbers::Draw(wxDC& dc, double scale, int px, int py)
{
    // Each call starts in black; answerColours turns text and pen red for the rest of the call.
    // The transparent brush keeps the comparison box an outline.
    dc.SetTextForeground(*wxBLACK);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    DrawQuestionNumber(dc, scale, px, py);
    auto answerColours = [&dc]() {
        dc.SetTextForeground(wxColour(255, 0, 0));
        dc.SetPen(*wxRED_PEN);
    };
    const bool answered = showAnswer && HasAnswer();
    switch (exercise)
    {
    case MIXED_TO_FRACTION:
    {
        const wxString wholeText = wxString::Format("%d", whole);
        dc.DrawText(wholeText, px + 35, py + 15);
        // The fraction starts 8 pixels after the whole part's text. With wholeIfDivisible, a typed
        // 4/2 shows as 2.
        FractionOperation::DrawFraction(dc, top, bottom, px + 43 + dc.GetTextExtent(wholeText).x, py + 5, true);
        if (!answered)
            return;
        const Answer answer = GetAnswer();
        answerColours();
        FractionOperation::DrawFraction(dc, answer.top, answer.bottom, px + 115, py + 45, true);
        return;
    }
    case FRACTION_TO_MIXED:
    case REDUCING:
    {
        const int w0 = dc.GetTextExtent(wxString::Format("%d", whole)).x;
        FractionOperation::DrawFraction(dc, top, bottom, px + 43 + w0, py + 5, false);
        if (!answered)
            return;
        answerColours();
        const Answer answer = GetAnswer();
        if (exercise == FRACTION_TO_MIXED)
        {
            const wxString wholeText = wxString::Format("%lld", answer.whole);
            dc.DrawText(wholeText, px + 95, py + 60);
            // A remainder-free answer such as 8/4 shows only the whole number 2.
            if (answer.top >= 1)
                FractionOperation::DrawFraction(dc, answer.top, answer.bottom,
                                                px + 103 + dc.GetTextExtent(wholeText).x, py + 50, false);
        }
        else
            FractionOperation::DrawFraction(dc, answer.top, answer.bottom, px + 103, py + 50, false);
        return;
    }
    case EQUIVALENT:
    {
        FractionOperation::DrawFraction(dc, top, bottom, px + 45, py + 5, false);
        FractionOperation::DrawFraction(dc, top2, bottom2, px + 105, py + 5, false);
        if (!answered)
            return;
        const Answer answer = GetAnswer();
        answerColours();
        FractionOperation::DrawFraction(dc, answer.top, answer.bottom, px + 45, py + 60, false);
        FractionOperation::DrawFraction(dc, answer.top2, answer.bottom2, px + 105, py + 60, false);
        return;
    }
    case COMPARING:
    {
        // The box starts 15 pixels past the first fraction's returned width, and the second
        // fraction starts 10 pixels past the box.
        const int w = FractionOperation::DrawFraction(dc, top, bottom, px + 45, py + 5, false);
        FractionOperation::DrawFraction(dc, top2, bottom2, px + w + 100, py + 5, false);
        dc.DrawRectangle(px + w + 60, py + 10, 30, 30);
        if (!answered)
            return;
        answerColours();
        // The old font is restored so the bold 20-point font does not carry into later drawing on
        // this context.
        const wxFont previous = dc.GetFont();
        dc.SetFont(PageFont::Sans(20, wxFONTWEIGHT_BOLD));
        dc.DrawText(CompareAnswer(), px + w + 65, py + 10);
        dc.SetFont(previous);
        return;
    }
    default:
        return;
    }
}

bool MixedNumbers::Save(RecordWriter& file)
{
    SaveBase(file);
    // Read takes these eight values back in this same order, so the two lists must change
    // together.
    for (int value : {exercise, min, max, whole, top, bottom, top2, bottom2})
        file.WriteInt32(value);
    return true;
}

bool MixedNumbers::Read(RecordReader& file)
{
    if (!ReadBase(file))
        return false;
    std::int32_t v[8];
    if (!file.ReadInt32s(v))
        return false;
    // Values are taken as they are: numbers without an answer draw none, and options that
    // cannot generate keep the question as it is.
    exercise = v[0];
    min = v[1];
    max = v[2];
    whole = v[3];
    top = v[4];
    bottom = v[5];
    top2 = v[6];
    bottom2 = v[7];
    return true;
}

MixedNumbersOptions MixedNumbers::GetOptions() const
{
    return MixedNumbersOptions().Exercise(exercise).Min(min).Max(max);
}

Question* MixedNumbers::Regenerate(bool deleteOld)
{
    // Such options give nullptr instead of a question whose numbers the constructor left at 0.
    if (!CanGenerate(exercise, min, max))
        return nullptr;
    // The new question is built before this object is deleted, because GetOptions reads this
    // object's fields.
    Question* fresh = new MixedNumbers(GetOptions());
    if (deleteOld)
        delete this;
    return fresh;
}

// Numbers a fraction-basics worksheet can show with a right answer: no zero denominator, no
// fraction left undrawn, no negative parts (a negative whole with a positive fraction would get a
// wrong improper fraction), all within kMaxMagnitude.
Question* MixedNumbers::ShowEditDialog(wxWindow* parent)
{
    const long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxCLIP_CHILDREN;
    if (exercise == FRACTION_TO_MIXED || exercise == REDUCING)
    {
        FractionMath::Fraction typed;
        wxString answer;
        const wxString offered = wxString::Format("%d/%d", top, bottom);
        if (!EditDialogParts::AskUntilTaken(
                "Edit fraction (use a slash (/) to separate the numerator from\nthe denominator): ", "Edit Fraction",
                offered,
                [&](const wxString& text) { return EditDialogParts::ReadFraction(text, "fraction", kMaxMagnitude, typed); },
                answer))
            return this;
        // A cancelled prompt keeps the question. Text accepted exactly as offered counts as no
        // change.
        if (answer == offered)
            return ConfirmedUnchanged();
        // The options constructor rolls new numbers, and the typed ones then replace those this
        // exercise shows.
        MixedNumbers* edited = new MixedNumbers(GetOptions());
        edited->top = typed.top;
        edited->bottom = typed.bottom;
        edited->FitSize();
        return edited;
    }
    // Every other exercise reaching here, including equivalent and comparing, gets the
    // two-fraction layout.
    const int layout = exercise == MIXED_TO_FRACTION ? 0 : 1;
    MixedNumberEditDialog dialog(layout, parent, 10000, "Edit Mixed Number", wxDefaultPosition, wxSize(400, 300),
                                 style);
    int typedWhole = 0;
    FractionMath::Fraction first, second;
    if (layout == 0)
    {
        dialog.SetFirst(whole, 0);
        dialog.SetSecond(top, bottom);
        // The check reads the whole part (0 to kMaxMagnitude) and then the fraction, returning the
        // first refusal. The by-reference capture fills typedWhole and second for use after the
        // dialog closes.
        dialog.SetCheck([&]() -> FieldRefusal {
            if (FieldRefusal refusal = dialog.ReadWhole(0, "whole part", 0, kMaxMagnitude, typedWhole))
                return refusal;
            return dialog.ReadFraction(1, "fraction", kMaxMagnitude, second);
        });
    }
    else
    {
        dialog.SetFirst(top, bottom);
        dialog.SetSecond(top2, bottom2);
        dialog.SetCheck([&]() -> FieldRefusal {
            if (FieldRefusal refusal = dialog.ReadFraction(0, "first fraction", kMaxMagnitude, first))
                return refusal;
            return dialog.ReadFraction(1, "second fraction", kMaxMagnitude, second);
        });
    }
    if (!dialog.Confirmed())
        return this;
    if (!dialog.IsChanged())
        return ConfirmedUnchanged();
    MixedNumbers* edited = new MixedNumbers(GetOptions());
    if (layout == 0)
    {
        edited->whole = typedWhole;
        edited->top = second.top;
        edited->bottom = second.bottom;
    }
    else
    {
        edited->top = first.top;
        edited->bottom = first.bottom;
        edited->top2 = second.top;
        edited->bottom2 = second.bottom;
    }
    edited->FitSize();
    return edited;
}
