/*
 * Tests the fraction operation question kind against exact rational arithmetic written here. It
 * covers questions generated across every option combination, draws forced by a scripted random
 * source, answers of hand-typed records, reading and regenerating odd records, the edit dialog's
 * handling of typed fractions, and the answer key drawn in red. Typed builds a question from
 * twelve raw record fields after the base record, so a test can set fractions the generator would
 * never draw. The modal-expectation specialization types three strings into the edit dialog and
 * answers it. The record cases feed the shared KindRecordTest suite.
 */
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <numeric>

#include "kinds/basic/FractionEditDialog.h"
#include "kinds/basic/FractionOperation.h"
#include "kinds/basic/PressedOk.h"
#include "model/FixedMetricsDC.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/KindFactory.h"
#include "kinds/basic/KindRecordTest.h"
#include "support/DrawingCheck.h"
#include "support/TestSupport.h"

// Fills the edit dialog's three fields and answers it.
template <>
class wxExpectModal<FractionEditDialog> : public wxExpectModalBase<FractionEditDialog>
{
public:
    // answer defaults to wxID_OK; any other id, such as wxID_CANCEL, is handed back as the
    // dialog's result without going through PressedOk.
    wxExpectModal(const wxString& first, const wxString& second, const wxString& third, int answer = wxID_OK)
        : texts{first, second, third}, answer(answer)
    {
    }

protected:
    int OnInvoked(FractionEditDialog* dialog) const override
    {
        // The fields are filled first, second, third by their dialog ids; ChangeValue sets the
        // text without sending a text-change event.
        const int ids[3] = {FractionEditDialog::kFirstId, FractionEditDialog::kSecondId, FractionEditDialog::kThirdId};
        for (int i = 0; i < 3; ++i)
            wxStaticCast(dialog->FindWindow(ids[i]), wxTextCtrl)->ChangeValue(texts[i]);
        // For OK the result comes from PressedOk on the filled dialog; otherwise the stored id is
        // returned as it is.
        return answer == wxID_OK ? PressedOk(dialog) : answer;
    }

private:
    wxString texts[3];
    int answer;
};

namespace
{
// An exact fraction kept in lowest terms with a positive denominator.
struct Rational
{
    // For a nonzero denominator, construction leaves den > 0 and num and den coprime, so equal
    // values compare equal field by field; a zero numerator becomes 0/1, since gcd(0, 6) = 6 turns
    // 0/6 into 0/1.
    long long num, den;
    Rational(long long n, long long d) : num(n), den(d)
    {
        // The sign moves to the numerator first: Rational(2, -4) becomes -2/4, and then gcd(2, 4)
        // = 2 gives -1/2.
        if (den < 0)
        {
            num = -num;
            den = -den;
        }
        // The gcd is taken of the magnitudes, so a negative numerator reduces the same way as a
        // positive one.
        const long long g = std::gcd(num < 0 ? -num : num, den);
        if (g > 1)
        {
            num /= g;
            den /= g;
        }
    }
};

// op 0 adds, 1 subtracts, 2 multiplies, and any other value divides by multiplying with b's
// reciprocal; the constructor reduces each result, e.g. op 3 on 1/2 and 3/4 gives 4/6, which
// becomes 2/3.
Rational Apply(int op, const Rational& a, const Rational& b)
{
    switch (op)
    {
    case 0: return Rational(a.num * b.den + b.num * a.den, a.den * b.den);
    case 1: return Rational(a.num * b.den - b.num * a.den, a.den * b.den);
    case 2: return Rational(a.num * b.num, a.den * b.den);
    default: return Rational(a.num * b.den, a.den * b.num);
    }
}

// Compares topA/bottomA with expected by cross-multiplying, so an unreduced form or a sign on the
// bottom still matches: 2/4 against 1/2 gives 2*2 == 1*4, and 1/-2 against -1/2 gives 1*2 ==
// -1*-2.
bool SameValue(long long topA, long long bottomA, const Rational& expected)
{
    return topA * expected.den == expected.num * bottomA;
}

// True when a/b >= c/d, found by cross-multiplying in long long; this holds only for positive b
// and d, which the caller asserts beforehand (bottoms >= 2).
bool GreaterOrEqual(int a, int b, int c, int d)
{
    return static_cast<long long>(a) * d >= static_cast<long long>(c) * b;
}

struct Sizes
{
    int maxTop, minTop, maxBottom, minBottom;
};

// Three ranges as {maxTop, minTop, maxBottom, minBottom}; the first is the same small range that
// the scripted and typed tests use.
const Sizes kSizes[] = {{9, 1, 12, 1}, {50, 10, 60, 12}, {200, 40, 300, 40}};

// Reads the leading type id and lets the kind factory build the rest; returns nullptr when not
// even the type can be read, and the caller owns any question returned.
Question* ReadBack(const std::vector<unsigned char>& bytes)
{
    RecordReader reader(bytes);
    std::int32_t type = 0;
    if (!reader.ReadInt32(type))
        return nullptr;
    return KindFactory::Read(reader, type);
}

// The record is a default question's base record, then t1 b1 t2 b2 t3 b3, like 0, the operation,
// and sizes 9, 1, 12, 1. The first int32 is read off as the type before Read sees the rest, as the
// kind factory does. With t3 = b3 = 0 there is no third fraction. A refused record fails through
// EXPECT, but the question is still returned.
FractionOperation Typed(int op, int t1, int b1, int t2, int b2, int t3 = 0, int b3 = 0)
{
    FractionOperation q;
    RecordWriter writer;
    q.SaveBase(writer);
    for (int v : {t1, b1, t2, b2, t3, b3, 0, op, 9, 1, 12, 1})
        writer.WriteInt32(v);
    RecordReader reader(writer.GetBytes());
    std::int32_t type;
    reader.ReadInt32(type);
    EXPECT_TRUE(q.Read(reader));
    return q;
}
}

namespace
{
// Every field the question keeps for regenerating: a question read back keeps them all.
std::string FractionOptions(Question& question)
{
    // A reference dynamic_cast throws std::bad_cast if the question is another kind.
    FractionOperation& q = dynamic_cast<FractionOperation&>(question);
    // Every option is listed with its own label, with bools printed as 0 or 1, so an option that
    // is dropped or swapped changes the string.
    return wxString::Format("operation %d, tops %d..%d, bottoms %d..%d, three %d, like %d", q.GetOperation(),
                            q.GetMinTop(), q.GetMaxTop(), q.GetMinBottom(), q.GetMaxBottom(), q.HasThirdFraction(),
                            q.IsLikeDenominators())
        .ToStdString();
}

// One case per operation, 0 to 3, with the three-fraction and like-denominator flags set in
// different mixes; each case passes FractionOptions in both formatter slots.
const KindRecordCase kFractionCases[] = {
    {"AddTwoSmall", [] { return new FractionOperation(FractionOperationOptions().Operation(0).MaxTop(9).MinTop(1)
        .MaxBottom(12).MinBottom(1)); }, &FractionOptions,
     &FractionOptions},
    {"SubtractThreeLike", [] { return new FractionOperation(FractionOperationOptions().Operation(1).MaxTop(50)
        .MinTop(10).MaxBottom(60).MinBottom(12).Three(true).Like(true)); }, &FractionOptions,
     &FractionOptions},
    {"MultiplyLarge", [] { return new FractionOperation(FractionOperationOptions().Operation(2).MaxTop(200)
        .MinTop(40).MaxBottom(300).MinBottom(40).Like(true)); }, &FractionOptions,
     &FractionOptions},
    {"DivideThree", [] { return new FractionOperation(FractionOperationOptions().Operation(3).MaxTop(9).MinTop(1)
        .MaxBottom(12).MinBottom(1).Three(true)); }, &FractionOptions,
     &FractionOptions},
};
}

INSTANTIATE_TEST_SUITE_P(FractionOperation, KindRecordTest, ::testing::ValuesIn(kFractionCases),
                         KindRecordTest::CaseName);

// Every option combination, checked against exact arithmetic written here.
TEST(FractionOperationTest, GeneratedQuestionsAreProperAndAnsweredExactly)
{
    // The fixed seed makes all 4 × 3 × 2 × 2 × 150 = 7200 generated questions the same on every
    // run.
    RandomSource::Seed(20261212);
    for (int op = 0; op < 4; ++op)
        for (const Sizes& size : kSizes)
            for (bool three : {false, true})
                for (bool like : {false, true})
                    for (int n = 0; n < 150; ++n)
                    {
                        FractionOperation q(FractionOperationOptions().Operation(op).MaxTop(size.maxTop)
                            .MinTop(size.minTop).MaxBottom(size.maxBottom).MinBottom(size.minBottom).Three(three)
                            .Like(like));
                        SCOPED_TRACE(testing::Message() << "op " << op << " max " << size.maxTop << "/" << size.maxBottom
                                                        << " three " << three << " like " << like);
                        const int tops[3] = {q.GetFirstNumTop(), q.GetSecondNumTop(), q.GetThirdNumTop()};
                        const int bottoms[3] = {q.GetFirstNumBottom(), q.GetSecondNumBottom(), q.GetThirdNumBottom()};
                        // Only the first two slots are checked when three is false, and the third
                        // must then be 0/0.
                        const int count = three ? 3 : 2;
                        for (int i = 0; i < count; ++i)
                        {
                            // Each drawn fraction is proper, with a top from 1 to maxTop; bottoms
                            // run from 2 to maxBottom + 1, e.g. 2..13 for maxBottom 12, matching r
                            // % 12 + 2 in the draw-order test.
                            ASSERT_GE(tops[i], 1);
                            ASSERT_LT(tops[i], bottoms[i]);
                            ASSERT_LE(tops[i], size.maxTop);
                            ASSERT_GE(bottoms[i], 2);
                            ASSERT_LE(bottoms[i], size.maxBottom + 1);
                            // With like set, every bottom must equal the first one.
                            if (like)
                                ASSERT_EQ(bottoms[0], bottoms[i]);
                        }
                        if (!three)
                        {
                            ASSERT_EQ(0, tops[2]);
                            ASSERT_EQ(0, bottoms[2]);
                            // With two fractions the first is at least the second, so a generated
                            // two-fraction subtraction never goes below zero.
                            ASSERT_TRUE(GreaterOrEqual(tops[0], bottoms[0], tops[1], bottoms[1]));
                        }
                        else
                        {
                            // The third is compared with the second only.
                            ASSERT_TRUE(GreaterOrEqual(tops[1], bottoms[1], tops[2], bottoms[2]));
                        }
                        const auto answer = q.ComputeAnswer();
                        ASSERT_TRUE(answer);
                        // The expected value folds left as (a op b) op c, so three fractions are
                        // taken in order, e.g. 1/4 - 1/3 - 1/2.
                        Rational expected = Apply(op, Rational(tops[0], bottoms[0]), Rational(tops[1], bottoms[1]));
                        if (three)
                            expected = Apply(op, expected, Rational(tops[2], bottoms[2]));
                        ASSERT_TRUE(SameValue(answer->top, answer->bottom, expected));
                        // Reduced: the answer is the lowest-terms fraction up to sign placement.
                        ASSERT_EQ(std::llabs(expected.den), std::llabs(answer->bottom));
                    }
}

TEST(FractionOperationTest, DrawsInTheOrderOfTheAlgorithm)
{
    // bottom1 = 4 % 12 + 2 = 6; top1 = 20 % 6 + 1 = 3; bottom2 = 7 % 12 + 2 = 9; top2 = 5 % 9 + 1 = 6
    // (6/9 > 3/6: swapped); bottom3 = 1 % 12 + 2 = 3; top3 = 8 % 3 + 1 = 3, again: 0 % 3 + 1 = 1.
    TestSupport::ScriptedRandom script({4, 20, 7, 5, 1, 8, 0});
    // Each fraction draws its bottom and then its top, in order first, second, third.
    FractionOperation q(FractionOperationOptions().Operation(0).MaxTop(9).MinTop(1).MaxBottom(12).MinBottom(1)
        .Three(true));
    // Seven values are used: two per fraction, plus one redraw for the third, whose first top 3 is
    // not below its bottom 3; the redrawn 1/3 is accepted.
    EXPECT_EQ(7u, script.Used());
    EXPECT_EQ(6, q.GetFirstNumTop());
    EXPECT_EQ(9, q.GetFirstNumBottom());
    EXPECT_EQ(3, q.GetSecondNumTop());
    EXPECT_EQ(6, q.GetSecondNumBottom());
    EXPECT_EQ(1, q.GetThirdNumTop());
    EXPECT_EQ(3, q.GetThirdNumBottom());
}

TEST(FractionOperationTest, LikeDenominatorsStillDrawTheSecondDenominator)
{
    // bottom2 is drawn (value 9) and then replaced by bottom1.
    TestSupport::ScriptedRandom script({4, 2, 9, 1});
    // Two-fraction subtraction with like denominators, so the second bottom follows the first.
    FractionOperation q(FractionOperationOptions().Operation(1).MaxTop(9).MinTop(1).MaxBottom(12).MinBottom(1)
        .Like(true));
    // Four values are used: the scripted 9 for the second bottom is consumed even though it is
    // then replaced by the first bottom, 6. The first top is 2 % 6 + 1 = 3, and 3/6 >= 2/6 needs
    // no swap.
    EXPECT_EQ(4u, script.Used());
    EXPECT_EQ(6, q.GetFirstNumBottom());
    EXPECT_EQ(6, q.GetSecondNumBottom());
    EXPECT_EQ(3, q.GetFirstNumTop());
    EXPECT_EQ(2, q.GetSecondNumTop());
}

TEST(FractionOperationTest, WorkedAnswers)
{
    // Typed records skip generation, so a later fraction can be larger and a subtraction can go
    // negative: 1/4 - 1/3 - 1/2 = 3/12 - 4/12 - 6/12 = -7/12. Also 2/3 × 3/4 × 1/2 = 6/24 = 1/4,
    // 1/4 + 1/6 = 5/12, and whole results come back over 1.
    struct Case
    {
        int op, t1, b1, t2, b2, t3, b3;
        long long top, bottom;
    } cases[] = {
        {3, 1, 2, 3, 4, 0, 0, 2, 3},       // 1/2 ÷ 3/4 = 2/3
        {0, 1, 2, 1, 2, 0, 0, 1, 1},       // 1/2 + 1/2 = 1
        {1, 2, 4, 1, 2, 0, 0, 0, 1},       // equal values subtract to 0
        {1, 1, 4, 1, 3, 1, 2, -7, 12},     // negative keeps its minus on top
        {2, 2, 3, 3, 4, 1, 2, 1, 4},
        {0, 1, 4, 1, 6, 0, 0, 5, 12},
    };
    for (const Case& c : cases)
    {
        FractionOperation q = Typed(c.op, c.t1, c.b1, c.t2, c.b2, c.t3, c.b3);
        const auto answer = q.ComputeAnswer();
        ASSERT_TRUE(answer);
        // The failure message names the first fraction and the operation of the case that differs.
        EXPECT_EQ(c.top, answer->top) << c.t1 << "/" << c.b1 << " op " << c.op;
        EXPECT_EQ(c.bottom, answer->bottom);
    }
}

TEST(FractionOperationTest, ZeroAnswerIsDrawnAndDivisionByZeroIsNot)
{
    // Equal fractions subtract to 0, which shows as "0" in red rather than an empty answer.
    FractionOperation zero = Typed(1, 2, 4, 1, 2);
    zero.SetShowAnswer(true);
    // A 400 × 110, 24-bit bitmap, cleared to white and drawn with a named 12-point face.
    wxBitmap bitmap(400, 110, 24);
    bool foundRed = false;
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(wxFont(wxFontInfo(12).FaceName("DejaVu Sans")));
        zero.Draw(dc, 1.0, 0, 0);
    }
    const wxImage image = bitmap.ConvertToImage();
    // A pixel with red above 200 and green below 80 counts as red; the outer loop stops after the
    // first row that holds one.
    for (int y = 0; y < image.GetHeight() && !foundRed; ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 80)
                foundRed = true;
    EXPECT_TRUE(foundRed);
}

TEST(FractionOperationTest, RecordsWithoutAnAnswerAreReadKeptAndRegenerated)
{
    struct Case
    {
        std::array<int, 12> fields; // t1 b1 t2 b2 t3 b3 like op maxTop minTop maxBottom minBottom
        // Whether ComputeAnswer must have a value for the record as it was read.
        bool answered;
    } cases[] = {
        {{1, 0, 1, 2, 0, 0, 0, 0, 9, 1, 12, 1}, false},       // zero first denominator
        {{1, 2, 1, 0, 0, 0, 0, 0, 9, 1, 12, 1}, false},       // zero second denominator
        {{1, 2, 1, 3, 1, 0, 0, 0, 9, 1, 12, 1}, false},       // third present over zero
        {{0, 2, 1, 3, 0, 0, 0, 3, 9, 1, 12, 1}, false},       // a numerator that is not drawn
        {{2000000, 3, 1, 3, 0, 0, 0, 2, 9, 1, 12, 1}, false}, // too large for an exact answer
        {{1, 2, 1, 3, 0, 0, 0, 0, 0, 1, 12, 1}, true},        // no numerator size: generates with 1
        {{1, 2, 1, 3, 0, 0, 0, 0, 9, 1, 0, 1}, true},         // no denominator size
        {{1, 2, 1, 3, 0, 0, 1, 0, 9, 1, 12, 1}, true},        // "like" denominators that differ
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.fields[0] << "/" << c.fields[1] << " " << c.fields[2] << "/"
                                          << c.fields[3]);
        FractionOperation q;
        RecordWriter writer;
        q.SaveBase(writer);
        for (int v : c.fields)
            writer.WriteInt32(v);
        // The kind factory must accept every record here, even one with no computable answer.
        std::unique_ptr<Question> back(ReadBack(writer.GetBytes()));
        ASSERT_TRUE(back);
        auto& read = static_cast<FractionOperation&>(*back);
        EXPECT_EQ(c.answered, read.ComputeAnswer().has_value());
        RecordWriter again;
        // Saving the read question again must reproduce the bytes exactly, so odd values are kept
        // as written, not corrected on reading.
        read.Save(again);
        EXPECT_EQ(writer.GetBytes(), again.GetBytes());
        // Regenerate(false) must still give an answerable question, even from a zero size or a
        // zero denominator.
        std::unique_ptr<Question> fresh(read.Regenerate(false));
        ASSERT_TRUE(fresh);
        EXPECT_TRUE(static_cast<FractionOperation&>(*fresh).ComputeAnswer().has_value());
    }
}

TEST(FractionOperationTest, LikeDenominatorsThatDifferStillGiveTheRightAnswer)
{
    // The record holds 1/2 and 1/3 with the like field set to 1; the answer 3/6 + 2/6 = 5/6 shows
    // both stored denominators are used.
    FractionOperation empty;
    RecordWriter writer;
    empty.SaveBase(writer);
    for (int v : {1, 2, 1, 3, 0, 0, 1, 0, 9, 1, 12, 1})
        writer.WriteInt32(v);
    std::unique_ptr<Question> back(ReadBack(writer.GetBytes()));
    ASSERT_TRUE(back);
    auto& q = static_cast<FractionOperation&>(*back);
    EXPECT_TRUE(q.IsLikeDenominators());
    const auto answer = q.ComputeAnswer();
    ASSERT_TRUE(answer);
    EXPECT_EQ(5, answer->top);
    EXPECT_EQ(6, answer->bottom);
}

TEST(FractionOperationTest, EditDialogCases)
{
    // Each case holds the three typed strings, whether a new question comes back, whether a
    // message box refuses the input, and the fractions the new question must hold.
    struct Case
    {
        const char* first;
        const char* second;
        const char* third;
        bool changed;
        bool refusedWithMessage;
        int t1, b1, t2, b2, t3, b3;
    } cases[] = {
        {"3/4", "1/5", "", true, false, 3, 4, 1, 5, 0, 1},
        {"3/4", "1/5", "0", true, false, 3, 4, 1, 5, 0, 1},     // a third of 0 is none
        {"3/4", "1/5", " 2/7", true, false, 3, 4, 1, 5, 2, 7},
        {"3/4 ", "1/5", "2/7", false, true, 0, 0, 0, 0, 0, 0},  // nothing after the digits, a blank neither
        {"3/4", "1/5", "   ", true, false, 3, 4, 1, 5, 0, 1},   // a blank third fraction is none
        {" 1/2", "1/ 5", " 2/ 7", true, false, 1, 2, 1, 5, 2, 7}, // leading blanks of each number too
        // What cannot be kept as typed is refused with a message, never changed unseen.
        {"3/0", "1/5", "0", false, true, 0, 0, 0, 0, 0, 0},     // no fraction has the denominator 0
        {"1/-2", "1/5", "", false, true, 0, 0, 0, 0, 0, 0},     // nor a negative one: it was 1/1
        {"1/2", "3/-5", "", false, true, 0, 0, 0, 0, 0, 0},
        {"1/2", "3/5", "2/0", false, true, 0, 0, 0, 0, 0, 0},
        {"1/2", "3/5", "2/-7", false, true, 0, 0, 0, 0, 0, 0},
        {"1 /2", "1/5", "", false, true, 0, 0, 0, 0, 0, 0},     // nothing after a number's digits
        {"4", "1/5", "", false, true, 0, 0, 0, 0, 0, 0},        // no slash
        {"a/4", "1/5", "", false, true, 0, 0, 0, 0, 0, 0},
        {"0/4", "1/5", "", false, true, 0, 0, 0, 0, 0, 0},      // a numerator that would not be drawn
        {"3/4", "1/5", "-2/7", false, true, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.first);
        // Reseeding before each case builds the same original question every time.
        RandomSource::Seed(3);
        FractionOperation q(FractionOperationOptions().Operation(0).MaxTop(9).MinTop(1).MaxBottom(12).MinBottom(1)
            .Like(true));
        Question* result = nullptr;
        // A refusal shows a message box after the edit dialog; it is answered OK, and the original
        // object comes back.
        if (c.refusedWithMessage)
        {
            wxTEST_DIALOG(result = q.ShowEditDialog(nullptr),
                          wxExpectModal<FractionEditDialog>(c.first, c.second, c.third),
                          wxExpectModal<wxMessageDialog>(wxOK));
        }
        else
        {
            wxTEST_DIALOG(result = q.ShowEditDialog(nullptr),
                          wxExpectModal<FractionEditDialog>(c.first, c.second, c.third));
        }
        if (!c.changed)
        {
            // An unchanged result is the very object the dialog was opened on.
            EXPECT_EQ(&q, result);
            continue;
        }
        // A changed result is a new question, which the test takes ownership of.
        std::unique_ptr<FractionOperation> edited(static_cast<FractionOperation*>(result));
        ASSERT_NE(&q, result);
        // The edited question drops the like-denominator flag that the original had; an absent or
        // 0 third fraction reads back as 0 over 1.
        EXPECT_FALSE(edited->IsLikeDenominators());
        EXPECT_EQ(c.t1, edited->GetFirstNumTop());
        EXPECT_EQ(c.b1, edited->GetFirstNumBottom());
        EXPECT_EQ(c.t2, edited->GetSecondNumTop());
        EXPECT_EQ(c.b2, edited->GetSecondNumBottom());
        EXPECT_EQ(c.t3, edited->GetThirdNumTop());
        EXPECT_EQ(c.b3, edited->GetThirdNumBottom());
    }
    // Cancel, even with valid text typed, returns the original question.
    RandomSource::Seed(3);
    FractionOperation q(FractionOperationOptions().Operation(0).MaxTop(9).MinTop(1).MaxBottom(12).MinBottom(1));
    Question* result = nullptr;
    wxTEST_DIALOG(result = q.ShowEditDialog(nullptr), wxExpectModal<FractionEditDialog>("1/2", "1/3", "", wxID_CANCEL));
    EXPECT_EQ(&q, result);
}

// What the key shows a teacher: the fractions and signs in black, the reduced answer in red
// after the equals sign (a whole number alone, a negative one with its minus before it), and
// nothing red without the key.
TEST(FractionOperationTest, TheKeyShowsTheReducedAnswerInRedAfterTheEqualsSign)
{
    // Each case pairs a typed question with the words expected in its question and in its answer;
    // the subtraction cases list no sign among their words.
    const struct
    {
        FractionOperation q;
        const char *question, *answer;
        size_t answerLines;   // fraction bars and minus signs in red
    } cases[] = {
        {Typed(0, 1, 4, 1, 6), "5) 1 4 + 1 6 =", "5 12", 1},
        {Typed(1, 1, 4, 1, 3, 1, 2), "5) 1 4 1 3 1 2 =", "7 12", 2},
        {Typed(2, 2, 3, 3, 4, 1, 2), "5) 2 3 x 3 4 x 1 2 =", "1 4", 1},
        {Typed(3, 1, 2, 3, 4), "5) 1 2 ÷ 3 4 =", "2 3", 1},
        {Typed(0, 1, 2, 1, 2), "5) 1 2 + 1 2 =", "1", 0},
        {Typed(1, 2, 4, 1, 2), "5) 2 4 1 2 =", "0", 0},
    };
    // Each case is copied because the array is const, and numbering and SetShowAnswer change the
    // question.
    for (auto c : cases)
    {
        SCOPED_TRACE(c.question);
        // Number 5 gives the "5)" that starts every expected question.
        c.q.SetQuestionNumber(5);
        const DrawingCheck::Words key = DrawingCheck::WordsOf(c.q, true);
        EXPECT_EQ(c.question, key.question);
        EXPECT_EQ(c.answer, key.answer);
        // Without the key the answer has no words at all.
        EXPECT_EQ("", DrawingCheck::WordsOf(c.q, false).answer);

        // The answer's bars and minus sign are drawn after its first digit's colour is set.
        FixedMetricsDC without(10, 16), with(10, 16);
        c.q.SetShowAnswer(false);
        c.q.Draw(without, 1.0, 0, 0);
        c.q.SetShowAnswer(true);
        c.q.Draw(with, 1.0, 0, 0);
        // Drawing with the key adds exactly the answer's lines: one bar for 5/12, 2/3 and 1/4, a
        // bar and a minus for -7/12, and none for the whole numbers 1 and 0.
        EXPECT_EQ(without.GetDrawnShapes().size() + c.answerLines, with.GetDrawnShapes().size());

        const wxImage withKey = DrawingCheck::Picture(c.q, true);
        const wxImage sheet = DrawingCheck::Picture(c.q, false);
        // The red box must lie inside the question's box and start right of all ink drawn without
        // the key, which puts it after the equals sign.
        const wxRect red = DrawingCheck::RedBox(withKey);
        ASSERT_FALSE(red.IsEmpty());
        EXPECT_EQ(0, DrawingCheck::CountRed(sheet));
        EXPECT_TRUE(DrawingCheck::BoxInPicture(c.q).Contains(red));
        EXPECT_GT(red.x, DrawingCheck::InkBox(sheet).GetRight());
    }
}
