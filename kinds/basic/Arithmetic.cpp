/*
 * Generates, draws, stores and edits one integer arithmetic question. The options constructor
 * draws operands with GenerateNumbers, and FitWidth then sizes the question for them. GetOptions
 * rebuilds the options from the fields, so Generate and the edit dialog make questions of the same
 * kind. Draw sends division to the long-division frame and the other operations to the stacked
 * layout; both place columns 9 pixels apart from DigitCount. ComputeAnswer and ComputeRemainder
 * test each division with IsDivisionDefined, so a division without an answer gives 0 instead of
 * being computed.
 */
#include "kinds/basic/Arithmetic.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>
#include <wx/dc.h>
#include <wx/pen.h>

#include "kinds/basic/ArithmeticEditDialog.h"
#include "kinds/basic/EditDialogParts.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"

wxIMPLEMENT_CLASS(Arithmetic, OperationQuestion);

namespace
{
// kWidth is where generated and edited questions start before FitWidth; the empty and copied
// questions keep kFactoryWidth.
constexpr int kWidth = 135;
constexpr int kFactoryWidth = 140;
// The least room between the operation sign and a negative second operand's minus line.
constexpr int kSignClearance = 4;
// Multiplication answers above two digits take one factor from at most this.
constexpr int kLargestSmallFactor = 70;

// Formatting through long long keeps every digit of a 64-bit answer.
wxString Digits(std::int64_t value)
{
    return wxString::Format("%lld", static_cast<long long>(value));
}

// Number of digits of |value|, the column unit of the stacked layout.
int DigitCount(int value)
{
    // The value is widened before llabs, so the smallest int is counted too: -123 gives 3, and
    // INT_MIN gives 10.
    return static_cast<int>(Digits(std::llabs(static_cast<long long>(value))).length());
}
}

Arithmetic::Arithmetic(const ArithmeticOptions& options)
    : OperationQuestion(QT_ARITHMETIC, kWidth, options.operation, options.max, options.min),
      isRemainder(options.remainders), isNegative(options.negatives)
{
    // The numbers come first, because FitWidth measures the operands and the answer they give.
    GenerateNumbers();
    FitWidth();
}

Arithmetic::Arithmetic() : OperationQuestion(QT_ARITHMETIC, kFactoryWidth, OPERATION_ADDITION, kDefaultMax, kDefaultMin)
{
}

Arithmetic::Arithmetic(Arithmetic* other)
    : OperationQuestion(QT_ARITHMETIC, kFactoryWidth, other->operation, other->max, other->min),
      firstNum(other->firstNum), secondNum(other->secondNum), isRemainder(other->isRemainder)
{
    questionNumber = other->questionNumber;
}

ArithmeticOptions Arithmetic::GetOptions() const
{
    return ArithmeticOptions().Operation(operation).Min(min).Max(max).Remainders(isRemainder).Negatives(isNegative);
}

OperationQuestion* Arithmetic::Generate() const
{
    return new Arithmetic(GetOptions());
}

void Arithmetic::KeepOperandsOf(const OperationQuestion& other)
{
    // The caller must pass an Arithmetic, because this cast is not checked.
    const Arithmetic& kept = static_cast<const Arithmetic&>(other);
    firstNum = kept.firstNum;
    secondNum = kept.secondNum;
}

void Arithmetic::FitWidth()
{
    // Starting again from kWidth makes the width depend only on the current operands, however
    // often it is refitted.
    width = kWidth;
    // Only a division that has an answer places a quotient beside its frame. The text length
    // counts the remainder part too, so 47 / 5 is fitted for the seven characters of "9   R 2".
    if (operation == OPERATION_DIVISION && IsDivisionDefined(firstNum, secondNum))
        FitAnswer(kWidth, DivisionAnswerLeft(Digits(ComputeAnswer())),
                  static_cast<int>(DivisionAnswerText().length()));
    // A long first operand's rule, a long answer, in the printed font.
    GrowToDrawing();
}

wxString Arithmetic::DivisionAnswerText() const
{
    wxString text = Digits(ComputeAnswer());
    // A zero remainder adds nothing; a negative one, from typed operands, is written with its
    // sign.
    if (const int left = ComputeRemainder())
        text += "   R " + Digits(left);
    return text;
}

int Arithmetic::DivisionAnswerLeft(const wxString& quotient) const
{
    return OperationQuestion::DivisionAnswerLeft(DigitCount(firstNum), static_cast<int>(quotient.length()),
                                                 DigitCount(secondNum));
}

void Arithmetic::GenerateNumbers()
{
    const int span = max - min;
    // The answer; multiplication draws its own below, so this draw is spent for it.
    int answer = min + Roll(span) + 1;
    switch (operation)
    {
    case OPERATION_ADDITION:
        // The first addend is drawn below the answer and the second makes up the rest: answer 5
        // with a draw of 2 gives 3 + 2.
        firstNum = Roll(answer - 1) + 1;
        secondNum = answer - firstNum;
        break;
    case OPERATION_SUBTRACTION:
        // The subtrahend is drawn from max and the answer is added to it: max 8, a draw of 3 and
        // answer 5 give 10 - 5.
        secondNum = Roll(max) + 2;
        firstNum = secondNum + answer;
        break;
    case OPERATION_MULTIPLICATION:
    {
        std::vector<int> factors;
        // Each try collects the divisors of the answer from start down to just above floor,
        // leaving out 1 and the answer itself. It tries again when there are none, as for a prime;
        // 12 gives 6, 4, 3 and 2.
        do
        {
            factors.clear();
            answer = min + Roll(span) + 1;
            int start = answer - 1;
            int floor = 1;
            // Above 99 the factors are searched from 70 down, and unless Roll(3) gives 0 they
            // start at 10: 120 then gives 60, 40, 30, 24, 20, 15, 12 and 10, but not 8, while 101
            // makes the loop draw again.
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
        // The cofactor makes the product exactly the answer: 12 with 4 picked gives 4 × 3.
        secondNum = answer / firstNum;
        break;
    }
    case OPERATION_DIVISION:
        if (isRemainder)
        {
            // The dividend is the divisor times the answer plus a remainder: answer 6, divisor 4
            // and remainder 3 give 27, drawn as 6 R 3.
            const int remainder = Roll(10) + 1;
            secondNum = Roll(max) + 1;
            firstNum = secondNum * answer + remainder;
        }
        else
        {
            // Without remainders the dividend is an exact multiple, so the quotient is the answer.
            secondNum = Roll((min + max) / 2) + 2;
            firstNum = secondNum * answer;
        }
        break;
    default:
        break;
    }
    // The larger number goes on top: factors picked as 3 and 4 are drawn as 4 × 3.
    if (firstNum < secondNum)
        std::swap(firstNum, secondNum);
    // The signs come after the swap, so the top number stays the larger in size. Each operand
    // turns negative on its own draw of 0 from Roll(6).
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

std::int64_t Arithmetic::ComputeAnswer() const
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
        // The division is done in int only after the check, and it truncates toward zero: -7 / 2
        // gives -3.
        return firstNum / secondNum;
    default:
        return 0;
    }
}

int Arithmetic::ComputeRemainder() const
{
    if (operation != OPERATION_DIVISION || !IsDivisionDefined(firstNum, secondNum))
        return 0;
    // C++ gives the remainder the dividend's sign: -7 % 2 is -1.
    return firstNum % secondNum;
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
    // k is how many digits longer the first operand is. Each such digit moves the second operand 9
    // pixels right so that both end in one column: 123 over 45 puts 45 at px + 69. k is negative
    // when the second operand is longer.
    const int firstLength = DigitCount(firstNum);
    const int k = firstLength - DigitCount(secondNum);
    const int s = SignShift(k);

    // A negative operand is drawn as a separate minus line and its digits, which stand 5 pixels
    // after the line's end. Negating in 64 bits keeps INT_MIN printable.
    if (firstNum < 0)
    {
        dc.DrawLine(px + 47, py + 30, px + 55, py + 30);
        dc.DrawText(Digits(-static_cast<std::int64_t>(firstNum)), px + 60, py + 20);
    }
    else
        dc.DrawText(Digits(firstNum), px + 60, py + 20);

    const wxString sign = SignText(operation);
    int signLeft = px + 35 + s;
    int ruleLeft = px + 25 + s;
    const int minusLeft = px + 9 * k + 50;
    // A negative second operand's minus line would touch the sign ("+-123"): the sign and the
    // start of the rule move left until it stands clear.
    if (secondNum < 0 && !sign.empty())
    {
        // With s at 0 and a sign 10 pixels wide, a second operand one digit longer has its minus
        // line at px + 41. The overlap is then 35 + 10 + 4 - 41 = 8, and the sign moves to px +
        // 27.
        const int overlap = signLeft + dc.GetTextExtent(sign).x + kSignClearance - minusLeft;
        if (overlap > 0)
        {
            signLeft -= overlap;
            ruleLeft -= overlap;
        }
    }
    DrawSign(dc, operation, signLeft, py);

    if (secondNum < 0)
    {
        dc.DrawLine(minusLeft, py + 50, minusLeft + 5, py + 50);
        dc.DrawText(Digits(-static_cast<std::int64_t>(secondNum)), px + 9 * k + 60, py + 40);
    }
    else
        dc.DrawText(Digits(secondNum), px + 9 * k + 60, py + 40);

    DrawRule(dc, ruleLeft, px, py, Digits(firstNum));

    if (showAnswer)
    {
        const wxString answer = Digits(ComputeAnswer());
        // The answer is placed from the first operand's digit count and its own length, which
        // counts a minus sign.
        DrawAnswer(dc, answer, px + StackedAnswerLeft(firstLength, static_cast<int>(answer.length())), py + 65);
    }
}

void Arithmetic::DrawLongDivision(wxDC& dc, int px, int py)
{
    const int firstLength = DigitCount(firstNum);
    const int secondLength = DigitCount(secondNum);

    // The last argument moves right 9 pixels for each digit of the divisor: a divisor of 12 gives
    // px + 53.
    DrawDivisionFrame(dc, px, py, Digits(firstNum), firstLength, Digits(secondNum), secondLength,
                      px + 9 * secondLength + 35);

    // A division with no answer (only a stored or typed one could be) shows none.
    if (showAnswer && IsDivisionDefined(firstNum, secondNum))
    {
        const wxString quotient = Digits(ComputeAnswer());
        DrawAnswer(dc, DivisionAnswerText(), px + DivisionAnswerLeft(quotient), py + 20);
    }
}

bool Arithmetic::Save(RecordWriter& file)
{
    // Read takes the values back in this same order: the base record, then first, second and
    // operation.
    SaveBase(file);
    file.WriteInt32(firstNum);
    file.WriteInt32(secondNum);
    file.WriteInt32(operation);
    return true;
}

bool Arithmetic::Read(RecordReader& file)
{
    std::int32_t first, second, op;
    // The fields change only once all three numbers are read, so a short record leaves the
    // operands and the operation as they were.
    if (!ReadBase(file) || !file.ReadInt32(first) || !file.ReadInt32(second) || !file.ReadInt32(op))
        return false;
    // Values are taken as they are: a division without an answer (by 0, or of the smallest
    // integer by -1) is drawn without one.
    firstNum = first;
    secondNum = second;
    operation = op;
    return true;
}

Question* Arithmetic::ShowEditDialog(wxWindow* parent)
{
    ArithmeticEditDialog dialog(parent, EditDialogParts::kDialogId, _("Edit Numbers"), wxDefaultPosition,
                                wxSize(400, 300),
                                wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxCLIP_CHILDREN);
    dialog.SetFirstNumber(firstNum);
    dialog.SetSecondNumber(secondNum);
    int first = 0, second = 0;
    // The check reads both fields into first and second, which it captures by reference, so the
    // values it last accepted are the ones the edited question takes below.
    dialog.SetCheck([&]() -> FieldRefusal {
        if (FieldRefusal refusal = dialog.ReadWhole(0, "first number", INT_MIN, INT_MAX, first))
            return refusal;
        if (FieldRefusal refusal = dialog.ReadWhole(1, "second number", INT_MIN, INT_MAX, second))
            return refusal;
        // Division by 0 is tested first so that it gets its own message; the second test then
        // catches only -2147483648 divided by -1.
        if (operation == OPERATION_DIVISION && second == 0)
            return {"The second number cannot be 0: a number cannot be divided by 0.", dialog.GetField(1)};
        if (operation == OPERATION_DIVISION && !IsDivisionDefined(first, second))
            return {wxString::Format("The answer of %d divided by %d is beyond the whole numbers the program "
                                     "computes with.", first, second),
                    dialog.GetField(1)};
        return {};
    });
    if (!dialog.Confirmed())
        return this;
    if (!dialog.IsChanged())
        return ConfirmedUnchanged();
    // The constructor draws and fits random operands; the typed ones replace them, and FitWidth
    // measures again for them.
    Arithmetic* edited = new Arithmetic(GetOptions());
    edited->firstNum = first;
    edited->secondNum = second;
    edited->FitWidth();
    return edited;
}
