/*
 * Checks, for nine question kinds, that options given by named setters come back unchanged through
 * the question's own getters, through GetOptions, and through a regenerated question. Each
 * comparison renders options with a Text overload that spells out every field. FromGetters
 * rebuilds an options object from the kind's separate getters. ExpectKept runs all three
 * comparisons for one kind and set of options. The hidden-message puzzle test also checks each
 * equation the puzzle makes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kinds/algebra/Equation.h"
#include "kinds/algebra/EquationPuzzle.h"
#include "kinds/algebra/GraphingLines.h"
#include "kinds/basic/Arithmetic.h"
#include "kinds/basic/DecimalOperation.h"
#include "kinds/basic/FactoringIntegers.h"
#include "kinds/basic/FractionOperation.h"
#include "kinds/basic/MixedNumbers.h"
#include "kinds/basic/StatComputation.h"
#include "support/TestSupport.h"

// Each option reaches the question under its own name, comes back from GetOptions under the same
// name, and a regenerated question keeps them all: two options of one type trading places (the
// bounds, or two of the flags) shows as a difference. Each table holds cases whose like-typed
// options all differ, and the same flags the other way round.
namespace
{
// Every field gets its own label, so two like-typed options trading places changes the text;
// std::to_string prints bools as 0 or 1.
std::string Text(const ArithmeticOptions& o)
{
    return "operation " + std::to_string(o.operation) + ", min " + std::to_string(o.min) + ", max " +
           std::to_string(o.max) + ", remainders " + std::to_string(o.remainders) + ", negatives " +
           std::to_string(o.negatives);
}

std::string Text(const MixedNumbersOptions& o)
{
    return "exercise " + std::to_string(o.exercise) + ", min " + std::to_string(o.min) + ", max " +
           std::to_string(o.max);
}

std::string Text(const StatComputationOptions& o)
{
    return "count " + std::to_string(o.count) + ", min " + std::to_string(o.min) + ", max " + std::to_string(o.max) +
           ", mean " + std::to_string(o.mean) + ", median " + std::to_string(o.median) + ", mode " +
           std::to_string(o.mode) + ", range " + std::to_string(o.range) + ", negative " +
           std::to_string(o.negative) + ", in order " + std::to_string(o.inOrder);
}

std::string Text(const FractionOperationOptions& o)
{
    return "operation " + std::to_string(o.operation) + ", tops " + std::to_string(o.minTop) + ".." +
           std::to_string(o.maxTop) + ", bottoms " + std::to_string(o.minBottom) + ".." + std::to_string(o.maxBottom) +
           ", three " + std::to_string(o.three) + ", like " + std::to_string(o.like);
}

std::string Text(const DecimalOperationOptions& o)
{
    return "operation " + std::to_string(o.operation) + ", min " + std::to_string(o.min) + ", max " +
           std::to_string(o.max) + ", mantissas " + std::to_string(o.minMantissa) + ".." +
           std::to_string(o.maxMantissa);
}

std::string Text(const FactoringIntegersOptions& o)
{
    return "exercise " + std::to_string(o.exercise) + ", min " + std::to_string(o.min) + ", max " +
           std::to_string(o.max) + ", three " + std::to_string(o.three);
}

std::string Text(const GraphingLinesOptions& o)
{
    return "form " + std::to_string(o.form) + ", min " + std::to_string(o.min) + ", max " + std::to_string(o.max) +
           ", fractions " + std::to_string(o.fractions);
}

std::string Text(const EquationOptions& o)
{
    // The unknown is a wxString, turned into a std::string for the comparison.
    return "type " + std::to_string(o.type) + ", min " + std::to_string(o.min) + ", max " + std::to_string(o.max) +
           ", fractions " + std::to_string(o.fractions) + ", negative " + std::to_string(o.negative) + ", unknown " +
           o.unknown.ToStdString();
}

std::string Text(const EquationPuzzleOptions& o)
{
    // One character per include entry, in type order, 1 when included: included, excluded,
    // included gives "101".
    std::string formats;
    for (bool included : o.include)
        formats += included ? '1' : '0';
    return "message " + o.message.ToStdString() + ", min " + std::to_string(o.min) + ", max " +
           std::to_string(o.max) + ", formats " + formats + ", negative " + std::to_string(o.negative);
}

// What the question's own getters report, gathered by name.
ArithmeticOptions FromGetters(const Arithmetic& q)
{
    return ArithmeticOptions().Operation(q.GetOperation()).Min(q.GetMin()).Max(q.GetMax())
        .Remainders(q.GetIsRemainder()).Negatives(q.GetIsNegative());
}

MixedNumbersOptions FromGetters(const MixedNumbers& q)
{
    return MixedNumbersOptions().Exercise(q.GetExercise()).Min(q.GetMin()).Max(q.GetMax());
}

StatComputationOptions FromGetters(const StatComputation& q)
{
    return StatComputationOptions().Count(q.GetNumDataPoints()).Min(q.GetMinNum()).Max(q.GetMaxNum()).Mean(q.IsMean())
        .Median(q.IsMedian()).Mode(q.IsMode()).Range(q.IsRange()).Negative(q.IsNegative()).InOrder(q.IsInOrder());
}

FractionOperationOptions FromGetters(const FractionOperation& q)
{
    return FractionOperationOptions().Operation(q.GetOperation()).MinTop(q.GetMinTop()).MaxTop(q.GetMaxTop())
        .MinBottom(q.GetMinBottom()).MaxBottom(q.GetMaxBottom()).Three(q.HasThirdFraction())
        .Like(q.IsLikeDenominators());
}

DecimalOperationOptions FromGetters(const DecimalOperation& q)
{
    return DecimalOperationOptions().Operation(q.GetOperation()).Min(q.GetMin()).Max(q.GetMax())
        .MinMantissa(q.GetMinMantissa()).MaxMantissa(q.GetMaxMantissa());
}

FactoringIntegersOptions FromGetters(const FactoringIntegers& q)
{
    // Three is read as whether the third number is above 0.
    return FactoringIntegersOptions().Exercise(q.GetExercise()).Min(q.GetMin()).Max(q.GetMax())
        .Three(q.GetThirdNum() > 0);
}

GraphingLinesOptions FromGetters(const GraphingLines& q)
{
    return GraphingLinesOptions().Form(q.GetForm()).Min(q.GetMinNum()).Max(q.GetMaxNum()).Fractions(q.IsFractions());
}

EquationOptions FromGetters(const Equation& q)
{
    return EquationOptions().Type(q.GetType()).Min(q.GetMinNum()).Max(q.GetMaxNum()).Fractions(q.IsFractions())
        .Negative(q.IsNegative()).Unknown(q.GetUnknownSym());
}

EquationPuzzleOptions FromGetters(const EquationPuzzle& q)
{
    EquationPuzzleOptions options =
        EquationPuzzleOptions().Message(q.GetMessage()).Min(q.GetMinNum()).Max(q.GetMaxNum()).Negative(q.IsNegative());
    // Every type below EQUATION_TYPE_COUNT is set from IsLegitEquationType, so excluded types are
    // compared as well as included ones.
    for (int type = 0; type < EQUATION_TYPE_COUNT; ++type)
        options.Include(type, q.IsLegitEquationType(type));
    return options;
}

template <typename Kind, typename Options> void ExpectKept(const Options& options)
{
    // Compares the options first with the getters, then with GetOptions, then with GetOptions of
    // the regenerated question; the reference dynamic_cast throws if Regenerate gives another
    // kind.
    Kind q(options);
    EXPECT_EQ(Text(options), Text(FromGetters(q)));
    EXPECT_EQ(Text(options), Text(q.GetOptions()));
    std::unique_ptr<Question> fresh(q.Regenerate());
    ASSERT_NE(nullptr, fresh);
    EXPECT_EQ(Text(options), Text(dynamic_cast<Kind&>(*fresh).GetOptions()));
}
}

TEST(KindOptionsTest, IntegerOperationsKeepEachOptionUnderItsName)
{
    // Min and max differ in each case, and the two cases set different flags: remainders in one,
    // negatives in the other.
    const ArithmeticOptions cases[] = {
        ArithmeticOptions().Operation(OPERATION_DIVISION).Min(10).Max(99).Remainders(true),
        ArithmeticOptions().Operation(OPERATION_SUBTRACTION).Min(199).Max(999).Negatives(true),
    };
    for (const ArithmeticOptions& options : cases)
    {
        SCOPED_TRACE(Text(options));
        ExpectKept<Arithmetic>(options);
    }
}

TEST(KindOptionsTest, FractionBasicsKeepEachOptionUnderItsName)
{
    // Each case uses a different exercise with distinct bounds.
    const MixedNumbersOptions cases[] = {
        MixedNumbersOptions().Exercise(MixedNumbers::MIXED_TO_FRACTION).Min(2).Max(9),
        MixedNumbersOptions().Exercise(MixedNumbers::EQUIVALENT).Min(3).Max(12),
    };
    for (const MixedNumbersOptions& options : cases)
    {
        SCOPED_TRACE(Text(options));
        ExpectKept<MixedNumbers>(options);
    }
}

TEST(KindOptionsTest, DecimalOperationsKeepEachOptionUnderItsName)
{
    // Within each case the four bounds all differ: 10, 99, 10, 100 shares a value only across min
    // and minMantissa, two options of different roles.
    const DecimalOperationOptions cases[] = {
        DecimalOperationOptions().Operation(OPERATION_MULTIPLICATION).Min(10).Max(99).MinMantissa(10).MaxMantissa(100),
        DecimalOperationOptions().Operation(OPERATION_SUBTRACTION).Min(1000).Max(9999).MinMantissa(100)
            .MaxMantissa(1000),
    };
    for (const DecimalOperationOptions& options : cases)
    {
        SCOPED_TRACE(Text(options));
        ExpectKept<DecimalOperation>(options);
    }
}

TEST(KindOptionsTest, FactoringKeepsEachOptionUnderItsName)
{
    // The GCF case sets three numbers and the LCM case does not, so the flag is seen both ways.
    const FactoringIntegersOptions cases[] = {
        FactoringIntegersOptions().Exercise(EXERCISE_GCF).Min(10).Max(99).Three(true),
        FactoringIntegersOptions().Exercise(EXERCISE_LCM).Min(199).Max(999),
    };
    for (const FactoringIntegersOptions& options : cases)
    {
        SCOPED_TRACE(Text(options));
        ExpectKept<FactoringIntegers>(options);
    }
}

TEST(KindOptionsTest, FractionOperationsKeepEachOptionUnderItsName)
{
    // Within each case the four bounds all differ, and the cases split the flags: Three in the
    // first, Like in the second.
    const FractionOperationOptions cases[] = {
        FractionOperationOptions().Operation(OPERATION_SUBTRACTION).MinTop(2).MaxTop(9).MinBottom(3).MaxBottom(12)
            .Three(true),
        FractionOperationOptions().Operation(OPERATION_DIVISION).MinTop(10).MaxTop(50).MinBottom(12).MaxBottom(60)
            .Like(true),
    };
    for (const FractionOperationOptions& options : cases)
    {
        SCOPED_TRACE(Text(options));
        ExpectKept<FractionOperation>(options);
    }
}

TEST(KindOptionsTest, GraphingKeepsEachOptionUnderItsName)
{
    // Fractions is set in the standard-form case only.
    const GraphingLinesOptions cases[] = {
        GraphingLinesOptions().Form(FORM_STANDARD).Min(5).Max(10).Fractions(true),
        GraphingLinesOptions().Form(FORM_SLOPE_INTERCEPT).Min(1).Max(8),
    };
    for (const GraphingLinesOptions& options : cases)
    {
        SCOPED_TRACE(Text(options));
        ExpectKept<GraphingLines>(options);
    }
}

TEST(KindOptionsTest, StatisticsKeepEachOptionUnderItsName)
{
    // Each of the six flags is set in exactly one of the two cases, so any two flags trading
    // places shows up in one of them.
    const StatComputationOptions cases[] = {
        StatComputationOptions().Count(7).Min(1).Max(35).Mean(true).Mode(true).Negative(true),
        StatComputationOptions().Count(12).Min(10).Max(100).Median(true).Range(true).InOrder(true),
    };
    for (const StatComputationOptions& options : cases)
    {
        SCOPED_TRACE(Text(options));
        ExpectKept<StatComputation>(options);
    }
}

TEST(KindOptionsTest, StatisticsWithGivenValuesTakeTheirCountFromThem)
{
    const StatComputationOptions options =
        StatComputationOptions().Count(30).Min(1).Max(35).Median(true).Range(true).InOrder(true);
    // The given values decide the count: three values override Count(30).
    StatComputation q(options, {9, 3, 5});
    EXPECT_EQ(3, q.GetNumDataPoints());
    EXPECT_EQ((std::vector<int>{9, 3, 5}), q.GetNumbers());
    // GetOptions reports a count of 3 and keeps every other option as given.
    EXPECT_EQ(Text(StatComputationOptions(options).Count(3)), Text(q.GetOptions()));
}

TEST(KindOptionsTest, EquationsKeepEachOptionUnderItsName)
{
    // Fractions and the unknown "k" are set in the first case, negatives in the second.
    const EquationOptions cases[] = {
        EquationOptions().Type(EQUATION_DOUBLE1).Min(8).Max(49).Fractions(true).Unknown("k"),
        EquationOptions().Type(EQUATION_MULTI1).Min(1).Max(12).Negative(true),
    };
    for (const EquationOptions& options : cases)
    {
        SCOPED_TRACE(Text(options));
        ExpectKept<Equation>(options);
    }
}

// The puzzle keeps its own options, and each equation it makes is solved for its letter and
// drawn with the puzzle's size and sign, never with fractions.
TEST(KindOptionsTest, HiddenMessagePuzzlesKeepEachOptionUnderItsName)
{
    // The two cases include different equation types, and negatives is set only in the second.
    const EquationPuzzleOptions cases[] = {
        EquationPuzzleOptions().Message("on to it").Min(8).Max(49).Include({EQUATION_SINGLE1, EQUATION_SINGLE2}),
        EquationPuzzleOptions().Message("no").Min(1).Max(26).Include({EQUATION_RATIO, EQUATION_DOUBLE1, EQUATION_MULTI1}).Negative(true),
    };
    for (const EquationPuzzleOptions& options : cases)
    {
        SCOPED_TRACE(Text(options));
        ExpectKept<EquationPuzzle>(options);
        // A second puzzle from the same options is inspected equation by equation.
        EquationPuzzle puzzle(options);
        std::string letters;
        for (int i = 0; i < puzzle.GetNumEquations(); ++i)
        {
            auto& equation = dynamic_cast<Equation&>(*puzzle.GetEquation(i));
            const EquationOptions made = equation.GetOptions();
            // Each equation's type must be one the options include.
            EXPECT_TRUE(options.include[made.type]) << made.type;
            // Copying made and overwriting min, max, fractions and negative with the puzzle's
            // values leaves the text equal only if the equation already had them; its type and
            // unknown stay as made.
            EXPECT_EQ(Text(EquationOptions(made).Min(options.min).Max(options.max).Fractions(false).Negative(
                          options.negative)),
                      Text(made));
            letters += made.unknown.ToStdString();
        }
        // Sorting the unknowns allows any equation order; "on to it" must give i, n, o, t, one
        // unknown per distinct letter with the spaces ignored, and "no" gives n, o.
        std::sort(letters.begin(), letters.end());
        EXPECT_EQ(options.message == "no" ? "no" : "inot", letters);
    }
}
