/*
 * Tests the Arithmetic question kind. It covers the record round trip through the shared
 * KindRecordTest cases and generation for each operation and digit range, checked against rules
 * this file computes itself. It also traces scripted random draws one by one, reads odd or
 * out-of-range records, and computes answers at the int extremes. Drawing is checked through red
 * pixel counts and recorded marks, and typed operands through the edit dialog. Questions are built
 * from ArithmeticOptions and given fixed operands through the setters where a test needs exact
 * values.
 */
#include <climits>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "kinds/basic/Arithmetic.h"
#include "kinds/basic/ArithmeticEditDialog.h"
#include "kinds/basic/KindRecordTest.h"
#include "kinds/basic/TypedOperands.h"
#include "model/PageFont.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/TextMeasure.h"
#include "support/RecordingDC.h"
#include "support/TestSupport.h"

namespace
{
// Gives the options as one line, so that a difference before and after a record is read shows up
// as a single readable mismatch.
std::string OptionsText(Question& question)
{
    Arithmetic& q = dynamic_cast<Arithmetic&>(question);
    return wxString::Format("operation %d, answers %d..%d, remainders %d, negatives %d", q.GetOperation(),
                            q.GetMin(), q.GetMax(), q.GetIsRemainder(), q.GetIsNegative())
        .ToStdString();
}

// The record keeps only the operation; the range and flags come back as the defaults.
std::string OptionsTextAfterRead(Question& question)
{
    Arithmetic& q = dynamic_cast<Arithmetic&>(question);
    return wxString::Format("operation %d, answers %d..%d, remainders %d, negatives %d", q.GetOperation(), 1, 100,
                            0, 0)
        .ToStdString();
}

// Each case gives a name, a factory for a fresh question, the text expected before saving and the
// text expected after reading it back.
const KindRecordCase kArithmeticCases[] = {
    {"Addition", [] { return new Arithmetic(ArithmeticOptions().Operation(OPERATION_ADDITION).Min(10).Max(99)); },
     &OptionsText, &OptionsTextAfterRead},
    {"SubtractionNegative",
     [] {
         return new Arithmetic(ArithmeticOptions().Operation(OPERATION_SUBTRACTION).Min(199).Max(999).Negatives(true));
     },
     &OptionsText, &OptionsTextAfterRead},
    {"MultiplicationFive",
     [] {
         return new Arithmetic(
             ArithmeticOptions().Operation(OPERATION_MULTIPLICATION).Min(10000).Max(100000).Negatives(true));
     },
     &OptionsText, &OptionsTextAfterRead},
    {"DivisionExact", [] { return new Arithmetic(ArithmeticOptions().Operation(OPERATION_DIVISION).Min(1).Max(9)); },
     &OptionsText, &OptionsTextAfterRead},
    {"DivisionRemainders",
     [] {
         return new Arithmetic(ArithmeticOptions().Operation(OPERATION_DIVISION).Min(199).Max(999).Remainders(true));
     },
     &OptionsText, &OptionsTextAfterRead},
};
}

INSTANTIATE_TEST_SUITE_P(Arithmetic, KindRecordTest, ::testing::ValuesIn(kArithmeticCases), KindRecordTest::CaseName);

namespace
{
struct DigitRange
{
    const char* name;
    int min;
    int max;
};

// The same ranges the dialog gives for each digit count; three digits start at 199, as the dialog
// test also shows.
const DigitRange kDigits[] = {
    {"One", 1, 9}, {"Two", 10, 99}, {"Three", 199, 999}, {"Four", 1000, 9999}, {"Five", 10000, 100000}};

// What the answer range of a question with these options is: above min, at most max, and no
// further than one draw can reach.
bool AnswerInRange(long long n, int min, int max)
{
    // For two digits the range is 11 to 99. For five digits the cap of min + 32768 = 42768 falls
    // below the maximum of 100000, so that cap is the bound that holds.
    return n >= min + 1 && n <= max && n <= min + 32768LL;
}

// Checks one generated question against the rules, computing everything itself.
void CheckGenerated(Arithmetic& q, int operation, int min, int max, bool remainders, bool negatives)
{
    long long a = q.GetFirstNum();
    long long b = q.GetSecondNum();
    // Signs are checked only where no negative may appear. After that, the rules use magnitudes,
    // so a negated operand still passes the ordering and range checks.
    if (!negatives || operation == 3)
    {
        ASSERT_GE(a, 0);
        ASSERT_GE(b, 0);
    }
    a = std::llabs(a);
    b = std::llabs(b);
    ASSERT_GE(a, b) << "the larger operand goes on top";
    switch (operation)
    {
    case 0:
        // A sum never has a zero addend.
        ASSERT_GE(b, 1);
        ASSERT_TRUE(AnswerInRange(a + b, min, max)) << a << " + " << b;
        break;
    case 1:
        // The subtrahend is never 0 or 1 and is at most one past the maximum.
        ASSERT_GE(b, 2);
        ASSERT_LE(b, max + 1LL);
        ASSERT_TRUE(AnswerInRange(a - b, min, max)) << a << " - " << b;
        break;
    case 2:
    {
        const long long n = a * b;
        ASSERT_TRUE(AnswerInRange(n, min, max)) << a << " x " << b;
        // A small product must not use 1 as a factor. Its smaller factor lies strictly between 1
        // and the product, so the product is composite. A larger product needs a factor from 2 to
        // 70: 201 = 67 x 3 passes on the 3.
        if (n <= 99)
            ASSERT_TRUE(b >= 2 && b < n) << a << " x " << b;
        else
            ASSERT_TRUE((a >= 2 && a <= 70) || (b >= 2 && b <= 70)) << a << " x " << b;
        break;
    }
    case 3:
        // Only the operands are kept, so the test searches for a remainder the generator could
        // have drawn. For 157 over 3, a drawn remainder of 1 leaves 156 / 3 = 52, which lies in 11
        // to 99.
        if (remainders)
        {
            ASSERT_TRUE(b >= 1 && b <= max);
            // The question keeps its operands only: some remainder the generator may draw (1 to
            // 10) over a quotient in range gives the dividend.
            bool drawnFits = false;
            for (long long drawn = 1; drawn <= 10 && !drawnFits; ++drawn)
                drawnFits = (a - drawn) % b == 0 && AnswerInRange((a - drawn) / b, min, max);
            ASSERT_TRUE(drawnFits) << a << " / " << b;
        }
        else
        {
            ASSERT_EQ(0, q.ComputeRemainder());
            // For two digits, the divisor may run from 2 up to (10 + 99) / 2 + 1 = 55.
            ASSERT_TRUE(b >= 2 && b <= (min + max) / 2 + 1) << b;
            ASSERT_EQ(0, a % b) << a << " / " << b;
            ASSERT_TRUE(AnswerInRange(a / b, min, max)) << a << " / " << b;
        }
        break;
    }
    // The answer the question shows is the one the operands give.
    const long long first = q.GetFirstNum();
    const long long second = q.GetSecondNum();
    // The operands keep their signs here and follow the operation order 0 to 3. The asserts above
    // have already made the divisor at least 1.
    const long long expected[] = {first + second, first - second, first * second, first / second};
    ASSERT_EQ(expected[operation], q.ComputeAnswer());
    if (operation == 3)
        ASSERT_EQ(first % second, q.ComputeRemainder());
}
}

// Every operation with every digit count, with and without negatives and remainders.
TEST(ArithmeticGeneration, EveryOptionGivesRightQuestionsInRange)
{
    // What is generated does not depend on how texts measure; fixed metrics spare the fonts.
    TextMeasure::FixedMetrics fixed(10, 16);
    for (int operation = 0; operation < 4; ++operation)
        for (const DigitRange& digits : kDigits)
            for (bool remainders : {false, true})
                for (bool negatives : {false, true})
                {
                    // The dialog never offers "Four" or "Five" for division.
                    if (operation == 3 && digits.max > 999)
                        continue;
                    SCOPED_TRACE(::testing::Message() << "operation " << operation << ", " << digits.name
                                                      << ", remainders " << remainders << ", negatives "
                                                      << negatives);
                    // Each combination gets its own seed. For example, multiplication with three
                    // digits, remainders and negatives gives 2000 + 199 + 7 + 3 = 2209.
                    RandomSource::Seed(operation * 1000 + digits.min + remainders * 7 + negatives * 3);
                    bool sawNegative = false;
                    for (int i = 0; i < 120; ++i)
                    {
                        Arithmetic q(ArithmeticOptions().Operation(operation).Min(digits.min).Max(digits.max)
                                         .Remainders(remainders).Negatives(negatives));
                        CheckGenerated(q, operation, digits.min, digits.max, remainders, negatives);
                        sawNegative = sawNegative || q.GetFirstNum() < 0 || q.GetSecondNum() < 0;
                        // ASSERTs inside CheckGenerated end only that call, so the loop stops here
                        // at the first fatal failure instead of repeating it 120 times.
                        if (HasFatalFailure())
                            return;
                    }
                    // Across 120 questions, negatives must appear when they are asked for and
                    // never appear otherwise. Division never has them.
                    EXPECT_EQ(negatives && operation != 3, sawNegative);
                }
}

// One-digit answers run from 2 to 9. A product up to 99 must have a factor strictly between 1 and
// itself, so the primes 2, 3, 5 and 7 drop out, leaving 4, 6, 8 and 9.
TEST(ArithmeticGeneration, OneDigitMultiplicationShowsOnlyTheProductsFourSixEightNine)
{
    RandomSource::Seed(3);
    std::set<long long> products;
    for (int i = 0; i < 500; ++i)
    {
        Arithmetic q(ArithmeticOptions().Operation(OPERATION_MULTIPLICATION).Min(1).Max(9));
        products.insert(q.ComputeAnswer());
    }
    EXPECT_EQ((std::set<long long>{4, 6, 8, 9}), products);
}

namespace
{
// In the initializers, max comes before min.
struct ScriptedCase
{
    const char* name;
    int operation, max, min;
    bool remainders, negatives;
    std::vector<int> draws;
    int first, second, remainder;
};

// Each draw in its place, the spent ones included.
const ScriptedCase kScripted[] = {
    // N = 1 + 5 % 8 + 1 = 7; first = 3 % 6 + 1 = 4.
    {"Addition", 0, 9, 1, false, false, {5, 3}, 4, 3, 0},
    // As above, then the first sign draw keeps it, the second (12 % 6 == 0) negates.
    {"AdditionNegative", 0, 9, 1, false, true, {5, 3, 1, 12}, 4, -3, 0},
    // The smaller operand is ordered below before negation: first 2 % 6 + 1 = 3, second 4.
    {"AdditionOrderedBeforeNegation", 0, 9, 1, false, true, {5, 2, 0, 1}, -4, 3, 0},
    // N = 10 + 20 % 89 + 1 = 31; second = 7 % 99 + 2 = 9; first = 40.
    {"Subtraction", 1, 99, 10, false, false, {20, 7}, 40, 9, 0},
    // The first N is spent; N = 10 + 3 % 89 + 1 = 14, factors [7, 2], index 1 % 2 picks 2.
    {"Multiplication", 2, 99, 10, false, false, {0, 3, 1}, 7, 2, 0},
    // N = 11 is prime and drawn again: N = 12, factors [6, 4, 3, 2], index 2 picks 3.
    {"MultiplicationPrimeDrawnAgain", 2, 99, 10, false, false, {5, 0, 1, 2}, 4, 3, 0},
    // N = 201 = 3 x 67; 3 % 3 == 0 lets factors go down to 2: [67, 3]; index 1 picks 3.
    {"MultiplicationLargeSmallFloor", 2, 999, 199, false, false, {0, 1, 3, 1}, 67, 3, 0},
    // 4 % 3 != 0 keeps the factors at 10 or more: [67]; index 0.
    {"MultiplicationLargeHighFloor", 2, 999, 199, false, false, {0, 1, 4, 5}, 67, 3, 0},
    // N = 10 + 40 % 89 + 1 = 51; divisor = 100 % 54 + 2 = 48; dividend 2448.
    {"Division", 3, 99, 10, false, false, {40, 100}, 2448, 48, 0},
    // N = 51; remainder = 13 % 10 + 1 = 4; divisor = 200 % 99 + 1 = 3; dividend 157.
    {"DivisionRemainders", 3, 99, 10, true, false, {40, 13, 200}, 157, 3, 4},
    // Negatives are never drawn for division.
    {"DivisionIgnoresNegatives", 3, 99, 10, false, true, {40, 100}, 2448, 48, 0},
    // N = 1 + 0 % 8 + 1 = 2; remainder 0 % 10 + 1 = 1; divisor 8 % 9 + 1 = 9; dividend 19.
    {"DivisionOneDigit", 3, 9, 1, true, false, {0, 0, 8}, 19, 9, 1},
};
}

TEST(ArithmeticGeneration, DrawsInTheirOrderWithSpentDraws)
{
    for (const ScriptedCase& c : kScripted)
    {
        SCOPED_TRACE(c.name);
        // Stands in for the random source, handing out these draws in order for as long as it
        // exists.
        TestSupport::ScriptedRandom script(c.draws);
        Arithmetic q(ArithmeticOptions().Operation(c.operation).Min(c.min).Max(c.max).Remainders(c.remainders)
                         .Negatives(c.negatives));
        // Every scripted draw is used, including the ones spent on a prime or a refused value, and
        // none more than that.
        EXPECT_EQ(c.draws.size(), script.Used());
        EXPECT_EQ(c.first, q.GetFirstNum());
        EXPECT_EQ(c.second, q.GetSecondNum());
        // The remainder shown is the operands' own, whatever the generator drew.
        EXPECT_EQ(c.operation == 3 ? c.first % c.second : 0, q.ComputeRemainder());
    }
}

// A question made with no options takes no draws at all and keeps the fixed size and leeway the
// checks name.
TEST(ArithmeticGeneration, FactoryQuestionHasTheDefaultOptionsAndDrawsNothing)
{
    TestSupport::ScriptedRandom script({});
    Arithmetic q;
    EXPECT_EQ(0u, script.Used());
    EXPECT_EQ(0, q.GetFirstNum());
    EXPECT_EQ(100, q.GetMax());
    EXPECT_EQ(1, q.GetMin());
    EXPECT_EQ(140, q.GetWidth());
    EXPECT_EQ(85, q.GetHeight());
    EXPECT_EQ(QT_ARITHMETIC, q.GetQuestionType());
    EXPECT_EQ(40, q.GetLeeway());
}

namespace
{
// Saves a default question with these operands, then writes the operation into the last four
// bytes, low byte first, so that 3 becomes 03 00 00 00. This lets a record hold operations and
// operands the generator never makes.
std::vector<unsigned char> RecordOf(int first, int second, int operation)
{
    Arithmetic q;
    q.SetFirstNum(first);
    q.SetSecondNum(second);
    RecordWriter writer;
    q.Save(writer);
    std::vector<unsigned char> bytes = writer.GetBytes();
    // The operation is the last field.
    const std::uint32_t op = static_cast<std::uint32_t>(operation);
    for (int i = 0; i < 4; ++i)
        bytes[bytes.size() - 4 + i] = static_cast<unsigned char>(op >> (8 * i));
    return bytes;
}
}

namespace
{
// Draws the question on a white 200 by 100 bitmap and counts the strongly red pixels: red above
// 200, green and blue below 80.
int RedPixels(Arithmetic& q, bool showAnswer)
{
    wxBitmap bitmap(200, 100, 24);
    {
        // The inner scope ends the memory DC before the bitmap is converted, so the conversion
        // sees the finished drawing.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(Question::DefaultFont());
        q.SetShowAnswer(showAnswer);
        q.Draw(dc, 1.0, 0, 0);
    }
    const wxImage image = bitmap.ConvertToImage();
    int red = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) < 80)
                ++red;
    return red;
}
}

// Dividing by zero, and INT_MIN over -1, whose quotient does not fit in an int, are read and drawn
// with no answer. The same operands under other operations, or INT_MAX over -1, or -12 over 4, do
// get an answer. Each record saves back to the same bytes, and Regenerate keeps the operation.
TEST(ArithmeticRecord, DivisionsWithoutAnAnswerAreReadKeptAndDrawnWithoutOne)
{
    const struct
    {
        int first, second, operation;
        bool answered;
    } cases[] = {
        {12, 0, 3, false},     {INT_MIN, -1, 3, false}, {12, 0, 2, true},
        {INT_MIN, -1, 1, true}, {INT_MAX, -1, 3, true},  {-12, 4, 3, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.first << " " << c.second << " op " << c.operation);
        const std::vector<unsigned char> bytes = RecordOf(c.first, c.second, c.operation);
        std::unique_ptr<Question> read = ReadRecord(bytes);
        ASSERT_NE(nullptr, read);
        Arithmetic& q = dynamic_cast<Arithmetic&>(*read);
        EXPECT_EQ(c.answered, RedPixels(q, true) > 0);
        EXPECT_EQ(bytes, SaveRecord(q));
        // The default options still generate.
        std::unique_ptr<Question> fresh(q.Regenerate());
        ASSERT_NE(nullptr, fresh);
        EXPECT_EQ(c.operation, dynamic_cast<Arithmetic&>(*fresh).GetOperation());
    }
}

// Operation 7 is outside 0 to 3. Its answer is 0, and Regenerate copies the operands and the
// operation instead of drawing new ones.
TEST(ArithmeticRecord, UnknownOperationLoadsAndRegeneratesWithItsOperands)
{
    std::unique_ptr<Question> read = ReadRecord(RecordOf(12, 5, 7));
    ASSERT_NE(nullptr, read);
    Arithmetic& q = dynamic_cast<Arithmetic&>(*read);
    EXPECT_EQ(0, q.ComputeAnswer());
    std::unique_ptr<Question> fresh(q.Regenerate());
    Arithmetic& f = dynamic_cast<Arithmetic&>(*fresh);
    EXPECT_EQ(12, f.GetFirstNum());
    EXPECT_EQ(5, f.GetSecondNum());
    EXPECT_EQ(7, f.GetOperation());
}

// Products and differences are computed as long long: INT_MAX squared and INT_MIN - 1 come out
// exactly. The division cases give 0 instead of a result.
TEST(ArithmeticAnswer, TypedExtremesNeitherOverflowNorDivideByZero)
{
    Arithmetic q(ArithmeticOptions().Operation(OPERATION_MULTIPLICATION).Min(10).Max(99));
    q.SetFirstNum(INT_MAX);
    q.SetSecondNum(INT_MAX);
    EXPECT_EQ(static_cast<long long>(INT_MAX) * INT_MAX, q.ComputeAnswer());
    Arithmetic s(ArithmeticOptions().Operation(OPERATION_SUBTRACTION).Min(10).Max(99));
    s.SetFirstNum(INT_MIN);
    s.SetSecondNum(1);
    EXPECT_EQ(static_cast<long long>(INT_MIN) - 1, s.ComputeAnswer());
    Arithmetic d(ArithmeticOptions().Operation(OPERATION_DIVISION).Min(10).Max(99));
    d.SetFirstNum(INT_MIN);
    d.SetSecondNum(-1);
    EXPECT_EQ(0, d.ComputeAnswer());
    d.SetSecondNum(0);
    EXPECT_EQ(0, d.ComputeAnswer());
    // Drawing them with answers must not fail either.
    wxBitmap bitmap(200, 100, 24);
    wxMemoryDC dc(bitmap);
    for (Arithmetic* item : {&q, &s, &d})
    {
        item->SetShowAnswer(true);
        item->Draw(dc, 1.0, 0, 0);
    }
}

TEST(ArithmeticAnswer, DivisionShowsItsRemainderOnlyWhenThereIsOne)
{
    Arithmetic q(ArithmeticOptions().Operation(OPERATION_DIVISION).Min(10).Max(99));
    q.SetFirstNum(23);
    q.SetSecondNum(4);
    // 23 = 5 x 4 + 3.
    EXPECT_EQ(5, q.ComputeAnswer());
    EXPECT_EQ(3, q.ComputeRemainder());
    q.SetFirstNum(24);
    EXPECT_EQ(6, q.ComputeAnswer());
    EXPECT_EQ(0, q.ComputeRemainder());
}

TEST(ArithmeticDrawing, AnswerIsRedAndOnlyWhenShown)
{
    for (int operation = 0; operation < 4; ++operation)
    {
        // Each operation has its own seed, so a failure can be repeated.
        RandomSource::Seed(operation + 1);
        Arithmetic q(ArithmeticOptions().Operation(operation).Min(10).Max(99));
        EXPECT_EQ(0, RedPixels(q, false));
        EXPECT_GT(RedPixels(q, true), 0);
    }
}

// A negative second operand's minus line stands clear of the operation sign before it ("+ -123",
// not "+-123"), whatever the operands' lengths; with a positive second operand the sign stays at
// its place.
TEST(ArithmeticDrawing, TheSecondOperandsMinusStandsClearOfTheSign)
{
    const struct
    {
        int operation, first, second;
    } cases[] = {{0, 345, -123}, {0, 5, -12}, {0, 7, -99}, {2, 345, -123}, {1, 345, -123}, {0, -345, -123}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString::Format("%d %d %d", c.operation, c.first, c.second).ToStdString());
        Arithmetic q(ArithmeticOptions().Operation(c.operation).Min(199).Max(999));
        q.SetFirstNum(c.first);
        q.SetSecondNum(c.second);
        RecordingDC dc;
        dc.SetFont(PageFont::Sans(12));
        q.SetShowAnswer(true);
        q.Draw(dc, 1.0, 0, 0);
        const RecordingDC::Mark* sign = nullptr;
        const RecordingDC::Mark* minus = nullptr;
        for (const RecordingDC::Mark& mark : dc.GetMarks())
        {
            // The operation sign is taken to be the text "+", "_" or "x"; the second operand's
            // minus is taken to be the zero-height line at y 50.
            if (mark.kind == RecordingDC::Mark::TEXT && (mark.text == "+" || mark.text == "_" || mark.text == "x"))
                sign = &mark;
            if (mark.kind == RecordingDC::Mark::LINE && mark.box.y == 50 && mark.box.height == 0)
                minus = &mark;
        }
        ASSERT_TRUE(sign && minus);
        // There must be a gap of at least 4 pixels between the sign and the minus.
        EXPECT_GE(minus->box.x - sign->box.GetRight(), 4) << "sign ends at " << sign->box.GetRight()
                                                          << ", minus starts at " << minus->box.x;
        EXPECT_GE(sign->box.x, 0);
        // An empty string means every mark lies inside the question's own width and height.
        EXPECT_EQ("", RecordingDC::Outside(dc.GetMarks(), wxRect(0, 0, q.GetWidth(), q.GetHeight())));
    }
    Arithmetic positive(ArithmeticOptions().Operation(OPERATION_ADDITION).Min(199).Max(999));
    positive.SetFirstNum(345);
    positive.SetSecondNum(123);
    RecordingDC dc;
    dc.SetFont(PageFont::Sans(12));
    positive.Draw(dc, 1.0, 0, 0);
    bool placed = false;
    for (const RecordingDC::Mark& mark : dc.GetMarks())
        placed = placed || (mark.text == "+" && mark.box.GetTopLeft() == wxPoint(35, 40));
    EXPECT_TRUE(placed);
}

TEST(ArithmeticEdit, TypedOperandsReplaceTheQuestionAsTyped)
{
    RandomSource::Seed(8);
    Arithmetic original(ArithmeticOptions().Operation(OPERATION_SUBTRACTION).Min(10).Max(99).Negatives(true));
    struct Case
    {
        const char* first;
        const char* second;
        bool confirm;
        bool replaced;
        int newFirst, newSecond;
    } cases[] = {
        {"7", "12", true, true, 7, 12},   // kept in the order typed
        {"012", " 12", true, true, 12, 12}, // a leading zero and a leading blank are fine
        {"-12", "0", true, true, -12, 0},
        {"12", "x", true, false, 0, 0},
        {"12 ", "3", true, false, 0, 0},
        {"", "3", true, false, 0, 0},
        {"1.5", "3", true, false, 0, 0},
        {"7", "12", false, false, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << '"' << c.first << "\" \"" << c.second << '"');
        // Holds what is typed into OperandEditDialog and whether it is confirmed. The dialog's
        // shown values are written back into shownFirst and shownSecond.
        TypedOperands typed{c.first, c.second, c.confirm};
        Question* result = nullptr;
        // What is not taken is refused with a message, the dialog staying open until cancelled.
        if (c.confirm && !c.replaced)
        {
            wxTEST_DIALOG(result = original.ShowEditDialog(nullptr), wxExpectModal<OperandEditDialog>(&typed),
                          wxExpectModal<wxMessageDialog>(wxOK).Describe("the refusal"));
        }
        else
        {
            wxTEST_DIALOG(result = original.ShowEditDialog(nullptr), wxExpectModal<OperandEditDialog>(&typed));
        }
        // The dialog opens showing the original operands as plain decimal text.
        EXPECT_EQ(wxString::Format("%d", original.GetFirstNum()), typed.shownFirst);
        EXPECT_EQ(wxString::Format("%d", original.GetSecondNum()), typed.shownSecond);
        if (!c.replaced)
        {
            // A refused or cancelled edit returns the original question itself, not a copy.
            EXPECT_EQ(&original, result);
            continue;
        }
        ASSERT_NE(&original, result);
        // A replacement is a new question owned by the caller, and it is deleted here.
        std::unique_ptr<Arithmetic> edited(dynamic_cast<Arithmetic*>(result));
        ASSERT_NE(nullptr, edited);
        EXPECT_EQ(c.newFirst, edited->GetFirstNum());
        EXPECT_EQ(c.newSecond, edited->GetSecondNum());
        // Only the operands change; operation, range and flags carry over.
        EXPECT_EQ(OptionsText(original), OptionsText(*edited));
    }
}

TEST(ArithmeticEdit, DivisionWithoutAnAnswerIsRefusedWithAMessage)
{
    RandomSource::Seed(8);
    Arithmetic original(ArithmeticOptions().Operation(OPERATION_DIVISION).Min(10).Max(99));
    // The smallest integer can only be typed over a value as long as itself.
    original.SetFirstNum(INT_MIN);
    for (const char* divisor : {"0", "-1"})
    {
        // The first divisor goes with 12 over 0, the second with INT_MIN over -1. Both have no
        // answer.
        TypedOperands typed{divisor[0] == '0' ? "12" : "-2147483648", divisor};
        Question* result = nullptr;
        wxTEST_DIALOG(result = original.ShowEditDialog(nullptr), wxExpectModal<OperandEditDialog>(&typed),
                      wxExpectModal<wxMessageDialog>(wxOK).Describe("the refusal"));
        EXPECT_EQ(&original, result);
    }
}

TEST(ArithmeticEdit, ALongerValueIsShownWholeAndStaysEditable)
{
    // The same dialog is built directly here, without a question.
    ArithmeticEditDialog dialog(nullptr, 10000, "Edit Numbers", wxDefaultPosition, wxSize(400, 300),
                                wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxCLIP_CHILDREN);
    dialog.SetFirstNumber(42768);
    dialog.SetSecondNumber(-5);
    EXPECT_EQ("42768", dialog.GetFirstNumber());
    EXPECT_EQ("-5", dialog.GetSecondNumber());
    // Id 10002 is the second number's field, as the getter below confirms.
    wxTextCtrl* field = static_cast<wxTextCtrl*>(dialog.FindWindow(10002));
    field->SetInsertionPointEnd();
    field->WriteText("1");
    // A value longer than the limit, such as the five-digit first number, is still shown whole.
    // Typing is still accepted up to three characters, so "-5" can become "-51".
    EXPECT_EQ("-51", dialog.GetSecondNumber());
    // The typing limit of three characters holds for a short value.
    field->WriteText("2");
    EXPECT_EQ("-51", dialog.GetSecondNumber());
}
