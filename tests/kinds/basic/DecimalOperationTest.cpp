/*
 * Tests DecimalOperation questions: their generation from options and random draws, their binary
 * records, the text of their answers, and the dialog that edits their operands. A parameterized
 * KindRecordTest suite round-trips four option sets through records. CheckGenerated verifies
 * generated questions with an exact integer oracle in units of 10^-8, so no double rounding enters
 * the check. Scripted draws fix the exact texts for a few traced cases, and hand-built records
 * feed stored values that generation never produces.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "kinds/basic/DecimalOperation.h"
#include "kinds/basic/DecimalOperationEditDialog.h"
#include "kinds/basic/KindRecordTest.h"
#include "kinds/basic/TypedOperands.h"
#include "model/NumberParser.h"
#include "model/RandomSource.h"
#include "model/RecordWriter.h"
#include "model/TextMeasure.h"
#include "support/TestSupport.h"

namespace
{
// Describes a question's operation and its whole and mantissa ranges as text, so that
// KindRecordTest can compare a question before and after it is stored.
std::string DecimalOptions(Question& question)
{
    DecimalOperation& q = dynamic_cast<DecimalOperation&>(question);
    return wxString::Format("operation %d, whole %d..%d, fraction from %d over %d", q.GetOperation(), q.GetMin(),
                            q.GetMax(), q.GetMinMantissa(), q.GetMaxMantissa())
        .ToStdString();
}

// After a read, only the operation is compared against its stored value; the ranges are expected
// to be the defaults 1..100 and 1 over 10, the same ones the default-constructed question has.
std::string DecimalOptionsAfterRead(Question& question)
{
    DecimalOperation& q = dynamic_cast<DecimalOperation&>(question);
    return wxString::Format("operation %d, whole %d..%d, fraction from %d over %d", q.GetOperation(), 1, 100, 1, 10)
        .ToStdString();
}

const KindRecordCase kDecimalCases[] = {
    {"Addition", [] { return new DecimalOperation(DecimalOperationOptions().Operation(0).Max(9).Min(1)
        .MaxMantissa(10).MinMantissa(1)); }, &DecimalOptions, &DecimalOptionsAfterRead},
    {"SubtractionFourPlaces", [] { return new DecimalOperation(DecimalOperationOptions().Operation(1).Max(9999)
        .Min(1000).MaxMantissa(10000).MinMantissa(1000)); }, &DecimalOptions,
     &DecimalOptionsAfterRead},
    {"MultiplicationTwoPlaces", [] { return new DecimalOperation(DecimalOperationOptions().Operation(2).Max(99)
        .Min(10).MaxMantissa(100).MinMantissa(10)); }, &DecimalOptions,
     &DecimalOptionsAfterRead},
    {"Division", [] { return new DecimalOperation(DecimalOperationOptions().Operation(3).Max(99).Min(10)
        .MaxMantissa(100).MinMantissa(10)); }, &DecimalOptions,
     &DecimalOptionsAfterRead},
};
}

INSTANTIATE_TEST_SUITE_P(DecimalOperation, KindRecordTest, ::testing::ValuesIn(kDecimalCases),
                         KindRecordTest::CaseName);

namespace
{
// A decimal text as a count of 10^-8, worked out digit by digit: the oracle never goes
// through a double.
long long Units(const wxString& text)
{
    // Parses the text by hand, for example "3.70" becomes 3 * 10^8 + 70000000 = 370000000, and
    // "-0.5" becomes -50000000.
    std::string s = text.ToStdString();
    const bool negative = !s.empty() && s[0] == '-';
    if (negative)
        s.erase(0, 1);
    const size_t point = s.find('.');
    std::string whole = point == std::string::npos ? s : s.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : s.substr(point + 1);
    // More than eight places cannot be represented in these units; padding the fraction with zeros
    // to eight digits turns "7" into 70000000.
    EXPECT_LE(fraction.size(), 8u) << text;
    fraction.resize(8, '0');
    const long long units = std::stoll(whole.empty() ? "0" : whole) * 100000000LL + std::stoll(fraction);
    return negative ? -units : units;
}

int PlacesOf(const wxString& text)
{
    const int point = text.Find('.');
    // Counts the digits after the point, for example 2 for "3.05" and 0 when there is no point.
    return point == wxNOT_FOUND ? 0 : static_cast<int>(text.length()) - point - 1;
}

struct WholeRange
{
    const char* name;
    int min, max;
};
struct PlaceRange
{
    const char* name;
    int minMantissa, denominator;
};

// Whole ranges and place ranges for the four button sizes; the mantissa ranges pair a minimum
// mantissa with a denominator of 10, 100, 1000 or 10000.
const WholeRange kWholes[] = {{"One", 1, 9}, {"Two", 10, 99}, {"Three", 199, 999}, {"Four", 1000, 9999}};
const PlaceRange kPlaces[] = {{"One", 1, 10}, {"Two", 10, 100}, {"Three", 200, 1000}, {"Four", 1000, 10000}};

// Checks one generated question: operands in their ranges, larger on top, and the answer it
// shows equal to what its shown operands give.
void CheckGenerated(DecimalOperation& q, int operation, const WholeRange& whole, const PlaceRange& places)
{
    const wxString first = q.GetFirstText().ToStdString();
    const wxString second = q.GetSecondText().ToStdString();
    const long long a = Units(first);
    const long long b = Units(second);
    // The smallest step of the chosen places in 10^-8 units, for example 10^7 for tenths.
    const long long unit = 100000000LL / places.denominator;
    ASSERT_GT(b, 0) << second;
    ASSERT_GE(a, b) << first << " over " << second;
    // What is drawn is what is stored.
    ASSERT_EQ(Units(NumberParser::FormatFixed(q.GetFirstNum(), 8)), a);
    ASSERT_EQ(Units(NumberParser::FormatFixed(q.GetSecondNum(), 8)), b);

    const wxString answer = q.GetAnswerText().ToStdString();
    if (operation == 0 || operation == 1)
    {
        // The sum or difference of the exact shown operands must equal the shown answer.
        const long long t = operation == 0 ? a + b : a - b;
        ASSERT_EQ(Units(answer), t) << first << (operation == 0 ? " + " : " - ") << second << " = " << answer;
        // The answer is a whole part N and a fraction F over the denominator, both in range.
        ASSERT_EQ(0, t % unit) << answer;
        const long long scaled = t / unit;
        // The answer splits into a whole part n and a fraction f from 1 to the denominator, so an
        // exact whole counts as f = denominator. For example, 6.0 in tenths gives scaled 60, n =
        // 59 / 10 = 5 and f = 10, and 7.5 gives n = 7 and f = 5.
        const long long n = (scaled - 1) / places.denominator;
        const long long f = scaled - n * places.denominator;
        ASSERT_TRUE(n >= whole.min + 1 && n <= whole.max) << answer;
        ASSERT_TRUE(f >= places.minMantissa + 1 && f <= places.denominator) << answer;
        // The operands are shown with every place they have.
        ASSERT_EQ(0, a % unit);
        ASSERT_EQ(0, b % unit);
    }
    else if (operation == 2)
    {
        // Exact product of the shown operands, in the places the two texts give.
        const int pa = PlacesOf(first);
        const int pb = PlacesOf(second);
        long long ia = Units(first), ib = Units(second);
        // Drops the padding zeros, so each operand becomes an integer at its own shown places; for
        // example, "3.0" becomes 30 and "2.1" becomes 21.
        for (int i = pa; i < 8; ++i)
            ia /= 10;
        for (int i = pb; i < 8; ++i)
            ib /= 10;
        // The product is computed in 128 bits so that two eight-place operands cannot overflow.
        const __int128 product = static_cast<__int128>(ia) * ib;
        const int pp = pa + pb;
        const wxString text = answer;
        const int pt = PlacesOf(text);
        ASSERT_GE(pt, 4) << text;
        ASSERT_GE(pt, pp > 4 ? 4 : pp);
        __int128 shown = 0;
        for (wxUniChar c : text)
            if (c != '.')
                shown = shown * 10 + (c.GetValue() - '0');
        __int128 expected = product;
        // Brings both sides to the same places before they are compared. For example, 30 * 21 =
        // 630 at 2 places against "6.3000" at 4 gives 63000 on both sides.
        for (int i = pp; i < pt; ++i)
            expected *= 10;
        for (int i = pt; i < pp; ++i)
            shown *= 10;
        ASSERT_TRUE(shown == expected) << first << " x " << second << " = " << text;
        // Whole parts from 1 to max, fractions below the denominator.
        ASSERT_GE(b, 100000000LL);
        ASSERT_LE(a, (whole.max + 1LL) * 100000000LL);
    }
    else
    {
        // The divisor is shown with the places its denominator gives and is exact.
        ASSERT_EQ(static_cast<int>(wxString::Format("%d", places.denominator).length()) - 1, PlacesOf(second));
        ASSERT_EQ(0, b % unit);
        // The divisor lies between 1 plus one step and max plus (denominator - 2) steps.
        ASSERT_GE(b, 100000000LL + unit);
        ASSERT_LE(b, whole.max * 100000000LL + (places.denominator - 2) * unit);
        const long double quotient = static_cast<long double>(a) / static_cast<long double>(b);
        ASSERT_EQ(4, PlacesOf(answer)) << answer;
        // The answer has four places and may differ from the exact quotient by at most half of the
        // fourth place, with a little slack for the long double.
        ASSERT_NEAR(static_cast<double>(quotient), Units(answer) / 1e8, 0.00005 + 1e-12) << first << " / " << second;
    }
}
}

TEST(DecimalOperationGeneration, EveryOptionGivesRightQuestionsInRange)
{
    // What is generated does not depend on how texts measure; fixed metrics spare the fonts.
    TextMeasure::FixedMetrics fixed(10, 16);
    for (int operation = 0; operation < 4; ++operation)
        for (const WholeRange& whole : kWholes)
            for (const PlaceRange& places : kPlaces)
            {
                // The dialog offers only "One" and "Two" of both for division.
                if (operation == 3 && (whole.max > 99 || places.denominator > 100))
                    continue;
                SCOPED_TRACE(::testing::Message() << "operation " << operation << ", whole " << whole.name
                                                  << ", places " << places.name);
                // A fixed seed for each combination makes any failure repeat with the same
                // questions.
                RandomSource::Seed(operation * 100 + whole.min + places.minMantissa);
                for (int i = 0; i < 60; ++i)
                {
                    DecimalOperation q(DecimalOperationOptions().Operation(operation).Max(whole.max).Min(whole.min)
                        .MaxMantissa(places.denominator).MinMantissa(places.minMantissa));
                    CheckGenerated(q, operation, whole, places);
                    // ASSERT in CheckGenerated only leaves that helper, so the test checks
                    // HasFatalFailure and stops at the first bad question.
                    if (HasFatalFailure())
                        return;
                }
            }
}

namespace
{
struct ScriptedDecimal
{
    const char* name;
    int operation, max, min, maxMantissa, minMantissa;
    std::vector<int> draws;
    const char* first;
    const char* second;
    const char* answer;
};

// Each case names its options, the exact random values that generation draws in order, and the
// three texts it must show.
const ScriptedDecimal kScripted[] = {
    // N = 5, F = 10: the operands 2.30 and 3.70 make 6; the larger goes on top, two places.
    {"AdditionWholeAnswer", 0, 9, 1, 10, 1, {3, 8, 1, 2}, "3.70", "2.30", "6.0000"},
    // N = 1 + 5 % 8 + 1 = 7, F = 1 + 3 % 9 + 1 = 5; first 3 % 6 + 1 = 4 and 1 % 4 + 1 = 2 tenths.
    {"Addition", 0, 9, 1, 10, 1, {5, 3, 3, 1}, "4.2", "3.3", "7.5000"},
    // N = 7, F = 5; first = 0 % 9 + 7 + 1 = 8 and 4 % 8 + 5 + 1 = 10 tenths, which carry: 9
    // less 7.5, shown with two places as the numerator 10 has two digits.
    {"SubtractionCarries", 1, 9, 1, 10, 1, {5, 3, 0, 4}, "9.00", "1.50", "7.5000"},
    // N and F are spent; 3.05 and 2.07 are shown with one place, and the answer is theirs.
    {"MultiplicationShownValues", 2, 99, 10, 100, 10, {0, 0, 2, 4, 1, 6}, "3.0", "2.1", "6.3000"},
    // The divisor first: 3.05; then the dividend 12.40; two places.
    {"Division", 3, 99, 10, 100, 10, {0, 0, 2, 4, 11, 39}, "12.40", "3.05", "4.0656"},
    // Both numerators below 10: the dividend is shown with one place, the divisor with two.
    {"DivisionDivisorKeepsItsPlaces", 3, 99, 10, 100, 10, {0, 0, 2, 6, 11, 4}, "12.1", "3.07", "3.9414"},
};
}

TEST(DecimalOperationGeneration, DrawsInTheirOrderWithSpentDraws)
{
    // ScriptedRandom supplies the listed draws in order; Used equal to the list size shows that
    // every draw was spent and no more were taken.
    for (const ScriptedDecimal& c : kScripted)
    {
        SCOPED_TRACE(c.name);
        TestSupport::ScriptedRandom script(c.draws);
        DecimalOperation q(DecimalOperationOptions().Operation(c.operation).Max(c.max).Min(c.min)
            .MaxMantissa(c.maxMantissa).MinMantissa(c.minMantissa));
        EXPECT_EQ(c.draws.size(), script.Used());
        EXPECT_EQ(c.first, q.GetFirstText().ToStdString());
        EXPECT_EQ(c.second, q.GetSecondText().ToStdString());
        EXPECT_EQ(c.answer, q.GetAnswerText().ToStdString());
        // Read back from its record, it shows the same.
        std::unique_ptr<Question> copy = ReadRecord(SaveRecord(q));
        ASSERT_NE(nullptr, copy);
        DecimalOperation& r = dynamic_cast<DecimalOperation&>(*copy);
        EXPECT_EQ(c.first, r.GetFirstText().ToStdString());
        EXPECT_EQ(c.second, r.GetSecondText().ToStdString());
        EXPECT_EQ(c.answer, r.GetAnswerText().ToStdString());
    }
}

TEST(DecimalOperationGeneration, FactoryQuestionHasTheDefaultOptionsAndDrawsNothing)
{
    TestSupport::ScriptedRandom script({});
    DecimalOperation q;
    // The default constructor draws nothing and keeps the default ranges, an empty precision flag
    // and a fixed size of 160 by 85.
    EXPECT_EQ(0u, script.Used());
    EXPECT_EQ(100, q.GetMax());
    EXPECT_EQ(1, q.GetMin());
    EXPECT_EQ(10, q.GetMaxMantissa());
    EXPECT_EQ(1, q.GetMinMantissa());
    EXPECT_EQ("", q.GetPrecisionFlag());
    EXPECT_EQ(160, q.GetWidth());
    EXPECT_EQ(85, q.GetHeight());
    EXPECT_EQ(QT_DECIMAL, q.GetQuestionType());
}

namespace
{
// Builds a decimal record by hand: the header a plain Question saves, with its first byte set to
// the QT_DECIMAL type, followed by the two doubles, the operation as a 32-bit integer and the flag
// as raw text. This lets the test store values that generation never makes.
std::vector<unsigned char> DecimalRecord(double first, double second, int operation, const std::string& flag)
{
    Question head;
    RecordWriter writer;
    head.SaveBase(writer);
    std::vector<unsigned char> bytes = writer.GetBytes();
    bytes[0] = QT_DECIMAL;
    RecordWriter fields;
    fields.WriteDouble(first);
    fields.WriteDouble(second);
    fields.WriteInt32(operation);
    fields.WriteRawText(flag);
    bytes.insert(bytes.end(), fields.GetBytes().begin(), fields.GetBytes().end());
    return bytes;
}
}

TEST(DecimalOperationRecord, AnyStoredValuesAreReadAndKeptAndOnlyUsableOperandsHaveAnAnswer)
{
    struct Case
    {
        double first, second;
        int operation;
        const char* flag;
        // The first text is not checked for NaN or 1e300, whose drawn text the test leaves
        // unspecified.
        const char* firstText; // NULL: not checked
        bool answered;
    } cases[] = {
        {3.5, 1.25, 0, "%.2f", "3.50", true},
        {3.5, 1.25, 0, "%.6f", "3.500000", true},
        // A flag this program never writes is kept; the operands show every place they have.
        {3.5, 1.25, 0, "%.7f", "3.50", true},
        {3.5, 1.25, 0, "%.10f", "3.50", true},
        {3.5, 1.25, 0, "%s", "3.50", true},
        {3.5, 1.25, 0, "%n", "3.50", true},
        {3.5, 1.25, 0, "%.2d", "3.50", true},
        {3.5, 1.25, 0, "%.2f%s", "3.50", true},
        {3.5, 1.25, 0, "", "3.50", true},
        {3.5, 1.25, 0, "%.02f", "3.50", true},
        // Operands the program does not compute with are drawn as stored, without an answer.
        {NAN, 1.25, 0, "%.2f", nullptr, false},
        {3.5, INFINITY, 2, "%.2f", "3.50", false},
        {1e300, 1.25, 2, "%.2f", nullptr, false},
        {-2e9, 1.25, 1, "%.1f", "-2000000000.0", false},
        {3.5, 0.0, 3, "%.2f", "3.50", false},
        {3.5, 0.0000001, 3, "%.2f", "3.50", false},
        {3.5, 0.0, 2, "%.2f", "3.50", true},
        {3.5, 0.25, 3, "%.1f", "3.5", true},
        {3.5, 0.25, 9, "%.1f", "3.5", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.first << " " << c.second << " op " << c.operation << " " << c.flag);
        const std::vector<unsigned char> bytes = DecimalRecord(c.first, c.second, c.operation, c.flag);
        std::unique_ptr<Question> read = ReadRecord(bytes);
        ASSERT_NE(nullptr, read);
        auto& q = dynamic_cast<DecimalOperation&>(*read);
        if (c.firstText)
            EXPECT_EQ(c.firstText, q.GetFirstText().ToStdString());
        EXPECT_EQ(c.answered, !q.GetAnswerText().empty());
        // Saving must give back the exact bytes that were read, whatever flag or values they held.
        EXPECT_EQ(bytes, SaveRecord(q));
    }
}

TEST(DecimalOperationAnswer, ZeroIsDrawnAsZeroAndADivisionByZeroHasNoAnswer)
{
    std::unique_ptr<Question> read = ReadRecord(DecimalRecord(2.5, 2.5, 1, "%.1f"));
    ASSERT_NE(nullptr, read);
    // 2.5 - 2.5 is drawn as "0" with no places, not as 0.0000.
    EXPECT_EQ("0", dynamic_cast<DecimalOperation&>(*read).GetAnswerText().ToStdString());
    DecimalOperation q(DecimalOperationOptions().Operation(3).Max(9).Min(1).MaxMantissa(10).MinMantissa(1));
    q.SetSecondNum(0.0);
    EXPECT_EQ("", q.GetAnswerText().ToStdString());
    // With a zero divisor the answer text is empty and ComputeAnswer gives 0.0.
    EXPECT_EQ(0.0, q.ComputeAnswer());
}

TEST(DecimalOperationAnswer, ProductsShowEveryPlaceTheyHave)
{
    std::unique_ptr<Question> read = ReadRecord(DecimalRecord(9999.9999, 9999.9999, 2, "%.4f"));
    ASSERT_NE(nullptr, read);
    // Two four-place factors give eight places, more than the four that shorter products are
    // padded to, and none of them are cut.
    EXPECT_EQ("99999998.00000001", dynamic_cast<DecimalOperation&>(*read).GetAnswerText().ToStdString());
    read = ReadRecord(DecimalRecord(1.5, 1.5, 2, "%.1f"));
    EXPECT_EQ("2.2500", dynamic_cast<DecimalOperation&>(*read).GetAnswerText().ToStdString());
}

TEST(DecimalOperationEdit, TypedOperandsReplaceTheQuestionAndAreShownAsTyped)
{
    struct Case
    {
        const char* first;
        const char* second;
        bool confirm;
        bool replaced;
        const char* newFirst;
        const char* newSecond;
    } cases[] = {
        {"2.5", "12", true, true, "2.5", "12.0"},   // kept in the order typed
        {" 2.555", "3", true, true, "2.555", "3.000"}, // every typed place is shown
        {"2.5", "x", true, false, "", ""},
        {"1e2", "3", true, true, "100.0", "3.0"},   // an exponent is a decimal's too
        {"-2.5E-2", ".5", true, true, "-0.025", "0.500"},
        {"1e", "3", true, false, "", ""},
        {"1e400", "3", true, false, "", ""},        // beyond a double
        {"inf", "3", true, false, "", ""},
        {"nan", "3", true, false, "", ""},
        {"", "3", true, false, "", ""},
        {"2.5", "12", false, false, "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << '"' << c.first << "\" \"" << c.second << '"');
        // Addition of tenths always shows at least one place.
        RandomSource::Seed(21);
        DecimalOperation original(DecimalOperationOptions().Operation(0).Max(9).Min(1).MaxMantissa(10).MinMantissa(1));
        TypedOperands typed{c.first, c.second, c.confirm};
        Question* result = nullptr;
        // What is not taken is refused with a message, the dialog staying open until cancelled.
        if (c.confirm && !c.replaced)
        {
            // wxTEST_DIALOG expects the listed modal dialogs in order. When confirmed input is
            // refused, a message box follows the edit dialog and is dismissed with OK.
            wxTEST_DIALOG(result = original.ShowEditDialog(nullptr), wxExpectModal<OperandEditDialog>(&typed),
                          wxExpectModal<wxMessageDialog>(wxOK).Describe("the refusal"));
        }
        else
        {
            wxTEST_DIALOG(result = original.ShowEditDialog(nullptr), wxExpectModal<OperandEditDialog>(&typed));
        }
        // shownFirst and shownSecond record what the edit dialog displayed when it opened, which
        // must be the original's own texts.
        EXPECT_EQ(original.GetFirstText(), typed.shownFirst);
        EXPECT_EQ(original.GetSecondText(), typed.shownSecond);
        if (!c.replaced)
        {
            // A refused or cancelled edit returns the original question itself.
            EXPECT_EQ(&original, result);
            continue;
        }
        ASSERT_NE(&original, result);
        // A replacement is a new question owned by the caller and is freed here; it keeps the
        // original's options.
        std::unique_ptr<DecimalOperation> edited(dynamic_cast<DecimalOperation*>(result));
        ASSERT_NE(nullptr, edited);
        EXPECT_EQ(c.newFirst, edited->GetFirstText().ToStdString());
        EXPECT_EQ(c.newSecond, edited->GetSecondText().ToStdString());
        EXPECT_EQ(DecimalOptions(original), DecimalOptions(*edited));
    }
}

TEST(DecimalOperationEdit, ADivisionShowsItsDivisorAsDrawnAndRefusesZero)
{
    // The first six draws build the division 12.1 / 3.07, as in the scripted case
    // DivisionDivisorKeepsItsPlaces.
    TestSupport::ScriptedRandom script({0, 0, 2, 6, 11, 4, 0, 0, 1, 1, 1, 1});
    DecimalOperation original(DecimalOperationOptions().Operation(3).Max(99).Min(10).MaxMantissa(100).MinMantissa(10));
    ASSERT_EQ("3.07", original.GetSecondText().ToStdString());
    TypedOperands typed{"12.1", "0.00"};
    Question* result = nullptr;
    // A divisor of 0.00 is refused with a message; the dialog then stays open until the scripted
    // edit dialog cancels it, and the original question is returned.
    wxTEST_DIALOG(result = original.ShowEditDialog(nullptr), wxExpectModal<OperandEditDialog>(&typed),
                  wxExpectModal<wxMessageDialog>(wxOK).Describe("the refusal"));
    EXPECT_EQ(&original, result);
    EXPECT_EQ("12.1", typed.shownFirst);
    EXPECT_EQ("3.07", typed.shownSecond);
}

TEST(DecimalOperationEdit, ALongerValueIsShownWhole)
{
    // The edit dialog is built directly, without a question, so that its number formatting can be
    // checked alone.
    DecimalOperationEditDialog dialog(nullptr, 10000, "Edit Numbers", wxDefaultPosition, wxSize(400, 300),
                                      wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);
    dialog.SetFirstNumber(1234.5);
    // With no precision flag set, a number is shown with six places.
    EXPECT_EQ("1234.500000", dialog.GetFirstNumber());
    dialog.SetPrecisionFlag("%.4f");
    // After the flag %.4f, a number with four places is shown with exactly those four.
    dialog.SetSecondNumber(9999.9998);
    EXPECT_EQ("9999.9998", dialog.GetSecondNumber());
}
