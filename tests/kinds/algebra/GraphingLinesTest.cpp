#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <regex>
#include <string>

#include "kinds/algebra/Expression.h"
#include "kinds/algebra/GraphingLines.h"
#include "kinds/algebra/LinearEquationForm.h"
#include "kinds/basic/KindRecordTest.h"
#include "model/RandomSource.h"
#include "model/RecordWriter.h"
#include "support/TestSupport.h"

namespace
{
struct Options
{
    int form;
    int min;
    int max;
    bool fractions;
};

// Every form with every size of the options dialog, with and without fractions.
std::vector<Options> AllOptions()
{
    std::vector<Options> all;
    for (int form : {FORM_GIVEN, FORM_STANDARD, FORM_SLOPE_INTERCEPT})
        for (auto range : {std::pair<int, int>{1, 8}, {5, 10}, {10, 20}})
            for (bool fractions : {false, true})
                all.push_back({form, range.first, range.second, fractions});
    return all;
}

// The number the raw text writes for a/b, as it would be written.
std::string Fraction(int top, int bottom)
{
    return std::to_string(top) + "/" + std::to_string(bottom);
}

// The right side of y = ... in slope-intercept form, as the question must write it.
std::string SlopeInterceptSide(const GraphingLines& q)
{
    std::string side = q.GetSlopeDen() == 1
                           ? std::to_string(q.GetSlopeNum()) + "x"
                           : "(" + Fraction(q.GetSlopeNum(), q.GetSlopeDen()) + ")x";
    if (q.GetInterceptNum() != 0)
        side += " + " + Fraction(q.GetInterceptNum(), q.GetInterceptDen());
    return side;
}

// Reads P, the slope's denominator, Q, S and the intercept's denominator back from a standard-form
// text and checks that the line it states is the question's line: P/d x + Q y = S/e with
// P/d = -Q m and S/e = Q b, Q from -4 to 4 and not 0.
void ExpectStandardFormStatesTheLine(const GraphingLines& q)
{
    static const std::regex whole(R"((-?\d+)x \+ (-?\d+)y)");
    static const std::regex fraction(R"(\((-?\d+)/(\d+)\)x \+ (-?\d+)y)");
    static const std::regex rightSide(R"((-?\d+)/(\d+))");
    const std::string text = q.GetEquation().ToStdString();
    const size_t equals = text.find('=');
    ASSERT_NE(std::string::npos, equals) << text;
    std::string left = text.substr(0, equals);
    std::string right = text.substr(equals + 1);
    std::smatch l, r;
    if (!std::regex_match(left, l, whole) && !std::regex_match(left, l, fraction))
        std::swap(left, right);
    const bool wholeSlope = std::regex_match(left, l, whole);
    ASSERT_TRUE(wholeSlope || std::regex_match(left, l, fraction)) << text;
    ASSERT_TRUE(std::regex_match(right, r, rightSide)) << text;
    const long long p = std::stoll(l[1]);
    const long long d = wholeSlope ? 1 : std::stoll(l[2]);
    const long long k = std::stoll(l[wholeSlope ? 2 : 3]);
    const long long s = std::stoll(r[1]);
    const long long e = std::stoll(r[2]);
    EXPECT_TRUE(k != 0 && std::llabs(k) <= 4) << text;
    EXPECT_EQ(wholeSlope, q.GetSlopeDen() == 1) << text;
    EXPECT_EQ(d, q.GetSlopeDen()) << text;
    EXPECT_EQ(e, q.GetInterceptDen()) << text;
    EXPECT_EQ(p, -k * q.GetSlopeNum()) << text;
    EXPECT_EQ(s, k * q.GetInterceptNum()) << text;
}
}

TEST(GraphingLinesTest, GeneratedLinesKeepTheirLimitsInEveryForm)
{
    for (const Options& o : AllOptions())
    {
        SCOPED_TRACE(testing::Message() << "form " << o.form << " max " << o.max << " fractions " << o.fractions);
        RandomSource::Seed(static_cast<std::uint32_t>(o.form * 100 + o.max + o.fractions));
        for (int n = 0; n < 300; ++n)
        {
            GraphingLines q(GraphingLinesOptions().Form(o.form).Min(o.min).Max(o.max).Fractions(o.fractions));
            ASSERT_EQ(QT_GRAPHING, q.GetQuestionType());
            ASSERT_EQ(415, q.GetHeight());
            ASSERT_EQ(370, q.GetWidth());
            ASSERT_EQ(o.form, q.GetForm());
            ASSERT_EQ(o.min, q.GetMinNum());
            ASSERT_EQ(o.max, q.GetMaxNum());

            ASSERT_NE(0, q.GetSlopeNum());
            ASSERT_LE(std::abs(q.GetSlopeNum()), o.max);
            ASSERT_GE(q.GetSlopeDen(), 1);
            ASSERT_LE(std::abs(q.GetInterceptNum()), o.max - 1);
            ASSERT_GE(q.GetInterceptDen(), 1);
            ASSERT_EQ(1, std::gcd(q.GetSlopeNum(), q.GetSlopeDen()));
            if (q.GetInterceptNum() != 0)
                ASSERT_EQ(1, std::gcd(q.GetInterceptNum(), q.GetInterceptDen()));
            else
                ASSERT_EQ(1, q.GetInterceptDen());
            if (!o.fractions)
            {
                ASSERT_EQ(1, q.GetSlopeDen());
                ASSERT_EQ(1, q.GetInterceptDen());
            }

            const std::string text = q.GetEquation().ToStdString();
            ASSERT_EQ(o.form != FORM_GIVEN, q.GetExpression() != nullptr);
            switch (o.form)
            {
            case FORM_GIVEN:
                ASSERT_EQ("", text);
                break;
            case FORM_SLOPE_INTERCEPT:
            {
                const std::string side = SlopeInterceptSide(q);
                ASSERT_TRUE(text == "y=" + side || text == side + "=y") << text;
                break;
            }
            default:
                ExpectStandardFormStatesTheLine(q);
                break;
            }
        }
    }
}

TEST(GraphingLinesTest, FractionsAndSidesComeInTheirShares)
{
    RandomSource::Seed(2024);
    int fractionalSlopes = 0, fractionalIntercepts = 0, nonZeroIntercepts = 0, yFirst = 0;
    const int count = 4000;
    for (int n = 0; n < count; ++n)
    {
        GraphingLines q(GraphingLinesOptions().Form(FORM_SLOPE_INTERCEPT).Min(10).Max(20).Fractions(true));
        fractionalSlopes += q.GetSlopeDen() != 1;
        nonZeroIntercepts += q.GetInterceptNum() != 0;
        fractionalIntercepts += q.GetInterceptDen() != 1;
        yFirst += q.GetEquation().StartsWith("y=");
    }
    // Half the slopes are drawn as fractions, some of which reduce to whole numbers; a fifth of
    // the non-zero intercepts; "y=" leads three times in four.
    EXPECT_GT(fractionalSlopes, count * 35 / 100);
    EXPECT_LT(fractionalSlopes, count * 50 / 100);
    EXPECT_GT(fractionalIntercepts, nonZeroIntercepts * 12 / 100);
    EXPECT_LT(fractionalIntercepts, nonZeroIntercepts * 20 / 100);
    EXPECT_GT(yFirst, count * 70 / 100);
    EXPECT_LT(yFirst, count * 80 / 100);
}

TEST(GraphingLinesTest, DrawsFollowTheGeneratorsOrder)
{
    struct Case
    {
        const char* name;
        int form;
        bool fractions;
        std::vector<int> draws;
        int slopeNum, slopeDen, interceptNum, interceptDen;
        const char* equation;
    };
    const Case cases[] = {
        // slope 5 % 8 + 1 = 6, kept positive (1 % 3); even draw: a denominator 3 % 8 + 1 = 4, 6/4 = 3/2.
        // Intercept 4, negated (0 % 3); 5 % 5 == 0: denominator 5 % 8 + 1 = 6, -4/6 = -2/3.
        // 1 & 3 is not 0: "y=" first.
        {"FractionsSlopeIntercept", FORM_SLOPE_INTERCEPT, true, {5, 1, 2, 3, 4, 0, 5, 5, 1}, 3, 2, -2, 3,
         "y=(3/2)x + -2/3"},
        // A denominator equal to the numerator is drawn again (7 % 8 + 1 = 8 = 8), then 1.
        // 4 & 3 is 0: the sides change places.
        {"RedrawnDenominator", FORM_SLOPE_INTERCEPT, true, {7, 1, 0, 7, 1, 0, 1, 1, 4}, 4, 1, 0, 1, "4x=y"},
        // An odd draw keeps the slope whole; with fractions off no draw decides.
        {"WholeSlope", FORM_SLOPE_INTERCEPT, true, {2, 1, 1, 5, 0, 3, 2}, 3, 1, -5, 1, "y=3x + -5/1"},
        // Standard form: k = 1 % 4 + 1 = 2, kept positive, left side first.
        {"Standard", FORM_STANDARD, false, {2, 1, 5, 0, 1, 1, 1}, 3, 1, -5, 1, "-6x + 2y=-10/1"},
        // Slope -2 over 2 % 8 + 1 = 3. k = 2 % 4 + 1 = 3, negated, right side first; a fractional
        // slope keeps its denominator: -6 = -2x - 3y.
        {"StandardFraction", FORM_STANDARD, true, {1, 0, 0, 2, 2, 1, 4, 2, 0, 0}, -2, 3, 2, 1,
         "-6/1=(-6/3)x + -3y"},
        {"ZeroInterceptStandard", FORM_STANDARD, false, {0, 1, 0, 1, 0, 1, 1}, 1, 1, 0, 1, "-1x + 1y=0/1"},
        {"Given", FORM_GIVEN, false, {3, 2, 6, 2}, 4, 1, 6, 1, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestSupport::ScriptedRandom script(c.draws);
        GraphingLines q(GraphingLinesOptions().Form(c.form).Min(1).Max(8).Fractions(c.fractions));
        EXPECT_EQ(c.draws.size(), script.Used());
        EXPECT_EQ(c.slopeNum, q.GetSlopeNum());
        EXPECT_EQ(c.slopeDen, q.GetSlopeDen());
        EXPECT_EQ(c.interceptNum, q.GetInterceptNum());
        EXPECT_EQ(c.interceptDen, q.GetInterceptDen());
        EXPECT_EQ(c.equation, q.GetEquation());
    }
}

TEST(GraphingLinesTest, RangesTooSmallToDrawFromStillGenerate)
{
    // Stored records may carry any range: one below 1 draws as 1, and a range of 1 has no
    // second denominator to draw, so it keeps whole numbers instead of looping.
    RandomSource::Seed(5);
    for (int max : {-3, 0, 1})
        for (int n = 0; n < 50; ++n)
        {
            GraphingLines q(GraphingLinesOptions().Form(FORM_SLOPE_INTERCEPT).Min(1).Max(max).Fractions(true));
            ASSERT_EQ(1, std::abs(q.GetSlopeNum()));
            ASSERT_EQ(1, q.GetSlopeDen());
            ASSERT_EQ(0, q.GetInterceptNum());
            ASSERT_EQ(1, q.GetInterceptDen());
            ASSERT_EQ(max, q.GetMaxNum());
        }
}

namespace
{
std::string GraphingOptions(Question& question)
{
    auto& q = dynamic_cast<GraphingLines&>(question);
    return wxString::Format("form %d, range %d..%d, fractions %d", q.GetForm(), q.GetMinNum(), q.GetMaxNum(),
                            q.IsFractions())
        .ToStdString();
}

const KindRecordCase kGraphingCases[] = {
    {"Given", [] { return new GraphingLines(GraphingLinesOptions().Form(FORM_GIVEN).Min(1)
        .Max(8)); }, &GraphingOptions, &GraphingOptions},
    {"Standard", [] { return new GraphingLines(GraphingLinesOptions().Form(FORM_STANDARD).Min(5).Max(10)
        .Fractions(true)); }, &GraphingOptions,
     &GraphingOptions},
    {"SlopeIntercept", [] { return new GraphingLines(GraphingLinesOptions().Form(FORM_SLOPE_INTERCEPT).Min(10)
        .Max(20).Fractions(true)); }, &GraphingOptions,
     &GraphingOptions},
};
}

INSTANTIATE_TEST_SUITE_P(Graphing, KindRecordTest, ::testing::ValuesIn(kGraphingCases), KindRecordTest::CaseName);

TEST(GraphingLinesTest, RecordHoldsTheFieldsInTheirOrder)
{
    TestSupport::ScriptedRandom script({5, 1, 2, 3, 4, 0, 5, 5, 1});
    GraphingLines q(GraphingLinesOptions().Form(FORM_SLOPE_INTERCEPT).Min(10).Max(20).Fractions(true));
    RecordWriter head;
    GraphingLines().SaveBase(head);
    const std::vector<unsigned char> bytes = SaveRecord(q);
    ASSERT_GT(bytes.size(), head.GetSize());
    RecordWriter expected;
    for (int v : {3, 10, 20, 1, 3, 2, -2, 3})
        expected.WriteInt32(v);
    expected.WriteText("y=(3/2)x + -2/3");
    EXPECT_EQ(expected.GetBytes(), std::vector<unsigned char>(bytes.begin() + static_cast<long>(head.GetSize()),
                                                              bytes.end()));

    std::unique_ptr<Question> copy = ReadRecord(bytes);
    auto* read = dynamic_cast<GraphingLines*>(copy.get());
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(FORM_SLOPE_INTERCEPT, read->GetForm());
    EXPECT_EQ(3, read->GetSlopeNum());
    EXPECT_EQ(2, read->GetSlopeDen());
    EXPECT_EQ(-2, read->GetInterceptNum());
    EXPECT_EQ(3, read->GetInterceptDen());
    EXPECT_EQ("y=(3/2)x + -2/3", read->GetEquation());
    ASSERT_NE(nullptr, read->GetExpression());
    // Normalised: no blanks, the "+ -" one binary minus.
    EXPECT_EQ(Expression::CheckSyntax("y=(3/2)x + -2/3"), read->GetExpression()->GetExpression());
    EXPECT_TRUE(read->IsFractions());
}

TEST(GraphingLinesTest, OddStoredValuesLoadAndRegenerate)
{
    // Values no generator makes but a file can hold: a zero denominator, an empty range, huge
    // numbers. The question loads (one odd question must not cost the document) and regenerates.
    GraphingLines empty;
    RecordWriter writer;
    empty.SaveBase(writer);
    for (int v : {7, 0, 0, 1, INT32_MAX, 0, INT32_MIN, -1})
        writer.WriteInt32(v);
    writer.WriteText("whatever");
    std::unique_ptr<Question> read = ReadRecord(writer.GetBytes());
    ASSERT_NE(nullptr, read);
    std::unique_ptr<Question> fresh(read->Regenerate());
    ASSERT_NE(nullptr, fresh);
    auto& q = dynamic_cast<GraphingLines&>(*fresh);
    EXPECT_EQ(7, q.GetForm());
    EXPECT_EQ("", q.GetEquation());
}
