// Every generated equation must really be solved by the answer it stores, and keep to the
// options it was made with.
#include <cstdlib>
#include <numeric>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "kinds/algebra/Equation.h"
#include "kinds/algebra/EquationType.h"
#include "kinds/algebra/LinearEquationCheck.h"
#include "model/RandomSource.h"
#include "model/TextMeasure.h"
#include "support/TestSupport.h"

using LinearEquationCheck::Difference;
using LinearEquationCheck::Make;

namespace
{
struct Options
{
    int type;
    int max;
    bool fractions;
    bool negative;
};

// What many seeds of one set of options produced.
struct Seen
{
    int negatives = 0;
    int fractionAnswers = 0;
    int generated = 0;
};

// Enough seeds to meet every branch of the generators; more only slow the sanitised build.
const int kSeeds = 120;

void CheckSeeds(const Options& o, Seen& seen, const char* unknown = "x")
{
    // What is generated does not depend on how texts measure; fixed metrics spare the fonts.
    TextMeasure::FixedMetrics fixed(10, 16);
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed)
    {
        RandomSource::Seed(seed);
        Equation q(EquationOptions()
                       .Type(o.type)
                       .Min(1)
                       .Max(o.max)
                       .Fractions(o.fractions)
                       .Negative(o.negative)
                       .Unknown(unknown));
        const std::string text = q.GetEquation().ToStdString();
        SCOPED_TRACE(text + " seed " + std::to_string(seed));
        const int top = q.GetAnswerTop();
        const int bottom = q.GetAnswerBottom();
        ASSERT_GE(bottom, 1);
        ASSERT_NE(top, 0);
        const auto at = Difference(text, unknown[0], Make(top, bottom));
        ASSERT_TRUE(at.has_value()) << "the text does not read as an equation";
        EXPECT_EQ(0, at->top) << "the stored answer " << top << "/" << bottom << " does not solve it";
        // One solution only: the equation is no identity.
        const auto elsewhere = Difference(text, unknown[0], Make(top + bottom, bottom));
        ASSERT_TRUE(elsewhere.has_value());
        EXPECT_NE(0, elsewhere->top);
        if (!o.negative)
            EXPECT_GT(top, 0);
        if (!o.fractions)
            EXPECT_EQ(1, bottom);
        // The number size bounds the answer.
        if (o.type == EQUATION_RATIO && bottom == 1)
            EXPECT_LE(top, o.max);
        if (o.type >= EQUATION_SINGLE2 && !o.fractions)
            EXPECT_LE(std::abs(top), 2 * o.max);
        seen.negatives += top < 0;
        seen.fractionAnswers += bottom > 1 && top % bottom != 0;
        ++seen.generated;
    }
}
}

class EveryFormat : public ::testing::TestWithParam<int>
{
};

// One run per format, so the formats are checked side by side.
TEST_P(EveryFormat, EveryAnswerSolvesItsEquationWithEveryOptionAndSize)
{
    const int type = GetParam();
    {
        for (int max : {12, 26, 49, 99})
            for (bool fractions : {false, true})
                for (bool negative : {false, true})
                {
                    SCOPED_TRACE(::testing::Message() << "type " << type << " max " << max << " fractions "
                                                      << fractions << " negative " << negative);
                    Seen seen;
                    CheckSeeds({type, max, fractions, negative}, seen);
                    if (HasFatalFailure())
                        return;
                    // The options show: types that allow them give negative and fraction answers.
                    if (negative && type != EQUATION_RATIO)
                        EXPECT_GT(seen.negatives, kSeeds / 8);
                    if (fractions && type != EQUATION_MULTI1)
                        EXPECT_GT(seen.fractionAnswers, 0);
                    if (type == EQUATION_RATIO || type == EQUATION_MULTI1)
                        if (!fractions || type == EQUATION_MULTI1)
                            EXPECT_EQ(0, seen.fractionAnswers);
                    if (type == EQUATION_RATIO)
                        EXPECT_EQ(0, seen.negatives);
                }
    }
}

INSTANTIATE_TEST_SUITE_P(EquationGenerators, EveryFormat, ::testing::Range(0, int(EQUATION_TYPE_COUNT)));

TEST(EquationGenerators, TheUnknownSymbolIsWrittenForTheUnknown)
{
    for (int type = 0; type < EQUATION_TYPE_COUNT; ++type)
    {
        Seen seen;
        CheckSeeds({type, 26, false, true}, seen, "q");
        RandomSource::Seed(3);
        Equation q(EquationOptions().Type(type).Min(1).Max(26).Unknown("q"));
        EXPECT_NE(wxNOT_FOUND, q.GetEquation().Find('q'));
        EXPECT_EQ(wxNOT_FOUND, q.GetEquation().Find('x'));
    }
}

TEST(EquationGenerators, RatioFractionAnswersAreProperAndInLowestTerms)
{
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed)
    {
        RandomSource::Seed(seed);
        Equation q(EquationOptions().Type(EQUATION_RATIO).Min(1).Max(49).Fractions(true).Negative(true));
        const int top = q.GetAnswerTop();
        const int bottom = q.GetAnswerBottom();
        if (bottom == 1)
            continue;
        EXPECT_LT(top, bottom);
        EXPECT_EQ(1, std::gcd(top, bottom));
    }
}

TEST(EquationGenerators, TheProductFormMovesAFractionAnswerUntilTheProductIsWhole)
{
    // 7 (answer), fraction draw even, 3 (denominator), sides even, a = 5, product form.
    TestSupport::ScriptedRandom script({5, 0, 2, 0, 3, 0});
    Equation q(EquationOptions().Type(EQUATION_SINGLE1).Min(1).Max(12).Fractions(true));
    EXPECT_EQ("5x = 15", q.GetEquation());
    EXPECT_EQ(9, q.GetAnswerTop());
    EXPECT_EQ(3, q.GetAnswerBottom());
}

TEST(EquationGenerators, AMultiStepConstantOfZeroIsWrittenAsPlusZero)
{
    // Answer 2, sides even, a = 3, c = 4, d = 2 (so e = 0), layout even.
    TestSupport::ScriptedRandom script({1, 0, 1, 2, 1, 0});
    Equation q(EquationOptions().Type(EQUATION_MULTI1).Min(1).Max(12).Fractions(true));
    EXPECT_EQ("4x+0=3x+2", q.GetEquation());
    EXPECT_EQ(2, q.GetAnswerTop());
    EXPECT_EQ(1, q.GetAnswerBottom());
}

TEST(EquationGenerators, ASignedNumberBeforeATermBringsItsOwnMinus)
{
    // Answer 3 negated, sides even, c = 2, a = 5: k = (2 - 5)(-3) = 9; then the same with a
    // positive answer gives k = -9, written first with its sign.
    {
        TestSupport::ScriptedRandom script({2, 0, 0, 0, 3, 1});
        Equation q(EquationOptions().Type(EQUATION_DOUBLE2).Min(1).Max(12).Negative(true));
        EXPECT_EQ("9+5x=2x", q.GetEquation());
        EXPECT_EQ(-3, q.GetAnswerTop());
    }
    {
        TestSupport::ScriptedRandom script({2, 1, 0, 0, 3, 1});
        Equation q(EquationOptions().Type(EQUATION_DOUBLE2).Min(1).Max(12).Negative(true));
        EXPECT_EQ("-9+5x=2x", q.GetEquation());
        EXPECT_EQ(3, q.GetAnswerTop());
    }
}

TEST(EquationGenerators, FormatsOutsideTheSixGiveAnEmptyEquationAndTheFirstAnswer)
{
    for (int type : {-1, 6, 7, 1000})
    {
        RandomSource::Seed(1);
        Equation q(EquationOptions().Type(type).Min(1).Max(12).Fractions(true).Negative(true));
        EXPECT_TRUE(q.GetEquation().empty());
        EXPECT_EQ(1, q.GetAnswerTop());
        EXPECT_EQ(1, q.GetAnswerBottom());
        EXPECT_EQ(0, RandomSource::DrawCount());
    }
}

TEST(EquationGenerators, NumberSizesNoDialogOffersStillGenerateSolvableEquations)
{
    // Only a file the program did not write holds these.
    TextMeasure::FixedMetrics fixed(10, 16);
    for (int max : {-5, 0, 1, 2, 3, 11, 100, 5000, 2000000000})
        for (int type = 0; type < EQUATION_TYPE_COUNT; ++type)
        {
            SCOPED_TRACE(::testing::Message() << "max " << max << " type " << type);
            for (std::uint32_t seed = 1; seed <= 40; ++seed)
            {
                RandomSource::Seed(seed);
                Equation q(EquationOptions().Type(type).Min(1).Max(max).Fractions(true).Negative(true));
                const auto at = Difference(q.GetEquation().ToStdString(), 'x',
                                           Make(q.GetAnswerTop(), q.GetAnswerBottom()));
                ASSERT_TRUE(at.has_value()) << q.GetEquation();
                EXPECT_EQ(0, at->top) << q.GetEquation();
            }
        }
}
