#include <gtest/gtest.h>

#include <functional>

#include "kinds/algebra/Expression.h"

namespace
{
// The tree written out with every operator node in parentheses, a sign node as "(- operand)" and
// the binary minus as [M].
wxString Shape(const Expression& node)
{
    const auto& terms = *node.GetTerms();
    wxString text;
    if (node.NoOperations())
        text = node.GetExpression();
    else if (node.IsSign())
        text = "(- " + Shape(*terms[0]) + ")";
    else
        text = "(" + Shape(*terms[0]) + " " + node.GetOperation() + " " + Shape(*terms[1]) + ")";
    text.Replace(wxString(wxUniChar(BinaryMinusMarker)), "[M]");
    return text;
}

wxString Marked(const wxString& text)
{
    wxString result = text;
    result.Replace("[M]", wxString(wxUniChar(BinaryMinusMarker)));
    return result;
}

wxString ShapeOf(const wxString& text)
{
    return Shape(Expression(Marked(text)));
}

struct Case
{
    const char* text;
    const char* shape;
};

void ExpectShapes(const std::vector<Case>& cases)
{
    for (const Case& c : cases)
        EXPECT_EQ(ShapeOf(c.text), wxString(c.shape)) << "text: \"" << c.text << "\"";
}

// Walks the tree checking that every node is a leaf, a sign with one operand, or has exactly one
// operator and two children.
int CountNodes(const Expression& node)
{
    const auto& terms = *node.GetTerms();
    if (node.NoOperations())
    {
        EXPECT_TRUE(terms.empty()) << node.GetExpression();
        EXPECT_EQ(node.GetOperation(), wxString());
        return 1;
    }
    if (node.IsSign())
    {
        EXPECT_EQ(terms.size(), 1u) << node.GetExpression();
        EXPECT_EQ(node.GetOperation(), "-");
        return 1 + CountNodes(*terms[0]);
    }
    EXPECT_EQ(terms.size(), 2u) << node.GetExpression();
    EXPECT_EQ(node.GetOperation().length(), 1u) << node.GetExpression();
    int count = 1;
    for (const auto& child : terms)
    {
        EXPECT_FALSE(child->GetExpression().empty()) << node.GetExpression();
        count += CountNodes(*child);
    }
    return count;
}
}

// Sums, differences and divisions group to the left as they are read; products and powers to the
// right. The rows "a+b+c", "a[M]b+c" and "a/b/c" once grouped to the right, which made "a-b+c" the
// same tree as "a-(b+c)" and "a/b/c" the same as "a/(b/c)".
TEST(ExpressionTreeTest, OperatorsGroupByClass)
{
    ExpectShapes({
        {"a+b+c", "((a + b) + c)"},
        {"a[M]b+c", "((a [M] b) + c)"},
        {"a[M](b+c)", "(a [M] (b + c))"},
        {"x=y+1", "(x = (y + 1))"},
        {"a+b=c[M]d", "((a + b) = (c [M] d))"},
        {"a/b*c", "(a / (b * c))"},
        {"a*b/c", "((a * b) / c)"},
        {"2*x/3", "((2 * x) / 3)"},
        {"1/2*x", "(1 / (2 * x))"},
        {"a/b/c", "((a / b) / c)"},
        {"a/(b/c)", "(a / (b / c))"},
        {"a/b*c/d", "((a / (b * c)) / d)"},
        {"a^b^c", "(a ^ (b ^ c))"},
        {"2*x^2", "(2 * (x ^ 2))"},
        {"x^2*y", "((x ^ 2) * y)"},
        {"(2/3)*x", "((2 / 3) * x)"},
        {"y=(2/3)*x+1", "(y = (((2 / 3) * x) + 1))"},
        {"3*(x[M]2)=12", "((3 * (x [M] 2)) = 12)"},
    });
}

TEST(ExpressionTreeTest, EnclosingParenthesesAreDropped)
{
    ExpectShapes({
        {"x", "x"},
        {"(x)", "x"},
        {"((x))", "x"},
        {"((x+1))", "(x + 1)"},
        {"(x+1)*(x+2)", "((x + 1) * (x + 2))"},
        {"(x)+(y)", "(x + y)"},
        {"()", ""},
        {"", ""},
        {"2 * x + 1", "((2 * x) + 1)"},
    });
    Expression product("(x+1)*(x+2)");
    EXPECT_EQ(product.GetExpression(), "(x+1)*(x+2)");
    EXPECT_EQ((*product.GetTerms())[0]->GetExpression(), "x+1");
}

TEST(ExpressionTreeTest, MissingOperandsBecomeZero)
{
    ExpectShapes({
        {"+", "(0 + 0)"},
        {"x=", "(x = 0)"},
        {"=5", "(0 = 5)"},
        {"x^", "(x ^ 0)"},
        {"x[M]", "(x [M] 0)"},
        {"2*+3", "((2 * 0) + 3)"},
        {"/", "(0 / 0)"},
    });
}

// A sign before a number or a letter stays in the leaf; before a group or a power it is a node of
// its own, looser than the power: "-x^2" is minus x squared, "(-x)^2" the square of minus x.
TEST(ExpressionTreeTest, SignsStayWithTheirOperands)
{
    ExpectShapes({
        {"-3*x", "(-3 * x)"},
        {"x^-2", "(x ^ -2)"},
        {"2*-(x+1)", "(2 * (- (x + 1)))"},
        {"-(x+1)", "(- (x + 1))"},
        {"-(x)", "(- x)"},
        {"-x^2", "(- (x ^ 2))"},
        {"(-x)^2", "(-x ^ 2)"},
        {"-x/2", "(-x / 2)"},
        {"-x*y", "(-x * y)"},
        {"-(x+1)^2[M]3", "((- ((x + 1) ^ 2)) [M] 3)"},
        {"-x=4", "(-x = 4)"},
        {"-", "-"},
        {"2.5*x", "(2.5 * x)"},
        {"xy+x2", "(xy + x2)"},
    });
}

// Text that did not come through the normaliser still builds a tree; operators inside unbalanced
// parentheses stay in leaves.
TEST(ExpressionTreeTest, UnbalancedTextStillBuilds)
{
    ExpectShapes({
        {"(x+1", "(x+1"},
        {"x+1)", "(x + 1))"},
        {"x)+(1", "x)+(1"},
        {"((x)", "(x"},
        {")(", ")("},
    });
}

TEST(ExpressionTreeTest, QueriesDescribeTheNode)
{
    Expression fraction("x/2");
    EXPECT_TRUE(fraction.IsFraction());
    EXPECT_TRUE(fraction.IsFactor());
    EXPECT_TRUE(fraction.ContainsFraction());
    EXPECT_FALSE(fraction.NoOperations());
    EXPECT_EQ(fraction.GetOperation(), "/");

    Expression sum("1+x*(y/2)");
    EXPECT_FALSE(sum.IsFactor());
    EXPECT_FALSE(sum.IsFraction());
    EXPECT_TRUE(sum.ContainsFraction());
    EXPECT_FALSE(Expression("1+x*y").ContainsFraction());
    EXPECT_TRUE(Expression("x^2").IsFactor());
    EXPECT_TRUE(Expression("x*2").IsFactor());
    EXPECT_FALSE(Expression("x").IsFactor());
    EXPECT_FALSE(Expression("x").ContainsFraction());

    Expression sign("-(x/2)");
    EXPECT_TRUE(sign.IsSign());
    EXPECT_FALSE(sign.IsFactor());
    EXPECT_FALSE(sign.IsTerm());
    EXPECT_TRUE(sign.ContainsFraction());
    EXPECT_TRUE(sign.StartsWithSign());
    EXPECT_FALSE(Expression("-x").IsSign());
    EXPECT_TRUE(Expression("-x").StartsWithSign());
    EXPECT_TRUE(Expression("-x*2").StartsWithSign());
    EXPECT_FALSE(Expression("x*-2").StartsWithSign());
    for (const char* text : {"x+1", "x=1", "x[M]1"})
        EXPECT_TRUE(Expression(Marked(text)).IsTerm()) << text;
    EXPECT_FALSE(Expression("x*1").IsTerm());

    for (const char* text : {"x", "-2", "xy", ".5", ""})
        EXPECT_TRUE(Expression(text).IsVariable()) << text;
    for (const char* text : {"2", "(x)*2", "3x"})
        EXPECT_FALSE(Expression(text).IsVariable()) << text;

    EXPECT_TRUE(Expression::NeedsParsingTerms(Marked("x[M]1")));
    EXPECT_TRUE(Expression::NeedsParsingTerms("x=1"));
    EXPECT_FALSE(Expression::NeedsParsingTerms("x-1"));
    EXPECT_TRUE(Expression::NeedsParsingFactors("x^2"));
    EXPECT_FALSE(Expression::NeedsParsingFactors("x+2"));
    EXPECT_TRUE(Expression::NeedsParsing("x/2"));
    EXPECT_FALSE(Expression::NeedsParsing("-x"));
}

TEST(ExpressionTreeTest, EveryNodeIsALeafOrHasTwoChildren)
{
    for (const char* typed : {"3(x - 2) = 12", "(2x+1)(x-1)=0", "y = 2/3x + 1", "x^2 + 2x - 1 = (x+1)^2/4",
                              "x-", "2*+3", "((a+b)*c)^2", "-(x+1)^2 = -x*-(y-1)"})
    {
        const wxString text = Expression::CheckSyntax(typed);
        Expression root(text);
        int operators = 0;
        int signs = 0;
        for (wxUniChar c : text)
        {
            operators += (c == '+' || c == '=' || c == wxUniChar(BinaryMinusMarker) || c == '*' || c == '/' || c == '^');
            signs += c == '-';
        }
        const int nodes = CountNodes(root);
        // At most one operator node per operator character and one sign node per sign, and one
        // leaf more than operator nodes.
        EXPECT_LE(nodes, 2 * operators + 1 + signs) << typed;
    }
}

TEST(ExpressionTreeTest, RunTimeClassCannotBeCreatedByName)
{
    Expression node("x");
    EXPECT_TRUE(node.IsKindOf(wxCLASSINFO(Expression)));
    EXPECT_EQ(wxString(wxCLASSINFO(Expression)->GetClassName()), "Expression");
    EXPECT_EQ(wxCreateDynamicObject("Expression"), nullptr);
}

// Text handed over directly (a stored equation parsed without the normaliser) may be as long
// as a file makes it: beyond the parsed length it stays one leaf instead of a deep tree.
TEST(ExpressionTreeTest, OverlongTextStaysOneLeaf)
{
    wxString chain = "x";
    while (chain.length() + 2 <= size_t(Expression::kMaxParsedLength))
        chain += "+x";
    Expression longest(chain);
    EXPECT_EQ(CountNodes(longest), int(chain.length()));

    Expression tooLong(chain + "+x");
    EXPECT_TRUE(tooLong.NoOperations());

    Expression deep(wxString('(', 100000) + "x" + wxString(')', 100000));
    EXPECT_TRUE(deep.NoOperations());
}
