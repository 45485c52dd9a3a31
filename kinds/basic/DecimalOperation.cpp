#include "kinds/basic/DecimalOperation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>
#include <wx/textctrl.h>

#include "kinds/basic/DecimalOperationEditDialog.h"
#include "kinds/basic/EditDialogParts.h"
#include "model/NumberParser.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/TypedNumber.h"

wxIMPLEMENT_CLASS(DecimalOperation, OperationQuestion);

namespace
{
constexpr int kWidth = 160;
// Sums, differences and products show at least this many places, quotients exactly this many.
constexpr int kAnswerPlaces = 4;

int DigitCount(int value)
{
    return static_cast<int>(wxString::Format("%d", value).length());
}

std::int64_t PowerOfTen(int places)
{
    std::int64_t p = 1;
    for (int i = 0; i < places; ++i)
        p *= 10;
    return p;
}

// The value as it reads when printed with the given places.
double Shown(double value, int places)
{
    double shown = 0.0;
    NumberParser::ParseDecimal(NumberParser::FormatFixed(value, places), shown);
    return shown + 0.0; // no "-0.00"
}

bool IsUsableOperand(double value)
{
    return std::isfinite(value) && std::fabs(value) <= DecimalOperation::kLargestOperand;
}

// The fewest places (up to the most the program shows) that print the value exactly; none for
// a value the program does not compute with.
int ExactPlaces(double value)
{
    if (!IsUsableOperand(value))
        return 0;
    std::int64_t scaled = std::llround(value * static_cast<double>(PowerOfTen(DecimalOperation::kMostPlaces)));
    int places = DecimalOperation::kMostPlaces;
    while (places > 0 && scaled % 10 == 0)
    {
        scaled /= 10;
        --places;
    }
    return places;
}

// How many decimal places a typed number has: the digits after its point (trailing zeros apart),
// moved by its exponent. The text is one NumberParser took.
long long TypedPlaces(const wxString& text)
{
    const std::string s = text.ToStdString();
    const size_t e = s.find_first_of("eE");
    std::string mantissa = s.substr(0, e);
    const size_t point = mantissa.find('.');
    if (point != std::string::npos)
        mantissa.erase(mantissa.find_last_not_of('0') + 1);
    long long places = point == std::string::npos ? 0 : static_cast<long long>(mantissa.size() - point - 1);
    if (e != std::string::npos)
    {
        const std::string power = s.substr(e + 1);
        const bool negative = !power.empty() && power[0] == '-';
        long long shift = 0;
        for (char c : power)
            if (c >= '0' && c <= '9')
                shift = std::min(shift * 10 + (c - '0'), 1000000LL);
        places += negative ? shift : -shift;
    }
    return std::max(places, 0LL);
}

// A typed operand: a number (an exponent allowed, blanks leading) that the worksheet can show as
// typed and compute with. "" when taken, else the rule, naming the number by name: one message
// for every way of breaking it, so what it says always agrees with what is taken.
wxString ReadOperand(const wxString& text, const wxString& name, double& value)
{
    const wxString typed = TypedNumber::WithoutLeadingBlanks(text);
    double read = 0.0;
    const NumberParser::Reading reading = NumberParser::ReadDecimal(typed, read, NumberParser::Exponent::Allowed);
    if (reading == NumberParser::Reading::Number && TypedPlaces(typed) <= DecimalOperation::kMostPlaces &&
        IsUsableOperand(read))
    {
        value = read;
        return wxString();
    }
    const wxString largest = NumberParser::FormatFixed(DecimalOperation::kLargestOperand, 0);
    return wxString::Format("The %s must be a decimal number from -%s to %s with at most %d decimal places, "
                            "such as 2.5, -0.75 or 1e3 (which is 1000), with nothing after it.",
                            name, largest, largest, DecimalOperation::kMostPlaces);
}

// The shown value as an integer count of 10^-places.
std::int64_t Scaled(double value, int places)
{
    return std::llround(Shown(value, places) * static_cast<double>(PowerOfTen(places)));
}

// An exact decimal m × 10^-places, written with at least kAnswerPlaces places and no more
// than it needs beyond them; zero is "0".
wxString FormatScaled(__int128 m, int places)
{
    if (m == 0)
        return "0";
    while (places > kAnswerPlaces && m % 10 == 0)
    {
        m /= 10;
        --places;
    }
    for (; places < kAnswerPlaces; ++places)
        m *= 10;
    const bool negative = m < 0;
    unsigned __int128 magnitude = negative ? -static_cast<unsigned __int128>(m) : m;
    std::string digits;
    while (magnitude > 0)
    {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    }
    if (digits.size() < static_cast<size_t>(places) + 1)
        digits.insert(0, static_cast<size_t>(places) + 1 - digits.size(), '0');
    if (places > 0)
        digits.insert(digits.size() - static_cast<size_t>(places), 1, '.');
    return wxString(negative ? "-" + digits : digits);
}

}

DecimalOperation::DecimalOperation(const DecimalOperationOptions& options)
    : OperationQuestion(QT_DECIMAL, kWidth, options.operation, options.max, options.min),
      minMantissa(options.minMantissa), maxMantissa(options.maxMantissa)
{
    GenerateNumbers();
    FitWidth();
}

DecimalOperation::DecimalOperation()
    : OperationQuestion(QT_DECIMAL, kWidth, OPERATION_ADDITION, kDefaultMax, kDefaultMin)
{
}

DecimalOperation::DecimalOperation(DecimalOperation* other)
    : OperationQuestion(QT_DECIMAL, kWidth, other->operation, other->max, other->min),
      firstNum(other->firstNum), secondNum(other->secondNum)
{
    questionNumber = other->questionNumber;
}

DecimalOperationOptions DecimalOperation::GetOptions() const
{
    return DecimalOperationOptions().Operation(operation).Min(min).Max(max).MinMantissa(minMantissa)
        .MaxMantissa(maxMantissa);
}

OperationQuestion* DecimalOperation::Generate() const
{
    return new DecimalOperation(GetOptions());
}

void DecimalOperation::KeepOperandsOf(const OperationQuestion& other)
{
    const DecimalOperation& kept = static_cast<const DecimalOperation&>(other);
    firstNum = kept.firstNum;
    secondNum = kept.secondNum;
    precisionFlag = kept.precisionFlag;
}

void DecimalOperation::FitWidth()
{
    FitAnswer(kWidth, AnswerLeft(), static_cast<int>(GetAnswerText().length()));
    // A long first operand's rule, in the printed font.
    GrowToDrawing();
}

int DecimalOperation::AnswerLeft() const
{
    // Placed as though the answer had the operands' places, so its whole part stands under
    // theirs.
    const int firstLength = static_cast<int>(GetFirstText().length());
    const int answerLength = static_cast<int>(NumberParser::FormatFixed(ComputeAnswer(), Places()).length());
    if (operation == OPERATION_DIVISION)
        return DivisionAnswerLeft(firstLength, answerLength, static_cast<int>(GetSecondText().length()));
    return StackedAnswerLeft(firstLength, answerLength);
}

void DecimalOperation::GenerateNumbers()
{
    const double denominator = maxMantissa;
    const int whole = min + Roll(max - min) + 1;
    const int numerator = minMantissa + Roll(maxMantissa - minMantissa) + 1;
    const double answer = whole + numerator / denominator;
    int places = 0;
    switch (operation)
    {
    case OPERATION_ADDITION:
        firstWhole = Roll(whole - 1) + 1;
        firstNumerator = Roll(numerator - 1) + 1;
        firstNum = firstWhole + firstNumerator / denominator;
        secondNum = answer - firstNum;
        places = std::max(DigitCount(numerator), DigitCount(firstNumerator));
        break;
    case OPERATION_SUBTRACTION:
        firstWhole = Roll(max) + whole + 1;
        firstNumerator = Roll(maxMantissa - 2) + numerator + 1;
        firstNum = firstWhole + firstNumerator / denominator;
        secondNum = firstNum - answer;
        places = std::max(DigitCount(numerator), DigitCount(firstNumerator));
        break;
    case OPERATION_MULTIPLICATION:
        firstWhole = Roll(max) + 1;
        firstNumerator = Roll(maxMantissa - 2) + 1;
        firstNum = firstWhole + firstNumerator / denominator;
        secondWhole = Roll(max) + 1;
        secondNumerator = Roll(maxMantissa - 2) + 1;
        secondNum = secondWhole + secondNumerator / denominator;
        places = std::max(DigitCount(firstNumerator), DigitCount(secondNumerator));
        break;
    case OPERATION_DIVISION:
        // The divisor is drawn first, with a whole part below the largest.
        secondWhole = Roll(max - 1) + 1;
        secondNumerator = Roll(maxMantissa - 2) + 1;
        secondNum = secondWhole + secondNumerator / denominator;
        firstWhole = Roll(max) + 1;
        firstNumerator = Roll(maxMantissa - 2) + 1;
        firstNum = firstWhole + firstNumerator / denominator;
        places = std::max(DigitCount(firstNumerator), DigitCount(secondNumerator));
        break;
    default:
        break;
    }
    if (secondNum > firstNum)
        std::swap(firstNum, secondNum);
    precisionFlag = FlagOfPlaces(places);
    // The flag may show fewer places than an operand has (3.05 with one place): the operand
    // takes the value it is shown with, so the answer is right for the question as printed.
    firstNum = Shown(firstNum, Places());
    secondNum = Shown(secondNum, SecondPlaces());
}

int DecimalOperation::PlacesOfFlag(const wxString& flag)
{
    if (flag.length() != 4 || !flag.StartsWith("%.") || flag[3] != 'f')
        return -1;
    const wxUniChar digit = flag[2];
    if (digit < '0' || digit > '0' + kMostPlaces)
        return -1;
    return static_cast<int>(digit.GetValue() - '0');
}

wxString DecimalOperation::FlagOfPlaces(int places)
{
    return wxString::Format("%%.%df", places);
}

int DecimalOperation::Places() const
{
    const int places = PlacesOfFlag(precisionFlag);
    if (places >= 0)
        return places;
    // A flag this program never writes (a record from elsewhere, or a question never generated)
    // is kept as stored but says nothing: the operands show every place they have.
    return std::max(ExactPlaces(firstNum), ExactPlaces(secondNum));
}

int DecimalOperation::DivisorPlaces() const
{
    // Derived from the stored values alone, so a division read back from a file shows its
    // divisor as it was generated: every place it has, and no fewer than the flag.
    return std::max(Places(), ExactPlaces(secondNum));
}

int DecimalOperation::SecondPlaces() const
{
    return operation == OPERATION_DIVISION ? DivisorPlaces() : Places();
}

wxString DecimalOperation::GetFirstText() const
{
    return NumberParser::FormatFixed(firstNum, Places());
}

wxString DecimalOperation::GetSecondText() const
{
    return NumberParser::FormatFixed(secondNum, SecondPlaces());
}

bool DecimalOperation::HasAnswer() const
{
    if (!IsUsableOperand(firstNum) || !IsUsableOperand(secondNum))
        return false;
    return operation != OPERATION_DIVISION || Shown(secondNum, SecondPlaces()) != 0.0;
}

double DecimalOperation::ComputeAnswer() const
{
    if (!HasAnswer())
        return 0.0;
    const double a = Shown(firstNum, Places());
    const double b = Shown(secondNum, SecondPlaces());
    switch (operation)
    {
    case OPERATION_ADDITION:
        return a + b;
    case OPERATION_SUBTRACTION:
        return a - b;
    case OPERATION_MULTIPLICATION:
        return a * b;
    case OPERATION_DIVISION:
        return b != 0.0 ? a / b : 0.0;
    default:
        return 0.0;
    }
}

wxString DecimalOperation::GetAnswerText() const
{
    if (IsKnownOperation() && !HasAnswer())
        return wxString();
    const int p1 = Places();
    const int p2 = SecondPlaces();
    // Sums, differences and products are exact decimals: worked in integers, they show every
    // place they have, where doubles would round the last one.
    const int common = std::max(p1, p2);
    const std::int64_t a = Scaled(firstNum, common);
    const std::int64_t b = Scaled(secondNum, common);
    switch (operation)
    {
    case OPERATION_ADDITION:
        return FormatScaled(static_cast<__int128>(a) + b, common);
    case OPERATION_SUBTRACTION:
        return FormatScaled(static_cast<__int128>(a) - b, common);
    case OPERATION_MULTIPLICATION:
        return FormatScaled(static_cast<__int128>(Scaled(firstNum, p1)) * Scaled(secondNum, p2), p1 + p2);
    case OPERATION_DIVISION:
    {
        const wxString text = NumberParser::FormatFixed(ComputeAnswer(), kAnswerPlaces);
        double value = 0.0;
        NumberParser::ParseDecimal(text, value);
        return value == 0.0 ? wxString("0") : text;
    }
    default:
        return "0";
    }
}

void DecimalOperation::Draw(wxDC& dc, double scale, int px, int py)
{
    dc.SetTextForeground(*wxBLACK);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    DrawQuestionNumber(dc, scale, px, py);
    if (operation == OPERATION_DIVISION)
        DrawLongDivision(dc, px, py);
    else
        DrawStacked(dc, px, py);
}

void DecimalOperation::DrawStacked(wxDC& dc, int px, int py)
{
    const wxString first = GetFirstText();
    const wxString second = GetSecondText();
    const int firstLength = static_cast<int>(first.length());
    const int k = firstLength - static_cast<int>(second.length());
    const int s = SignShift(k);

    dc.DrawText(first, px + 60, py + 20);
    DrawSign(dc, operation, px + 35 + s, py);
    dc.DrawText(second, px + 9 * k + 60, py + 40);
    DrawRule(dc, px + 25 + s, px, py, first);

    const wxString answer = showAnswer ? GetAnswerText() : wxString();
    if (!answer.empty())
        DrawAnswer(dc, answer, px + AnswerLeft(), py + 65);
}

void DecimalOperation::DrawLongDivision(wxDC& dc, int px, int py)
{
    const wxString first = GetFirstText();
    const wxString divisor = GetSecondText();
    const int firstLength = static_cast<int>(first.length());
    const int m = static_cast<int>(divisor.length());

    DrawDivisionFrame(dc, px, py, first, firstLength, divisor, m, px + 8 * m + 35);

    const wxString answer = showAnswer ? GetAnswerText() : wxString();
    if (!answer.empty())
        DrawAnswer(dc, answer, px + AnswerLeft(), py + 20);
}

bool DecimalOperation::Save(RecordWriter& file)
{
    SaveBase(file);
    file.WriteDouble(firstNum);
    file.WriteDouble(secondNum);
    file.WriteInt32(operation);
    file.WriteText(precisionFlag);
    return true;
}

bool DecimalOperation::Read(RecordReader& file)
{
    double first, second;
    std::int32_t op;
    wxString flag;
    if (!ReadBase(file) || !file.ReadDouble(first) || !file.ReadDouble(second) || !file.ReadInt32(op) ||
        !file.ReadText(flag))
        return false;
    // Whatever the values, they are kept as stored: the flag only ever says how many places to
    // print (it is never used as a format), and operands without an answer draw none.
    firstNum = first;
    secondNum = second;
    operation = op;
    precisionFlag = flag;
    return true;
}

Question* DecimalOperation::ShowEditDialog(wxWindow* parent)
{
    DecimalOperationEditDialog dialog(parent, EditDialogParts::kDialogId, _("Edit Numbers"), wxDefaultPosition,
                                      wxSize(400, 300),
                                      wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
    // The fields show the operands exactly as drawn, the divisor with its own places.
    dialog.SetPrecisionFlag(FlagOfPlaces(Places()));
    dialog.SetFirstNumber(firstNum);
    dialog.SetPrecisionFlag(FlagOfPlaces(SecondPlaces()));
    dialog.SetSecondNumber(secondNum);
    double first = 0.0, second = 0.0;
    dialog.SetCheck([&]() -> FieldRefusal {
        const wxString names[2] = {"first number", "second number"};
        double* values[2] = {&first, &second};
        for (int i = 0; i < 2; ++i)
            if (const wxString refusal = ReadOperand(dialog.GetField(i)->GetValue(), names[i], *values[i]);
                !refusal.empty())
                return {refusal, dialog.GetField(i)};
        if (operation == OPERATION_DIVISION && second == 0.0)
            return {"The second number cannot be 0: a number cannot be divided by 0.", dialog.GetField(1)};
        return {};
    });
    if (!dialog.Confirmed())
        return this;
    if (!dialog.IsChanged())
        return ConfirmedUnchanged();
    DecimalOperation* edited = new DecimalOperation(GetOptions());
    // The new flag shows every place typed, so what was typed is what is drawn and computed.
    const int places = std::max({edited->Places(), ExactPlaces(first), ExactPlaces(second)});
    edited->precisionFlag = FlagOfPlaces(places);
    edited->firstNum = Shown(first, places);
    edited->secondNum = Shown(second, places);
    edited->FitWidth();
    return edited;
}
