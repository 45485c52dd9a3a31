#include <gtest/gtest.h>

#include <algorithm>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "kinds/algebra/Expression.h"
#include "model/FixedMetricsDC.h"
#include "model/TextMeasure.h"
#include "support/TestSupport.h"

using Shape = FixedMetricsDC::DrawnShape;
using List = std::vector<wxString>;

namespace
{
// Every text measures 10 pixels a character and 20 high; the drawing context's font is 12 points.
const int kChar = 10;
const int kLine = 20;
const int kX = 100;
const int kY = 200;

wxString Marked(const wxString& text)
{
    wxString result = text;
    result.Replace("[M]", wxString(wxUniChar(BinaryMinusMarker)));
    return result;
}

class ExpressionTypesettingTest : public ::testing::Test
{
protected:
    ExpressionTypesettingTest() : fixed(kChar, kLine), dc(kChar, kLine)
    {
        dc.SetFont(wxFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS)));
    }

    // Draws the text's tree at (kX, kY) and keeps what was drawn.
    wxSize Draw(const wxString& text)
    {
        dc.ClearDrawnTexts();
        Expression tree(Marked(text));
        return tree.Draw(dc, 1.0, kX, kY);
    }

    // The drawn texts as "text@dx,dy" relative to (kX, kY), the binary minus as [M].
    std::vector<wxString> Drawn() const
    {
        std::vector<wxString> texts;
        for (const auto& drawn : dc.GetDrawnTexts())
            texts.push_back(wxString::Format("%s@%d,%d", drawn.text, drawn.x - kX, drawn.y - kY));
        return texts;
    }

    std::vector<Shape> Shapes(Shape::Kind kind) const
    {
        std::vector<Shape> shapes;
        for (const Shape& shape : dc.GetDrawnShapes())
            if (shape.kind == kind)
                shapes.push_back(shape);
        return shapes;
    }

    // Lines relative to (kX, kY) as "x1,y1-x2,y2".
    std::vector<wxString> Lines() const
    {
        std::vector<wxString> lines;
        for (const Shape& line : Shapes(Shape::LINE))
            lines.push_back(wxString::Format("%d,%d-%d,%d", line.points[0].x - kX, line.points[0].y - kY,
                                             line.points[1].x - kX, line.points[1].y - kY));
        return lines;
    }

    int FontSizeOf(const wxString& text) const
    {
        for (const auto& drawn : dc.GetDrawnTexts())
            if (drawn.text == text)
                return drawn.font.GetPointSize();
        return -1;
    }

    TextMeasure::FixedMetrics fixed;
    FixedMetricsDC dc;
};

}

TEST_F(ExpressionTypesettingTest, LeavesAndNegativeLeaves)
{
    EXPECT_EQ(Draw("xy"), wxSize(2 * kChar, kLine));
    EXPECT_EQ(Drawn(), List({"xy@0,0"}));
    EXPECT_TRUE(Lines().empty());

    // A negative leaf: a minus line, the digits 6 pixels right, as wide as what is drawn (it once
    // counted the '-' too, which left a gap after every negative operand).
    EXPECT_EQ(Draw("-5"), wxSize(kChar + 6, kLine));
    EXPECT_EQ(Drawn(), List({"5@6,0"}));
    EXPECT_EQ(Lines(), List({"-2,10-4,10"}));
}

TEST_F(ExpressionTypesettingTest, ProductsGetADotOnlyBeforeNumbersAndGroups)
{
    EXPECT_EQ(Draw("2*x"), wxSize(20, kLine));
    EXPECT_EQ(Drawn(), List({"2@0,0", "x@10,0"}));
    EXPECT_TRUE(Shapes(Shape::ELLIPSE).empty());

    for (const char* text : {"2*3", "x*2"})
    {
        EXPECT_EQ(Draw(text), wxSize(40, kLine)) << text;
        const auto dots = Shapes(Shape::ELLIPSE);
        ASSERT_EQ(dots.size(), 1u) << text;
        // 8 pixels after the left operand, a 4-by-4 box, 8 pixels before the right one.
        EXPECT_EQ(dots[0].points[0], wxPoint(kX + 18, kY + 8)) << text;
        EXPECT_EQ(dots[0].points[1], wxPoint(4, 4)) << text;
        EXPECT_EQ(dots[0].brush.GetColour(), wxColour(0, 0, 0)) << text;
        EXPECT_EQ(dots[0].brush.GetStyle(), wxBRUSHSTYLE_SOLID) << text;
        EXPECT_EQ(Drawn()[1], wxString(wxString(text).Right(1) + "@30,0")) << text;
        EXPECT_EQ(dc.GetBrush().GetStyle(), wxBRUSHSTYLE_TRANSPARENT) << text;
    }

    // A negative factor gets the dot too: without it, 2 * -3 was drawn as 2 - 3.
    Draw("2*-3");
    ASSERT_EQ(Shapes(Shape::ELLIPSE).size(), 1u);
    EXPECT_EQ(Shapes(Shape::ELLIPSE)[0].points[0], wxPoint(kX + 18, kY + 8));
    EXPECT_EQ(Drawn(), List({"2@0,0", "3@36,0"}));
    EXPECT_EQ(Lines(), List({"28,10-34,10"}));

    // So does a number that starts with its point: 2 * .5 is not 2.5.
    Draw("2*.5");
    EXPECT_EQ(Shapes(Shape::ELLIPSE).size(), 1u);
    EXPECT_EQ(Drawn(), List({"2@0,0", ".5@30,0"}));
}

// The mended cases, pinned: a subtracted group keeps its parentheses, a sign stays in front of
// its group, a negative base keeps its parentheses, and the ")" closing a power's group is drawn
// in the base's font.
TEST_F(ExpressionTypesettingTest, GroupsKeepTheParenthesesTheirMeaningNeeds)
{
    EXPECT_EQ(Draw("3[M](x+1)"), wxSize(194, kLine));
    EXPECT_EQ(Drawn(), List({"3@0,0", "   @10,0", "   @52,0", "(@82,0", "x@93,0", "   +   @103,0", "1@173,0",
                              ")@183,0"}));

    EXPECT_EQ(Draw("-(x+1)"), wxSize(118, kLine));
    EXPECT_EQ(Lines(), List({"-2,10-4,10"}));
    EXPECT_EQ(Drawn(), List({"(@6,0", "x@17,0", "   +   @27,0", "1@97,0", ")@107,0"}));

    Draw("x[M](-3)");
    EXPECT_EQ(Drawn(), List({"x@0,0", "   @10,0", "   @52,0", "(@82,0", "3@99,0", ")@109,0"}));

    Draw("(-x)^2");
    EXPECT_EQ(Drawn(), List({"(@0,0", "x@17,0", ")@27,0", "2@38,-10"}));

    Draw("(x^2)^3");
    EXPECT_EQ(Drawn(), List({"(@0,0", "x@11,0", "2@21,-10", ")@31,0", "3@42,-10"}));
    EXPECT_EQ(FontSizeOf(")"), 12);
}

// A fraction over another one has the longer bar (4 pixels more on either side), so that a/b/c
// and a/(b/c) look different.
TEST_F(ExpressionTypesettingTest, TheMainBarOfStackedFractionsIsLonger)
{
    Draw("x/2/3");
    EXPECT_EQ(Drawn(), List({"x@4,0", "2@4,22", "3@4,44"}));
    EXPECT_EQ(Lines(), List({"3,20-15,20", "-1,42-20,42"}));

    Draw("x/(2/3)");
    EXPECT_EQ(Drawn(), List({"x@4,0", "2@4,22", "3@4,44"}));
    EXPECT_EQ(Lines(), List({"-1,20-20,20", "3,42-15,42"}));
}

// Nothing of a denominator reaches above its bar: a fraction that its sum moves up to the sum's
// operation level is moved down with the whole denominator instead (it used to cross the bar).
TEST_F(ExpressionTypesettingTest, ADenominatorStaysBelowItsBar)
{
    Draw("1/(x+1/2)");
    EXPECT_EQ(Lines(), List({"-1,20-92,20", "79,42-91,42"}));
    EXPECT_EQ(Drawn(), List({"1@40,0", "x@0,33", "   +   @10,33", "1@80,22", "2@80,44"}));
}

TEST_F(ExpressionTypesettingTest, SignsArePaddedAndTheBinaryMinusIsALine)
{
    EXPECT_EQ(Draw("x+1"), wxSize(90, kLine));
    EXPECT_EQ(Drawn(), List({"x@0,0", "   +   @10,0", "1@80,0"}));

    EXPECT_EQ(Draw("x[M]1"), wxSize(92, kLine));
    EXPECT_EQ(Drawn(), List({"x@0,0", "   @10,0", "   @52,0", "1@82,0"}));
    EXPECT_EQ(Lines(), List({"40,10-52,10"}));

    EXPECT_EQ(Draw("x="), wxSize(90, kLine));
    EXPECT_EQ(Drawn(), List({"x@0,0", "   =   @10,0", "0@80,0"}));
}

TEST_F(ExpressionTypesettingTest, GroupsInProductsAndPowersAreParenthesised)
{
    // 2(x + 1): no dot, the group's text begins with a letter; the sum draws the closing one.
    Draw("2*(x+1)");
    EXPECT_EQ(Drawn(), List({"2@0,0", "(@10,0", "x@21,0", "   +   @31,0", "1@101,0", ")@111,0"}));
    EXPECT_TRUE(Shapes(Shape::ELLIPSE).empty());

    Draw("(x+1)*(x[M]1)");
    EXPECT_EQ(Drawn(), List({"(@0,0", "x@11,0", "   +   @21,0", "1@91,0", ")@101,0", "(@112,0", "x@123,0",
                              "   @133,0", "   @175,0", "1@205,0", ")@215,0"}));

    // A dot, then the power with its base in parentheses.
    Draw("2*(x+1)^2");
    EXPECT_EQ(Shapes(Shape::ELLIPSE).size(), 1u);
    const List texts = Drawn();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), wxString("(@30,0")), 1);
}

// Whatever nests, every parenthesis drawn is closed, including the one a parent opened before a
// node that opened its own, and the one opened before a leaf holding a group.
TEST_F(ExpressionTypesettingTest, ParenthesesAlwaysBalance)
{
    for (const char* text : {"((a+b)*c)^2", "2*-(x+1)", "-(x+1)^2", "(x+1)*(y+2)*(z+3)", "((x+1)^2)^3",
                             "(a+b)^(c+d)", "2*(x+1)^2*(y[M]1)"})
    {
        Draw(text);
        int open = 0, close = 0;
        for (const auto& drawn : dc.GetDrawnTexts())
        {
            open += drawn.text.Freq('(');
            close += drawn.text.Freq(')');
        }
        EXPECT_EQ(open, close) << text;
    }
}

TEST_F(ExpressionTypesettingTest, FractionsAreStackedAndCentred)
{
    // A single-leaf denominator sits 2 pixels below the bar; the bar overhangs by 1 pixel.
    EXPECT_EQ(Draw("1/2"), wxSize(11, kLine + 2 + kLine));
    EXPECT_EQ(Drawn(), List({"1@0,0", "2@0,22"}));
    EXPECT_EQ(Lines(), List({"-1,20-11,20"}));

    Draw("12/3");
    EXPECT_EQ(Drawn(), List({"12@0,0", "3@5,22"}));
    EXPECT_EQ(Lines(), List({"-1,20-21,20"}));

    Draw("3/120");
    EXPECT_EQ(Drawn(), List({"3@10,0", "120@0,22"}));
}

TEST_F(ExpressionTypesettingTest, SignsLineUpWithTheBarOfAFraction)
{
    // The operation level of 1/2 is its shift up (20) - 12 / 2 - 3.
    Draw("1/2+x");
    EXPECT_EQ(Drawn(), List({"1@0,0", "2@0,22", "   +   @11,11", "x@81,11"}));

    // A fraction on the right moves up by its own level, above the given y.
    Draw("x+1/2");
    EXPECT_EQ(Drawn(), List({"x@0,0", "   +   @10,0", "1@80,-11", "2@80,11"}));
}

TEST_F(ExpressionTypesettingTest, ExponentsAreSmallerAndRaised)
{
    EXPECT_EQ(Draw("x^2"), wxSize(20, kLine));
    // He is 20 at the smaller size: the top is 0 - 8 * 20 / 10 + 6.
    EXPECT_EQ(Drawn(), List({"x@0,0", "2@10,-10"}));
    EXPECT_EQ(FontSizeOf("2"), 9);
    EXPECT_EQ(FontSizeOf("x"), 12);
    // The font is plain sans-serif of the starting size again.
    EXPECT_EQ(dc.GetFont().GetPointSize(), 12);
    EXPECT_EQ(dc.GetFont().GetFamily(), wxFONTFAMILY_SWISS);

    // The smallest exponent font is 2 points.
    dc.SetFont(wxFont(wxFontInfo(4).Family(wxFONTFAMILY_SWISS)));
    Draw("x^2");
    EXPECT_EQ(FontSizeOf("2"), 2);
}

TEST_F(ExpressionTypesettingTest, FractionBasesStandBetweenCurves)
{
    Draw("(1/2)^2");
    const auto curves = Shapes(Shape::SPLINE);
    ASSERT_EQ(curves.size(), 2u);
    // Level 11, centre y + 11 + 6, the base 42 high.
    EXPECT_EQ(curves[0].points, std::vector<wxPoint>({wxPoint(kX + 2, kY - 4), wxPoint(kX - 4, kY + 17),
                                                      wxPoint(kX + 2, kY + 38)}));
    // The fraction is 11 wide and starts 4 pixels in; the right curve runs 2 to 8 pixels beyond it.
    EXPECT_EQ(curves[1].points, std::vector<wxPoint>({wxPoint(kX + 17, kY - 4), wxPoint(kX + 23, kY + 17),
                                                      wxPoint(kX + 17, kY + 38)}));
    // The exponent 6 pixels beyond the fraction, at 11 + 6 - 42 / 2 - 20 + 9.
    EXPECT_EQ(Drawn(), List({"1@4,0", "2@4,22", "2@21,-15"}));
}

TEST_F(ExpressionTypesettingTest, LayoutRoutinesFollowTheNumerator)
{
    Expression sum("1/2+x");
    EXPECT_EQ(sum.GetOperationLevel(dc), 11);
    EXPECT_EQ(Expression("x").GetOperationLevel(dc), 0);
    EXPECT_EQ(Expression("(1/2)^2+x").GetOperationLevel(dc), 11);

    Expression fraction("1/2");
    EXPECT_EQ(fraction.GetHeightForTop(dc), kLine + 2 + kLine);
    EXPECT_EQ(fraction.GetHeightForBottom(dc), 8);
    EXPECT_EQ(Expression("(x+1)/2").GetHeightForBottom(dc), 10);
    EXPECT_EQ(fraction.GetFractionShiftUp(dc).distance, kLine);
    EXPECT_EQ(fraction.GetFractionShiftDown(dc).distance, 2);
    EXPECT_EQ(Expression("x^2").GetHeightForBottom(dc), kLine / 2);
    EXPECT_EQ(Expression("x^(1/2)").GetHeightForBottom(dc), 42 * 85 / 100);
    EXPECT_EQ(Expression("(1/2)^2").GetHeightForBottom(dc), kLine / 2 + 6);

    // A denominator that is a fraction sits by the clearance of its numerator.
    Expression nested("1/(2/3)");
    EXPECT_EQ(nested.GetFractionShiftDown(dc).distance, 2);
    EXPECT_EQ(Expression("1/((x+1)/3)").GetFractionShiftDown(dc).distance, 2);
    EXPECT_EQ(Expression("1/((x/2)/3)").GetFractionShiftDown(dc).distance, 8);
}

// Sizes are kept per point size and per set of metrics.
TEST(ExpressionMeasureTest, SizeIsMeasuredAgainUnderOtherMetrics)
{
    Expression fraction("12/3");
    FixedMetricsDC dc(1, 1);
    dc.SetFont(wxFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS)));
    {
        TextMeasure::FixedMetrics fixed(kChar, kLine);
        EXPECT_EQ(fraction.GetSize(dc), wxSize(21, 42));
        EXPECT_EQ(fraction.GetSize(dc), wxSize(21, 42));
    }
    {
        TextMeasure::FixedMetrics fixed(5, 10);
        EXPECT_EQ(fraction.GetSize(dc), wxSize(11, 22));
    }
}
