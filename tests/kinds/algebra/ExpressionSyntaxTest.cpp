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
    const char* normalised;
};

void ExpectAll(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(Shown(Expression::CheckSyntax(Marked(c.typed))), wxString(c.normalised))
            << "typed: \"" << c.typed << "\"";
}
}

TEST(ExpressionSyntaxTest, ImplicitProductsAreWrittenOut)
{
    ExpectAll({
        {"2x + 3 = 7", "2*x+3=7"},
        {"3(x - 2) = 12", "3*(x[M]2)=12"},
        {"(2x+1)(x-1)=0", "(2*x+1)*(x[M]1)=0"},
        {"x(y)", "x*(y)"},
        {"(x)2", "(x)*2"},
        {"(x)y", "(x)*y"},
        {"2.5x", "2.5*x"},
        {"x2", "x2"},
        {"xy", "xy"},
        {"x^2(x)", "x^2*(x)"},
        {"(x)(y)(z)", "(x)*(y)*(z)"},
        {"2()x", "2*x"},
        {"x/()2", "x/2"},
        {"x/(())y", "x/y"},
    });
}

TEST(ExpressionSyntaxTest, CoefficientsAndDivisorsOfOneAreDropped)
{
    ExpectAll({
        {"1x + 2 = 1y", "x+2=y"},
        {"11x", "11*x"},
        {"21x", "21*x"},
        {"0.1x", "0.1*x"},
        {"1(x)", "1*(x)"},
        {"(1)x = 5", "x=5"},
        {"-1x=5", "-x=5"},
        {"x^1y", "x^y"},
        {"x/1 + 4 = 2x", "x+4=2*x"},
        {"3x/1=6", "3*x=6"},
        {"(x/1)", "(x)"},
        {"x/1", "x"},
        {"x/1=2/1", "x=2"},
        {"x/12", "x/12"},
        {"x/1^2", "x/1^2"},
        {"1/2x", "1/2*x"},
        // The divisor is dropped first; the product sign it leaves behind is then collapsed.
        {"x*/1*2", "x*2"},
    });
}

TEST(ExpressionSyntaxTest, SignsAreTidiedAndBinaryMinusIsMarked)
{
    ExpectAll({
        {"x - -3 = 2", "x+3=2"},
        {"x + -3 = 2", "x[M]3=2"},
        {"x-+y", "x[M]y"},
        {"x---y", "x[M]y"},
        {"x----y", "x+y"},
        {"--x = 4", "-x=4"},
        {"5=--x", "5=-x"},
        {"-(x+1) = 5", "(-x+1)=5"},
        {"x=-(2+x)", "x=(-2+x)"},
        {"3 - -(x)", "3+(x)"},
        {"+x = 3", "x=3"},
        {"++x", "x"},
        {"+", "+"},
        {"x = +3", "x=+3"},
        {"x++3", "x+3"},
        {"x**2 == 4", "x*2=4"},
        {"x- ", "x[M]"},
        {"-", "-"},
        {"x*-3", "x*-3"},
        {"x^-2", "x^-2"},
        {"(-x)", "(-x)"},
        {"2*-(x-1)", "2*-(x[M]1)"},
        {"x^", "x^"},
        {"2*+3", "2*+3"},
    });
}

// Stored custom equations are normalised again when read: normalised text comes back unchanged.
TEST(ExpressionSyntaxTest, NormalisedTextStaysAsItIs)
{
    for (const char* typed : {"3(x - 2) = 12", "x + -3 = 2", "(2x+1)(x-1)=0", "1/2x - 3 = -x", "x=-(2+x)",
                              "2*-(x-1)^2 = y/3", "x- "})
    {
        const wxString once = Expression::CheckSyntax(typed);
        ASSERT_FALSE(once.empty()) << typed;
        EXPECT_EQ(Shown(Expression::CheckSyntax(once)), Shown(once)) << typed;
    }
}

TEST(ExpressionSyntaxTest, MalformedTextIsRefused)
{
    for (const char* typed : {"())", "x/-2 = 3", "x/ = 3", "x//2", "x/*2", "x/+2", "x/=2", "x/^2", "x/[M]2",
                              "(x+1", "x)", "(x))(", ")(", "x/", "((x)", "", "   ", "(())",
                              "12/()^2 = x^(2+y)", "x/() = 3", "x/(())"})
        EXPECT_EQ(Shown(Expression::CheckSyntax(Marked(typed))), wxString()) << "typed: \"" << typed << "\"";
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
    EXPECT_EQ(Expression::CheckSyntax(wxString('-', Expression::kMaxTypedLength)), wxString("-"));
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
