// What the typesetter draws must mean what the teacher typed. An evaluator of calculator text,
// independent of the program's normaliser and tree, reads both the typed text and the drawing
// (read back from a recording context) at several points; every text either keeps its value or
// is refused.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <wx/font.h>

#include "kinds/algebra/CalculatorText.h"
#include "kinds/algebra/Expression.h"
#include "kinds/algebra/TypesetReading.h"
#include "model/FixedMetricsDC.h"
#include "model/RandomSource.h"
#include "model/TextMeasure.h"

namespace
{
const int kChar = 10;
const int kLine = 20;
const int kPoints = 12;
const int kPointsCompared = 4;

enum class Verdict
{
    Refused,
    Same,
    Differs,
    // The program drew something for text that has no meaning as calculator text.
    MeaningGiven,
    // Undefined at every point tried (a division by zero, say): nothing to compare.
    NotCompared
};

struct Reading
{
    Verdict verdict;
    std::string normalised;
    std::string drawn;
};

class MeaningChecker
{
public:
    MeaningChecker() : fixed(kChar, kLine), dc(kChar, kLine) {}

    std::string Drawn(const wxString& normalised)
    {
        dc.ClearDrawnTexts();
        dc.SetFont(wxFont(wxFontInfo(kPoints).Family(wxFONTFAMILY_SWISS)));
        Expression(normalised).Draw(dc, 1.0, 100, 300);
        return TypesetReading::Read(dc, kChar, kLine, kPoints);
    }

    Reading Check(const std::string& typed)
    {
        const wxString normalised = Expression::CheckSyntax(wxString::FromUTF8(typed));
        Reading reading{Verdict::Refused, normalised.utf8_string(), ""};
        if (normalised.empty())
            return reading;
        reading.drawn = Drawn(normalised);
        const std::string letters = CalculatorText::Letters(typed + reading.drawn);
        int compared = 0;
        for (int point = 0; point < kPointsCompared; ++point)
        {
            std::map<char, double> values;
            for (char letter : letters)
                values[letter] = 0.5 + (RandomSource::Next() % 2500) / 1000.0;
            const auto meant = CalculatorText::Evaluate(typed, values);
            if (!meant)
            {
                reading.verdict = Verdict::MeaningGiven;
                return reading;
            }
            const auto shown = CalculatorText::Evaluate(reading.drawn, values);
            if (!shown || shown->size() != meant->size())
            {
                reading.verdict = Verdict::Differs;
                return reading;
            }
            bool defined = true;
            for (double side : *meant)
                defined = defined && std::isfinite(side) && std::fabs(side) < 1e12;
            if (!defined)
                continue;
            for (size_t side = 0; side < meant->size(); ++side)
            {
                const double a = (*meant)[side];
                const double b = (*shown)[side];
                if (!std::isfinite(b) || std::fabs(a - b) > 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}))
                {
                    reading.verdict = Verdict::Differs;
                    return reading;
                }
            }
            ++compared;
        }
        reading.verdict = compared > 0 ? Verdict::Same : Verdict::NotCompared;
        return reading;
    }

private:
    TextMeasure::FixedMetrics fixed;
    FixedMetricsDC dc;
};

std::string Described(const std::string& typed, const Reading& reading)
{
    std::string normalised = reading.normalised;
    for (char& c : normalised)
        if (c == BinaryMinusMarker)
            c = '~';
    return "typed \"" + typed + "\", normalised \"" + normalised + "\", drawn \"" + reading.drawn + "\"";
}

// Random calculator text of the kinds teachers type: signs (also doubled), nested groups,
// products written out and side by side, powers with signed and grouped exponents, divisions,
// decimals, coefficients and divisors of one, and blanks here and there.
class TextMaker
{
public:
    static constexpr size_t kLongest = 60;

    // At most kLongest characters, as equations on a worksheet are a line long, and exponents
    // nest at most three deep: the exponent font shrinks by 3 points a level down to 2 points, so
    // at 12 points the fourth level is the last one drawn smaller than the one it stands on.
    std::string Equation()
    {
        for (;;)
        {
            std::string text = Sum(2);
            if (Roll(10) < 8)
                text += Pick({"=", " = ", "= ", "=="}) + Sum(2);
            if (text.size() <= kLongest)
                return text;
        }
    }

private:
    int Roll(int n) { return RandomSource::Next() % n; }
    static bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '.'; }

    std::string Pick(std::initializer_list<const char*> choices)
    {
        const int k = Roll(static_cast<int>(choices.size()));
        return *(choices.begin() + k);
    }

    std::string Sum(int depth)
    {
        std::string text;
        if (Roll(4) == 0)
            text += Pick({"-", "-", "--", "+", "-+"});
        text += Term(depth);
        for (int n = Roll(3); n > 0; --n)
            text += Pick({" + ", " - ", "-", "+", "+-", "--", " - -", "-+"}) + Term(depth);
        return text;
    }

    std::string Term(int depth)
    {
        std::string text = Factor(depth);
        for (int n = Roll(3); n > 0; --n)
        {
            // A division by a sign ("x/-2") is refused: only now and then.
            std::string joint = Roll(30) == 0 ? "/-" : Pick({"*", "", "", "/", "/", " * ", "*-", "/"});
            const std::string next = Factor(depth);
            // Numbers side by side are one number ("2" "3" is 23): the product is written out.
            if (joint.empty() && IsNumberChar(text.back()) && IsNumberChar(next.front()))
                joint = "*";
            text += joint + next;
        }
        return text;
    }

    std::string Factor(int depth)
    {
        std::string text = Atom(depth);
        if (Roll(4) == 0)
            text += "^" + Pick({"2", "3", "1", "-1", "x", "-2", "0.5", "1"});
        else if (Roll(8) == 0 && depth > 0)
            text += "^(" + Sum(depth - 1) + ")";
        return text;
    }

    std::string Atom(int depth)
    {
        if (depth > 0 && Roll(4) == 0)
            return Pick({"(", "-(", "(-"}) + Sum(depth - 1) + ")";
        return Pick({"x", "y", "a", "2", "3", "1", "12", "0.5", ".5", "2.5", "1x", "2x", "xy", "x2", "5", "x", "y"});
    }
};

// Fractions whose numerator or denominator holds a power of a fraction or a fraction of a
// fraction, first, in the middle or last among its operands, and such fractions again inside
// sums, products, powers, exponents and one another, typed the ways teachers type them: the
// shapes whose main bar once fell short of what it divides.
class NestedFractionMaker
{
public:
    std::string Equation()
    {
        for (;;)
        {
            std::string text = Side(2);
            if (Roll(10) < 8)
                text += Pick({" = ", "=", " = "}) + Side(2);
            if (text.size() <= 60)
                return text;
        }
    }

private:
    int Roll(int n) { return RandomSource::Next() % n; }

    std::string Pick(std::initializer_list<const char*> choices)
    {
        return *(choices.begin() + Roll(static_cast<int>(choices.size())));
    }

    // Signs come with the operators between operands ("+-", "*-") and before groups: a sign right
    // after a division is refused as typed ("2/-3"), as the normaliser's own tests show.
    std::string Atom()
    {
        return Pick({"x", "2", "3", "y", "1", "2x", "(x+1)", "(y-2)", "12", "0.5", "(-x)", "(-3)", "ab"});
    }

    // A power of a fraction, a fraction of a fraction, or one of those with a sign or a factor.
    std::string Special(int depth)
    {
        const std::string a = Operand(depth), b = Operand(depth), c = Operand(depth);
        switch (Roll(10))
        {
        case 0:
        case 1:
            return "(" + a + "/" + b + ")^" + Pick({"2", "3", "-1", "(1/2)", "x", "-2", "(x+1)", "(2/3)"});
        case 2:
            return a + "/" + b + "/" + c;
        case 3:
            return a + "/(" + b + "/" + c + ")";
        case 4:
            return "(" + a + "/" + b + ")/(" + c + "/" + Operand(depth) + ")";
        case 5:
            return "((" + a + "/" + b + ")^2)^" + Pick({"2", "3", "(1/2)"});
        case 6:
            return Pick({"-", "2", "3", "x", "2*", "-2"}) + "(" + a + "/" + b + ")^2";
        case 7:
            return "(" + a + "/" + b + ")^2/" + c;
        case 8:
            return "(" + Fraction(depth - 1) + ")^" + Pick({"2", "3", "(1/2)"});
        default:
            return Fraction(depth - 1);
        }
    }

    std::string Operand(int depth)
    {
        if (depth > 0 && Roll(6) == 0)
            return "(" + Special(depth - 1) + ")";
        return Atom();
    }

    // One to three operands, one of which (first, middle or last) is a power of a fraction or a
    // fraction of a fraction.
    std::string Group(int depth)
    {
        const int count = 1 + Roll(3);
        const int special = Roll(count);
        std::string text;
        for (int k = 0; k < count; ++k)
        {
            if (k > 0)
                text += Pick({" + ", " - ", "+", "-", "*", " * ", "+-", "*-"});
            text += k == special ? Special(depth) : Atom();
        }
        return text;
    }

    std::string Fraction(int depth)
    {
        if (depth < 0)
            return Atom() + "/" + Atom();
        const int shape = Roll(4);
        const std::string top = shape == 1 ? Atom() : Group(depth);
        const std::string bottom = shape == 2 ? Atom() : Group(depth);
        return "(" + top + ")/(" + bottom + ")";
    }

    // An equation's side: a fraction, a fraction among other operands, or a power or exponent
    // holding one.
    std::string Side(int depth)
    {
        switch (Roll(5))
        {
        case 0:
            return Group(depth) + Pick({" + ", " - ", "*", " - 2*"}) + Fraction(depth - 1);
        case 1:
            return Atom() + "^(" + Fraction(depth - 1) + ")";
        case 2:
            return Atom() + Pick({"*", " + ", " - "}) + Fraction(depth);
        default:
            return Fraction(depth);
        }
    }
};

// Every typed text of the normaliser's table (ExpressionSyntaxTest) and of the faults mended.
const char* const kTableTexts[] = {
    "2x + 3 = 7", "3(x - 2) = 12", "(2x+1)(x-1)=0", "x(y)", "(x)2", "2.5x", "x2", "xy", "1x + 2 = 1y", "11x",
    "1(x)", "(1)x = 5", "-1x=5", "x/1 + 4 = 2x", "3x/1=6", "(x/1)", "x/12", "x/1^2", "1/2x", "x - -3 = 2",
    "x + -3 = 2", "x-+y", "x---y", "--x = 4", "5=--x", "-(x+1) = 5", "x=-(2+x)", "3 - -(x)", "+x = 3", "x = +3",
    "x**2 == 4", "x-", "x^1y", "2()x", "(())", "())", "x/-2 = 3", "x/ = 3", "x//2", "x/*2", "(x+1", "x)",
    "(x))(", "", "   ",
    // The faults of typed equations.
    "3 - (x+1) = 5", "x - (2x - 3) = 5", "10 = 4 - (2x + 6)", "(-x)^2 = 4", "y = -(x-3)^2 + 4", "x^1y",
    "x=", "x+", "2*-(x+1)", "y()*", "2*-3", "2*.5", "x/2/3", "(x^2)^3", "x/1*2", "-x^2 = -(x^2)",
    "2^-x^2", "x*-3*y = x - (-3)", "a/b*c", "(a/b)*c", "a/(b/c)", "(x+1)/(x-1) = 2/3",
    "x^2 + 2x - 1 = (x+1)^2", "(1/2)^2 = x^(2+y)", "((a+b)*c)^2 = 2*-(x-1)", "1/(1/(1/x)) = x/2/3",
    "2*(x+1)^2 - 5 = 3(x-2)/7", "y = (2/3)x + 1", "-(1/2)x = 3", "x = -(-(x))",
};
}

TEST(ExpressionMeaningTest, EveryTableTextIsDrawnWithItsMeaningOrRefused)
{
    RandomSource::Seed(7);
    MeaningChecker checker;
    for (const char* typed : kTableTexts)
    {
        const Reading reading = checker.Check(typed);
        EXPECT_TRUE(reading.verdict == Verdict::Same || reading.verdict == Verdict::Refused)
            << Described(typed, reading);
    }
}

// The cases, as the drawing reads back: fractions as ((a)/(b)), exponents as ^(...).
TEST(ExpressionMeaningTest, MendedCasesAreDrawnAsTyped)
{
    const struct
    {
        const char* typed;
        const char* drawn;   // "" for refused
    } cases[] = {
        {"3 - (x+1) = 5", "3-(x+1)=5"},
        {"x - (2x - 3) = 5", "x-(2x-3)=5"},
        {"10 = 4 - (2x + 6)", "10=4-(2x+6)"},
        {"x - (y - 1) + 2", "x-(y-1)+2"},
        {"(-x)^2 = 4", "(-x)^(2)=4"},
        {"-x^2 = 4", "-x^(2)=4"},
        {"-(x+1) = 5", "-(x+1)=5"},
        {"x=-(2+x)", "x=-(2+x)"},
        {"y = -(x-3)^2 + 4", "y=-(x-3)^(2)+4"},
        {"--x = 4", "x=4"},
        {"5=--x", "5=x"},
        {"x^1y", "x^(1)y"},
        {"x**2", ""},
        {"x=", ""},
        {"x+", ""},
        {"x- ", ""},
        {"x = +3", "x=3"},
        {"2*-(x+1)", "2*-(x+1)"},
        {"2*-3", "2*-3"},
        {"x = -(-(x))", "x=-(-x)"},
        {"x - -(3)", "x+3"},
        {"x + (-3)", "x+(-3)"},
        {"2*.5", "2*.5"},
        {"x/2/3", "((((x)/(2)))/(3))"},
        {"a/b*c", "((a)/(bc))"},
        {"(x^2)^3", "(x^(2))^(3)"},
        {"x/1*2", "((x)/(1*2))"},
        {"x*/1*2", ""},
        {"(x=1)*2", ""},
        // Powers of fractions and fractions of fractions under a main bar, and exponents of
        // exponents, which stop shrinking at a legible size.
        {"1/((x/2)^2 + 1) = 1", "((1)/((((x)/(2)))^(2)+1))=1"},
        {"((x/2)^2 + 1)/3 = x", "(((((x)/(2)))^(2)+1)/(3))=x"},
        {"y = 3/((x/2)^(1/2) - 1)", "y=((3)/((((x)/(2)))^(((1)/(2)))-1))"},
        {"x/1/2 = x/(1/2)", "((((x)/(1)))/(2))=((x)/(((1)/(2))))"},
        {"((x+1)/(x-1))^((n+1)/(n-1)) = 2^(2^(2^(2^x)))", "(((x+1)/(x-1)))^(((n+1)/(n-1)))=2^(2^(2^(2^(x))))"},
    };
    MeaningChecker checker;
    for (const auto& c : cases)
    {
        const wxString normalised = Expression::CheckSyntax(c.typed);
        EXPECT_EQ(normalised.empty() ? std::string() : checker.Drawn(normalised), std::string(c.drawn))
            << "typed \"" << c.typed << "\"";
    }
}

TEST(ExpressionMeaningTest, GeneratedTextsAreDrawnWithTheirMeaningOrRefused)
{
    RandomSource::Seed(18);
    MeaningChecker checker;
    TextMaker maker;
    const int count = 2000;
    int same = 0, refused = 0;
    for (int n = 0; n < count; ++n)
    {
        const std::string typed = maker.Equation();
        const Reading reading = checker.Check(typed);
        same += reading.verdict == Verdict::Same;
        refused += reading.verdict == Verdict::Refused;
        ASSERT_TRUE(reading.verdict != Verdict::Differs && reading.verdict != Verdict::MeaningGiven)
            << Described(typed, reading);
    }
    std::cout << count << " generated texts: " << same << " drawn with their meaning, " << refused << " refused\n";
    EXPECT_GT(same, count * 8 / 10);
}

namespace
{
// Generated fractions holding powers of fractions and fractions of fractions, until `wanted` of
// them were compared (a text undefined at every point tried, such as a negative base under a
// root, is not): none may be drawn with another meaning. Prints the figures.
void ExpectNestedFractionsKeepTheirMeaning(unsigned seed, int wanted)
{
    RandomSource::Seed(seed);
    MeaningChecker checker;
    NestedFractionMaker maker;
    int count = 0, same = 0, refused = 0, notCompared = 0;
    for (; same < wanted && count < 2 * wanted; ++count)
    {
        const std::string typed = maker.Equation();
        const Reading reading = checker.Check(typed);
        same += reading.verdict == Verdict::Same;
        refused += reading.verdict == Verdict::Refused;
        notCompared += reading.verdict == Verdict::NotCompared;
        ASSERT_TRUE(reading.verdict != Verdict::Differs && reading.verdict != Verdict::MeaningGiven)
            << Described(typed, reading);
    }
    std::cout << count << " generated fractions of fractions and powers of fractions: " << same
              << " drawn with their meaning, " << refused << " refused, " << notCompared
              << " undefined at every point tried, 0 with another meaning\n";
    EXPECT_EQ(wanted, same);
}
}

// The typed equations of the issue whose drawing read with another meaning, and generated
// fractions holding powers of fractions and fractions of fractions at every position of their
// numerators and denominators: none is drawn with another meaning (5,000 compared in the two
// tests, which run in parallel).
TEST(ExpressionMeaningTest, PowersAndFractionsOfFractionsKeepTheirMeaningWhereverTheyStand)
{
    MeaningChecker checker;
    for (const char* typed : {"1/((x/2)^2 + 1) = 1", "((x/2)^2 + 1)/3 = x", "y = 3/((x/2)^(1/2) - 1)",
                              "1/(1+1/(1+1/(1+1/(1+1/(1+x))))) = (((x/2)/3)/4)/5",
                              "((x+1)/(x-1))^((n+1)/(n-1)) = 1.5^(1.2^(1.1^(1.05^x)))", "x/1/2 = x/(1/2)",
                              "2^(2^(2^(2^x))) = -(1/2)^-2"})
    {
        RandomSource::Seed(3);
        const Reading reading = checker.Check(typed);
        EXPECT_EQ(Verdict::Same, reading.verdict) << Described(typed, reading);
    }
    ExpectNestedFractionsKeepTheirMeaning(32, 2500);
}

TEST(ExpressionMeaningTest, MorePowersAndFractionsOfFractionsKeepTheirMeaning)
{
    ExpectNestedFractionsKeepTheirMeaning(33, 2500);
}

// Random strings of the characters equations are made of: whatever the normaliser accepts keeps
// its meaning when drawn, and normalising it again changes nothing.
TEST(ExpressionMeaningTest, AcceptedGarbageKeepsItsMeaningAndNormalisesOnce)
{
    RandomSource::Seed(25);
    MeaningChecker checker;
    const std::string alphabet = "xy120.()+-*/^= ";
    const int count = 20000;
    int accepted = 0;
    for (int n = 0; n < count; ++n)
    {
        std::string typed;
        for (int k = RandomSource::Next() % 10 + 1; k > 0; --k)
            typed += alphabet[RandomSource::Next() % alphabet.size()];
        const Reading reading = checker.Check(typed);
        if (reading.verdict == Verdict::Refused)
            continue;
        ++accepted;
        ASSERT_TRUE(reading.verdict != Verdict::Differs && reading.verdict != Verdict::MeaningGiven)
            << Described(typed, reading);
        const wxString once = wxString::FromUTF8(reading.normalised);
        ASSERT_EQ(Expression::CheckSyntax(once), once) << Described(typed, reading);
    }
    std::cout << count << " random strings: " << accepted << " accepted\n";
}
