#include <gtest/gtest.h>

#include "kinds/algebra/Expression.h"

namespace
{
// Test texts write the binary minus byte as [M].
wxString Marked(const wxString& text)
{
    wxString result = text;
    result.Replace("[M]", wxString(wxUniChar(BinaryMinusMarker)));
    return result;
}

wxString Shown(const wxString& text)
{
    wxString result = text;
    result.Replace(wxString(wxUniChar(BinaryMinusMarker)), "[M]");
    return result;
}

struct Case
{
    const char* typed;
    const char* normalised;   // "" when the text is refused
};

void ExpectAll(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(Shown(Expression::CheckSyntax(Marked(c.typed))), wxString(c.normalised))
            << "typed: \"" << c.typed << "\"";
}
}

// The normaliser's table. Rows with an earlier result are the ones where that result changed what
// the text means (or made up an operand nobody typed); the earlier result is kept beside the row.
TEST(ExpressionSyntaxTest, NormaliserTable)
{
    const struct
    {
        const char* typed;
        const char* normalised;
        const char* earlier;   // nullptr where the row is as it always was
    } table[] = {
        {"2x + 3 = 7", "2*x+3=7", nullptr},
        {"3(x - 2) = 12", "3*(x[M]2)=12", nullptr},
        {"(2x+1)(x-1)=0", "(2*x+1)*(x[M]1)=0", nullptr},
        {"x(y)", "x*(y)", nullptr},
        {"(x)2", "(x)*2", nullptr},
        {"2.5x", "2.5*x", nullptr},
        {"x2", "x2", nullptr},
        {"xy", "xy", nullptr},
        {"1x + 2 = 1y", "x+2=y", nullptr},
        {"11x", "11*x", nullptr},
        {"1(x)", "1*(x)", nullptr},
        {"(1)x = 5", "x=5", nullptr},
        {"-1x=5", "-x=5", nullptr},
        {"x/1 + 4 = 2x", "x+4=2*x", nullptr},
        {"3x/1=6", "3*x=6", nullptr},
        {"(x/1)", "(x)", nullptr},
        {"x/12", "x/12", nullptr},
        {"x/1^2", "x/1^2", nullptr},
        {"1/2x", "1/2*x", nullptr},
        {"x - -3 = 2", "x+3=2", nullptr},
        {"x + -3 = 2", "x[M]3=2", nullptr},
        {"x-+y", "x[M]y", nullptr},
        {"x---y", "x[M]y", nullptr},
        // Two signs cancel: the text is x = 4, not -x = 4.
        {"--x = 4", "x=4", "-x=4"},
        {"5=--x", "5=x", "5=-x"},
        // A sign in front of a group stays in front of the whole group.
        {"-(x+1) = 5", "-(x+1)=5", "(-x+1)=5"},
        {"x=-(2+x)", "x=-(2+x)", "x=(-2+x)"},
        {"3 - -(x)", "3+(x)", nullptr},
        {"+x = 3", "x=3", nullptr},
        // A plus that is a sign goes, so that the tree never makes a sum of it with a 0.
        {"x = +3", "x=3", "x=+3"},
        // "**" may mean a power or a product: refused instead of guessed.
        {"x**2 == 4", "", "x*2=4"},
        // An operator with no operand after it is refused instead of drawn with a 0.
        {"x-", "", "x[M]"},
        // An exponent of one is not a coefficient: x^1 times y, not x^y.
        {"x^1y", "x^1*y", "x^y"},
        {"2()x", "2*x", nullptr},
        {"(())", "", nullptr},
        {"())", "", nullptr},
        {"x/-2 = 3", "", nullptr},
        {"x/ = 3", "", nullptr},
        {"x//2", "", nullptr},
        {"x/*2", "", nullptr},
        {"(x+1", "", nullptr},
        {"x)", "", nullptr},
        {"(x))(", "", nullptr},
        {"", "", nullptr},
        {"   ", "", nullptr},
    };
    for (const auto& row : table)
    {
        const wxString normalised = Shown(Expression::CheckSyntax(Marked(row.typed)));
        EXPECT_EQ(normalised, wxString(row.normalised)) << "typed: \"" << row.typed << "\"";
        if (row.earlier)
            EXPECT_NE(normalised, wxString(row.earlier)) << "typed: \"" << row.typed << "\"";
    }
}

TEST(ExpressionSyntaxTest, ImplicitProductsAreWrittenOut)
{
    ExpectAll({
        {"(x)y", "(x)*y"},
        {"x^2(x)", "x^2*(x)"},
        {"(x)(y)(z)", "(x)*(y)*(z)"},
        {"x/()2", "x/2"},
        {"x/(())y", "x/y"},
        {"2()0", "2*0"},
        {"x()y()+y", "x*y+y"},
        {"()x", "x"},
        {"(x)()(y)", "(x)*(y)"},
    });
}

TEST(ExpressionSyntaxTest, CoefficientsAndDivisorsOfOneAreDropped)
{
    ExpectAll({
        {"21x", "21*x"},
        {"0.1x", "0.1*x"},
        {"x/1", "x"},
        {"x/1=2/1", "x=2"},
        {"x/1-2", "x[M]2"},
        // A product after a division is its divisor: a over 1b is not ab.
        {"a/1*b", "a/1*b"},
        {"x^(1)y", "x^(1)*y"},
        {"x/(1)y", "x/y"},
        {"x^1", "x^1"},
        {"x^-1y", "x^-1*y"},
        {"x^-(1)y", "x^-(1)*y"},
    });
}

TEST(ExpressionSyntaxTest, SignsAreTidiedAndBinaryMinusIsMarked)
{
    ExpectAll({
        {"x----y", "x+y"},
        {"++x", "x"},
        {"x++3", "x+3"},
        {"x*-3", "x*-3"},
        {"x^-2", "x^-2"},
        {"(-x)", "(-x)"},
        {"2*-(x-1)", "2*-(x[M]1)"},
        {"2*+3", "2*3"},
        {"x^+2", "x^2"},
        {"(+x)", "(x)"},
        {"x*--3", "x*3"},
        {"-+-x", "x"},
        {"---x", "-x"},
        {"x=--(y)", "x=(y)"},
        {"x-+-y", "x+y"},
    });
}

// Stored custom equations are normalised again when read: normalised text comes back unchanged.
TEST(ExpressionSyntaxTest, NormalisedTextStaysAsItIs)
{
    for (const char* typed : {"3(x - 2) = 12", "x + -3 = 2", "(2x+1)(x-1)=0", "1/2x - 3 = -x", "x=-(2+x)",
                              "2*-(x-1)^2 = y/3", "-(x+1) = 5", "x^1y", "a/1*b", "y()x", "-+-x = 2"})
    {
        const wxString once = Expression::CheckSyntax(typed);
        ASSERT_FALSE(once.empty()) << typed;
        EXPECT_EQ(Shown(Expression::CheckSyntax(once)), Shown(once)) << typed;
    }
}

TEST(ExpressionSyntaxTest, MalformedTextIsRefused)
{
    for (const char* typed : {"x/+2", "x/=2", "x/^2", "x/[M]2", "x/", "((x)", ")(", "12/()^2 = x^(2+y)",
                              "x/() = 3", "x/(())"})
        EXPECT_EQ(Shown(Expression::CheckSyntax(Marked(typed))), wxString()) << "typed: \"" << typed << "\"";
}

// Nothing is left for the tree to make up: every operator has its operands, and an equation's
// sides stand outside parentheses.
TEST(ExpressionSyntaxTest, MissingOperandsAreRefused)
{
    for (const char* typed : {"x=", "=5", "x+", "+", "-", "x^", "x*", "*x", "x=-", "2*+", "x+*3", "x*/2",
                              "x*/1*2", "x^/1", "(+)", "(x-)", "(-)", "x=(-)", "y()*", "x(=1)", "(x=1)*2",
                              "2(x+1=3)", "x.", ".", "x=.", "2..", "x*.", "x=y*-", "1.2.3", "x=0.2.", "2(+)0",
                              "x=+", "1--(--)1", "x=--", "(-+)"})
        EXPECT_EQ(Shown(Expression::CheckSyntax(Marked(typed))), wxString()) << "typed: \"" << typed << "\"";
    // An equation in parentheses of its own is still an equation.
    EXPECT_EQ(Shown(Expression::CheckSyntax("x = (y)")), wxString("x=(y)"));
    EXPECT_EQ(Shown(Expression::CheckSyntax("x = 2.")), wxString("x=2."));
    EXPECT_EQ(Shown(Expression::CheckSyntax("x.5 = 2.5x")), wxString("x.5=2.5*x"));
}

// An exponent without parentheses is one letter or one number, as on a calculator.
TEST(ExpressionSyntaxTest, AnExponentWithoutParenthesesIsOneOperand)
{
    ExpectAll({
        {"5^xy", "5^x*y"},
        {"5^x2", "5^x*2"},
        {"5^-xy", "5^-x*y"},
        {"5^y.5", "5^y*.5"},
        {"5^(xy)", "5^(xy)"},
        {"5^2x", "5^2*x"},
    });
}

// So is a base without parentheses.
TEST(ExpressionSyntaxTest, ABaseWithoutParenthesesIsOneOperand)
{
    ExpectAll({
        {"xy^2", "x*y^2"},
        {"x2^2", "x*2^2"},
        {"xy2.5^2", "xy*2.5^2"},
        {"2.5^2", "2.5^2"},
        {"(xy)^2", "(xy)^2"},
        {"x^2", "x^2"},
        {"2xy^2", "2*x*y^2"},
    });
}

TEST(ExpressionSyntaxTest, OnlyTheBlankCountsAsSpace)
{
    EXPECT_EQ(Expression::CheckSyntax(" 2 x\t"), wxString("2*x\t"));
    EXPECT_EQ(Expression::CheckSyntax("x\n=\n1"), wxString("x\n=\n1"));
}

TEST(ExpressionSyntaxTest, LettersOutsideAsciiAreVariables)
{
    const wxString theta = wxString::FromUTF8("\xCE\xB8");
    EXPECT_EQ(Expression::CheckSyntax("2" + theta + " - 1"), "2*" + theta + wxString(wxUniChar(BinaryMinusMarker)) + "1");
    EXPECT_EQ(Expression::CheckSyntax("1" + theta), theta);
}

TEST(ExpressionSyntaxTest, TextLongerThanAnEquationIsRefused)
{
    const wxString longest = wxString('x', Expression::kMaxTypedLength);
    EXPECT_EQ(Expression::CheckSyntax(longest), longest);
    // Spaces do not count towards the length.
    EXPECT_EQ(Expression::CheckSyntax(longest + wxString(' ', 1000)), longest);
    EXPECT_EQ(Expression::CheckSyntax(longest + "x"), wxString());
}

// Inputs that could make a scan run away: restarts after every dropped divisor, deep nesting,
// long runs of signs. Each finishes and gives a sound result.
TEST(ExpressionSyntaxTest, HostileTextFinishes)
{
    wxString divisors = "x";
    while (divisors.length() + 2 <= Expression::kMaxTypedLength)
        divisors += "/1";
    EXPECT_EQ(Expression::CheckSyntax(divisors), wxString("x"));

    const int half = Expression::kMaxTypedLength / 2;
    EXPECT_EQ(Expression::CheckSyntax(wxString('(', half - 1) + "x" + wxString(')', half - 1)),
              wxString('(', half - 1) + "x" + wxString(')', half - 1));
    EXPECT_EQ(Expression::CheckSyntax(wxString('(', half) + wxString(')', half)), wxString());
    // Signs cancel in pairs; a lone sign has no operand.
    EXPECT_EQ(Expression::CheckSyntax(wxString('-', Expression::kMaxTypedLength)), wxString());
    EXPECT_EQ(Expression::CheckSyntax(wxString('-', Expression::kMaxTypedLength - 1) + "x"), wxString("-x"));
    // An odd run of minus signs is one binary minus, an even one a plus.
    EXPECT_EQ(Expression::CheckSyntax("x" + wxString('-', Expression::kMaxTypedLength - 3) + "y"),
              Marked("x[M]y"));
    EXPECT_EQ(Expression::CheckSyntax("x" + wxString('-', Expression::kMaxTypedLength - 2) + "y"), "x+y");

    wxString products;
    while (products.length() + 3 <= Expression::kMaxTypedLength)
        products += "(x)";
    const wxString normalised = Expression::CheckSyntax(products);
    EXPECT_LE(normalised.length(), size_t(Expression::kMaxParsedLength));
    EXPECT_TRUE(normalised.StartsWith("(x)*(x)*"));
}

TEST(ExpressionSyntaxTest, PredicatesClassifyCharacters)
{
    for (char c : {'+', '=', BinaryMinusMarker})
    {
        EXPECT_TRUE(Expression::IsTermSymbol(c)) << int(c);
        EXPECT_TRUE(Expression::IsKeySymbol(c)) << int(c);
        EXPECT_FALSE(Expression::IsAVariable(c)) << int(c);
    }
    for (char c : {'*', '/', '^'})
    {
        EXPECT_TRUE(Expression::IsFactorSymbol(c)) << c;
        EXPECT_FALSE(Expression::IsTermSymbol(c)) << c;
        EXPECT_TRUE(Expression::IsKeySymbol(c)) << c;
    }
    EXPECT_TRUE(Expression::IsKeySymbol('-'));
    EXPECT_FALSE(Expression::IsTermSymbol('-'));
    EXPECT_FALSE(Expression::IsFactorSymbol('-'));
    for (char c : {'0', '5', '9', '(', ')', '.', '-', '*'})
        EXPECT_FALSE(Expression::IsAVariable(c)) << c;
    for (char c : {'x', 'Z', '_', '!', '\t', ' ', ','})
    {
        EXPECT_TRUE(Expression::IsAVariable(c)) << int(c);
        EXPECT_FALSE(Expression::IsKeySymbol(c)) << int(c);
    }
}
