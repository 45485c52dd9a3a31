#include "kinds/basic/Arithmetic.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>
#include <wx/dc.h>
#include <wx/pen.h>

#include "kinds/basic/ArithmeticEditDialog.h"
#include "kinds/basic/EditDialogParts.h"
#include "model/NumberParser.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"

wxIMPLEMENT_CLASS(Arithmetic, Question);

namespace
{
constexpr int kHeight = 85;
constexpr int kWidth = 135;
constexpr int kFactoryWidth = 140;
constexpr int kLeeway = 40;
// Answers are placed for 9 pixels a character; the printed font takes up to this many.
constexpr int kCharacterAllowance = 10;
constexpr int kAnswerMargin = 10;
// Multiplication answers above two digits take one factor from at most this.
constexpr int kLargestSmallFactor = 70;

// r % m of a fresh draw. Options never give m <= 0; should they, the draw is still taken and
// the division by zero avoided.
int Roll(int m)
{
    const int r = RandomSource::Next();
    return m > 0 ? r % m : 0;
}

wxString Digits(std::int64_t value)
{
    return wxString::Format("%lld", static_cast<long long>(value));
}

// Number of digits of |value|, the column unit of the stacked layout.
int DigitCount(int value)
{
    return static_cast<int>(Digits(std::llabs(static_cast<long long>(value))).length());
}
}

Arithmetic::Arithmetic(int operation, int max, int min, bool isRemainder, bool isNegative)
    : operation(operation), max(max), min(min), isRemainder(isRemainder), isNegative(isNegative)
{
    SetBaseFields();
    width = kWidth;
    GenerateNumbers();
    FitWidth();
}

Arithmetic::Arithmetic()
{
    SetBaseFields();
    width = kFactoryWidth;
}

Arithmetic::Arithmetic(Arithmetic* other)
    : firstNum(other->firstNum), secondNum(other->secondNum), remainder(other->remainder),
      operation(other->operation), max(other->max), min(other->min),
      isRemainder(other->isRemainder)
{
    SetBaseFields();
    width = kFactoryWidth;
    questionNumber = other->questionNumber;
}

void Arithmetic::SetBaseFields()
{
    questionType = QT_ARITHMETIC;
    height = kHeight;
    x = 0;
    y = 0;
    pageOn = 0;
    leeway = kLeeway;
    isSelectable = true;
}

void Arithmetic::FitWidth()
{
    width = kWidth;
    if (operation != OPERATION_DIVISION || !IsDivisionDefined(firstNum, secondNum))
        return;
    const wxString text = DivisionAnswerText();
    const wxString quotient = Digits(firstNum / secondNum);
    const int right = DivisionAnswerLeft(quotient) + kCharacterAllowance * static_cast<int>(text.length());
    width = std::max(kWidth, right + kAnswerMargin);
}

wxString Arithmetic::DivisionAnswerText() const
{
    wxString text = Digits(firstNum / secondNum);
    if (firstNum % secondNum != 0)
        text += "   R " + Digits(firstNum % secondNum);
    return text;
}

int Arithmetic::DivisionAnswerLeft(const wxString& quotient) const
{
    return 9 * (DigitCount(firstNum) - static_cast<int>(quotient.length())) + 11 * DigitCount(secondNum) + 40;
}

void Arithmetic::GenerateNumbers()
{
    const int span = max - min;
    // The answer; multiplication draws its own below, so this draw is spent for it.
    int answer = min + Roll(span) + 1;
    switch (operation)
    {
    case OPERATION_ADDITION:
        firstNum = Roll(answer - 1) + 1;
        secondNum = answer - firstNum;
        break;
    case OPERATION_SUBTRACTION:
        secondNum = Roll(max) + 2;
        firstNum = secondNum + answer;
        break;
    case OPERATION_MULTIPLICATION:
    {
        std::vector<int> factors;
        do
        {
            factors.clear();
            answer = min + Roll(span) + 1;
            int start = answer - 1;
            int floor = 1;
            if (answer > 99)
            {
                start = kLargestSmallFactor;
                floor = Roll(3) == 0 ? 1 : 9;
            }
            for (int c = start; c > floor; --c)
                if (answer % c == 0)
                    factors.push_back(c);
        } while (factors.empty());
        firstNum = factors[static_cast<size_t>(Roll(static_cast<int>(factors.size())))];
        secondNum = answer / firstNum;
        break;
    }
    case OPERATION_DIVISION:
        if (isRemainder)
        {
            remainder = Roll(10) + 1;
            secondNum = Roll(max) + 1;
            firstNum = secondNum * answer + remainder;
        }
        else
        {
            secondNum = Roll((min + max) / 2) + 2;
            firstNum = secondNum * answer;
        }
        break;
    default:
        break;
    }
    if (firstNum < secondNum)
        std::swap(firstNum, secondNum);
    if (isNegative && operation >= OPERATION_ADDITION && operation <= OPERATION_MULTIPLICATION)
    {
        // Both draws are taken whatever the first one decides.
        if (Roll(6) == 0)
            firstNum = -firstNum;
        if (Roll(6) == 0)
            secondNum = -secondNum;
    }
}

bool Arithmetic::IsDivisionDefined(int dividend, int divisor)
{
    return divisor != 0 && !(dividend == INT_MIN && divisor == -1);
}

std::int64_t Arithmetic::ComputeAnswer()
{
    // Typed operands may be anywhere in 32 bits: sums and products are taken in 64.
    const std::int64_t a = firstNum;
    const std::int64_t b = secondNum;
    switch (operation)
    {
    case OPERATION_ADDITION:
        return a + b;
    case OPERATION_SUBTRACTION:
        return a - b;
    case OPERATION_MULTIPLICATION:
        return a * b;
    case OPERATION_DIVISION:
        if (!IsDivisionDefined(firstNum, secondNum))
            return 0;
        remainder = firstNum % secondNum;
        return firstNum / secondNum;
    default:
        return 0;
    }
}

void Arithmetic::Print(wxDC& dc, int px, int py)
{
    Draw(dc, 1.0, px, py);
}

void Arithmetic::Draw(wxDC& dc, double scale, int px, int py)
{
    dc.SetTextForeground(*wxBLACK);
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_SOLID));
    DrawQuestionNumber(dc, scale, px, py);
    if (operation == OPERATION_DIVISION)
        DrawLongDivision(dc, px, py);
    else
        DrawStacked(dc, px, py);
}

void Arithmetic::DrawStacked(wxDC& dc, int px, int py)
{
    const int firstLength = DigitCount(firstNum);
    const int k = firstLength - DigitCount(secondNum);
    const int s = k < 0 ? 5 * k : 0;

    if (firstNum < 0)
    {
        dc.DrawLine(px + 47, py + 30, px + 55, py + 30);
        dc.DrawText(Digits(-static_cast<std::int64_t>(firstNum)), px + 60, py + 20);
    }
    else
        dc.DrawText(Digits(firstNum), px + 60, py + 20);

    switch (operation)
    {
    case OPERATION_ADDITION:
        dc.DrawText("+", px + 35 + s, py + 40);
        break;
    case OPERATION_SUBTRACTION:
        // The underscore stands where a minus would, on the middle of the digits.
        dc.DrawText("_", px + 35 + s, py + 35);
        break;
    case OPERATION_MULTIPLICATION:
        dc.DrawText("x", px + 35 + s, py + 40);
        break;
    default:
        break;
    }

    if (secondNum < 0)
    {
        dc.DrawLine(px + 9 * k + 50, py + 50, px + 9 * k + 55, py + 50);
        dc.DrawText(Digits(-static_cast<std::int64_t>(secondNum)), px + 9 * k + 60, py + 40);
    }
    else
        dc.DrawText(Digits(secondNum), px + 9 * k + 60, py + 40);

    const int w = dc.GetTextExtent(Digits(firstNum)).x;
    dc.DrawLine(px + 25 + s, py + 60, px + w + 85, py + 60);

    if (showAnswer)
    {
        const wxString answer = Digits(ComputeAnswer());
        dc.SetTextForeground(wxColour(255, 0, 0));
        dc.DrawText(answer, px + 60 + 9 * (firstLength - static_cast<int>(answer.length())), py + 65);
    }
}

void Arithmetic::DrawLongDivision(wxDC& dc, int px, int py)
{
    const int firstLength = DigitCount(firstNum);
    const int secondLength = DigitCount(secondNum);

    dc.DrawLine(px + 8 * secondLength + 35, py + 40, px + 9 * firstLength + 85, py + 40);
    dc.DrawText(Digits(firstNum), px + 9 * secondLength + 43, py + 45);
    wxPoint bracket[] = {wxPoint(px + 9 * secondLength + 35, py + 60),
                         wxPoint(px + 9 * secondLength + 38, py + 53),
                         wxPoint(px + 9 * secondLength + 35, py + 40)};
    dc.DrawSpline(3, bracket);
    dc.DrawText(Digits(secondNum), px + 30, py + 45);

    // A division with no answer (only a stored or typed one could be) shows none.
    if (showAnswer && IsDivisionDefined(firstNum, secondNum))
    {
        const wxString quotient = Digits(ComputeAnswer());
        dc.SetTextForeground(wxColour(255, 0, 0));
        dc.DrawText(DivisionAnswerText(), px + DivisionAnswerLeft(quotient), py + 20);
    }
}

bool Arithmetic::Save(RecordWriter& file)
{
    SaveBase(file);
    file.WriteInt32(firstNum);
    file.WriteInt32(secondNum);
    file.WriteInt32(operation);
    return true;
}

bool Arithmetic::Read(RecordReader& file)
{
    std::int32_t first, second, op;
    if (!ReadBase(file) || !file.ReadInt32(first) || !file.ReadInt32(second) || !file.ReadInt32(op))
        return false;
    // Values are taken as they are: a division without an answer (by 0, or of the smallest
    // integer by -1) is drawn without one.
    firstNum = first;
    secondNum = second;
    operation = op;
    return true;
}

Question* Arithmetic::Regenerate(bool deleteOld)
{
    Arithmetic* fresh = new Arithmetic(operation, max, min, isRemainder, isNegative);
    // An operation the generator does not know (a damaged file) draws no operands: keep ours.
    if (operation < OPERATION_ADDITION || operation > OPERATION_DIVISION)
    {
        fresh->firstNum = firstNum;
        fresh->secondNum = secondNum;
    }
    if (deleteOld)
        delete this;
    return fresh;
}

Question* Arithmetic::ShowEditDialog(wxWindow* parent)
{
    ArithmeticEditDialog dialog(parent, EditDialogParts::kDialogId, _("Edit Numbers"), wxDefaultPosition,
                                wxSize(400, 300),
                                wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxCLIP_CHILDREN);
    dialog.SetFirstNumber(firstNum);
    dialog.SetSecondNumber(secondNum);
    if (dialog.ShowModal() != wxID_OK)
        return this;
    int first, second;
    if (!NumberParser::ParseInt(EditDialogParts::WithoutLeadingBlanks(dialog.GetFirstNumber()), first) ||
        !NumberParser::ParseInt(EditDialogParts::WithoutLeadingBlanks(dialog.GetSecondNumber()), second))
        return this;
    if (operation == OPERATION_DIVISION && !IsDivisionDefined(first, second))
    {
        EditDialogParts::ShowUndefinedDivision(parent, second == 0);
        return this;
    }
    Arithmetic* edited = new Arithmetic(operation, max, min, isRemainder, isNegative);
    edited->firstNum = first;
    edited->secondNum = second;
    edited->FitWidth();
    return edited;
}
