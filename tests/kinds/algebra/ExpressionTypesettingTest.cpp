#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

    // A negative leaf: a minus line as wide as a plus sign at the middle of the text's height, the
    // digits 2 pixels after it, as wide as what is drawn (it once counted the '-' too, which left a
    // gap after every negative operand).
    EXPECT_EQ(Draw("-5"), wxSize(kChar + kChar + 2, kLine));
    EXPECT_EQ(Drawn(), List({"5@12,0"}));
    EXPECT_EQ(Lines(), List({"0,10-10,10"}));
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
    EXPECT_EQ(Drawn(), List({"2@0,0", "3@42,0"}));
    EXPECT_EQ(Lines(), List({"30,10-40,10"}));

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
    EXPECT_EQ(Draw("3[M](x+1)"), wxSize(192, kLine));
    EXPECT_EQ(Drawn(), List({"3@0,0", "   @10,0", "   @50,0", "(@80,0", "x@91,0", "   +   @101,0", "1@171,0",
                              ")@181,0"}));

    EXPECT_EQ(Draw("-(x+1)"), wxSize(124, kLine));
    EXPECT_EQ(Lines(), List({"0,10-10,10"}));
    EXPECT_EQ(Drawn(), List({"(@12,0", "x@23,0", "   +   @33,0", "1@103,0", ")@113,0"}));

    Draw("x[M](-3)");
    EXPECT_EQ(Drawn(), List({"x@0,0", "   @10,0", "   @50,0", "(@80,0", "3@103,0", ")@113,0"}));

    Draw("(-x)^2");
    EXPECT_EQ(Drawn(), List({"(@0,0", "x@23,0", ")@33,0", "2@44,-10"}));

    Draw("(x^2)^3");
    EXPECT_EQ(Drawn(), List({"(@0,0", "x@11,0", "2@21,-10", ")@31,0", "3@42,-10"}));
    EXPECT_EQ(FontSizeOf(")"), 12);
}

// A fraction over another one has the longer bar (8 pixels more on either side at 12 points),
// so that a/b/c and a/(b/c) look different.
TEST_F(ExpressionTypesettingTest, TheMainBarOfStackedFractionsIsLonger)
{
    Draw("x/2/3");
    EXPECT_EQ(Drawn(), List({"x@8,0", "2@8,22", "3@8,44"}));
    EXPECT_EQ(Lines(), List({"7,20-19,20", "-1,42-28,42"}));

    Draw("x/(2/3)");
    EXPECT_EQ(Drawn(), List({"x@8,0", "2@8,22", "3@8,44"}));
    EXPECT_EQ(Lines(), List({"-1,20-28,20", "7,42-19,42"}));
}

// The main bar reaches 8 pixels (two thirds of the point size) beyond every bar it divides, on
// either side, wherever that bar stands: a pupil tells x/1/2 from x/(1/2) at a glance.
TEST_F(ExpressionTypesettingTest, EveryInnerBarIsWellShortOfTheMainBar)
{
    for (const char* text : {"x/1/2", "x/(1/2)", "((x/2)^2+1)/3", "1/((x/2)^2+1)", "(1/2+x)/3", "3/(x+1/2)",
                             "((1/2)/(3/4))/5", "2^(1/2)/3"})
    {
        SCOPED_TRACE(text);
        Draw(Expression::CheckSyntax(text));
        std::vector<Shape> lines = Shapes(Shape::LINE);
        ASSERT_GE(lines.size(), 2u);
        auto length = [](const Shape& line) { return std::abs(line.points[1].x - line.points[0].x); };
        std::sort(lines.begin(), lines.end(), [&](const Shape& a, const Shape& b) { return length(a) > length(b); });
        const Shape& main = lines[0];
        for (size_t k = 1; k < lines.size(); ++k)
        {
            EXPECT_LE(std::min(main.points[0].x, main.points[1].x) + 8, std::min(lines[k].points[0].x, lines[k].points[1].x));
            EXPECT_GE(std::max(main.points[0].x, main.points[1].x) - 8, std::max(lines[k].points[0].x, lines[k].points[1].x));
        }
    }
}

// The main bar spans everything it divides, whatever its numerator or denominator begins or
// ends with: a power of a fraction first under the bar once stood half outside it, so that
// 1/((x/2)^2 + 1) read as 1/(x/2)^2 + 1.
TEST_F(ExpressionTypesettingTest, TheMainBarSpansEverythingItDivides)
{
    for (const char* text : {"1/((x/2)^2 + 1)", "((x/2)^2 + 1)/3", "3/((x/2)^(1/2) - 1)", "(1 + (x/2)^2)/(y/3)^2",
                             "((x/2)^-1)/((y/3)^(1/2))"})
    {
        SCOPED_TRACE(text);
        Expression tree(Expression::CheckSyntax(text));
        ASSERT_TRUE(tree.IsFraction());
        dc.ClearDrawnTexts();
        tree.Draw(dc, 1.0, kX, kY);
        std::vector<Shape> lines = Shapes(Shape::LINE);
        const auto main = std::max_element(lines.begin(), lines.end(), [](const Shape& a, const Shape& b) {
            return std::abs(a.points[1].x - a.points[0].x) < std::abs(b.points[1].x - b.points[0].x);
        });
        ASSERT_NE(lines.end(), main);
        const int left = std::min(main->points[0].x, main->points[1].x);
        const int right = std::max(main->points[0].x, main->points[1].x);
        for (const auto& drawn : dc.GetDrawnTexts())
        {
            const wxString ink = wxString(drawn.text).Trim(false).Trim(true);
            const int start = drawn.x + kChar * static_cast<int>(drawn.text.length() - wxString(drawn.text).Trim(false).length());
            EXPECT_LE(left, start) << drawn.text;
            EXPECT_GE(right, start + kChar * static_cast<int>(ink.length())) << drawn.text;
        }
        for (const Shape& shape : dc.GetDrawnShapes())
            for (const wxPoint& point : shape.points)
                if (shape.kind != Shape::ELLIPSE)
                {
                    EXPECT_LE(left, point.x);
                    EXPECT_GE(right, point.x);
                }
    }
}

// The sign of a number is a minus sign like that of a subtraction, as wide as a plus sign and at
// the middle of the text's height, in an exponent too: a short dash low on the line was missed.
TEST_F(ExpressionTypesettingTest, ASignIsTheMinusSignOfSubtraction)
{
    Draw(Marked("x=-64[M]y"));
    std::vector<Shape> lines = Shapes(Shape::LINE);
    ASSERT_EQ(2u, lines.size());
    for (const Shape& line : lines)
    {
        EXPECT_EQ(line.points[0].y, line.points[1].y);
        EXPECT_EQ(kY + kLine / 2, line.points[0].y);
        EXPECT_EQ(kChar, line.points[1].x - line.points[0].x) << "as wide as a plus sign";
    }
    // The digits follow the sign, 2 pixels after it.
    EXPECT_EQ(Drawn()[2], wxString::Format("64@%d,0", lines[0].points[1].x - kX + 2));

    // In an exponent the sign stands at the middle of the exponent's own text.
    Draw("x^-2");
    lines = Shapes(Shape::LINE);
    ASSERT_EQ(1u, lines.size());
    const auto two = dc.GetDrawnTexts().back();
    EXPECT_EQ("2", two.text);
    EXPECT_EQ(two.y + kLine / 2, lines[0].points[0].y);
}

// Exponents shrink by 3 points a level down to 7 points and no further: a power of a power of a
// power stays legible, and still reads as one.
TEST_F(ExpressionTypesettingTest, ExponentsStopShrinkingAtALegibleSize)
{
    Draw("2^(2^(2^(2^x)))");
    std::vector<int> sizes;
    std::vector<int> tops;
    for (const auto& drawn : dc.GetDrawnTexts())
    {
        sizes.push_back(drawn.font.GetPointSize());
        tops.push_back(drawn.y);
    }
    EXPECT_EQ(sizes, std::vector<int>({12, 9, 7, 7, 7}));
    for (size_t k = 1; k < tops.size(); ++k)
        EXPECT_LE(tops[k] + 6, tops[k - 1]) << "each exponent raised above its base";
}

// Nothing of a denominator reaches above its bar: a fraction that its sum moves up to the sum's
// operation level is moved down with the whole denominator instead (it used to cross the bar).
TEST_F(ExpressionTypesettingTest, ADenominatorStaysBelowItsBar)
{
    Draw("1/(x+1/2)");
    EXPECT_EQ(Lines(), List({"-1,20-108,20", "87,42-99,42"}));
    EXPECT_EQ(Drawn(), List({"1@48,0", "x@8,33", "   +   @18,33", "1@88,22", "2@88,44"}));
}

TEST_F(ExpressionTypesettingTest, SignsArePaddedAndTheBinaryMinusIsALine)
{
    EXPECT_EQ(Draw("x+1"), wxSize(90, kLine));
    EXPECT_EQ(Drawn(), List({"x@0,0", "   +   @10,0", "1@80,0"}));

    // The minus line is as wide as a plus sign.
    EXPECT_EQ(Draw("x[M]1"), wxSize(90, kLine));
    EXPECT_EQ(Drawn(), List({"x@0,0", "   @10,0", "   @50,0", "1@80,0"}));
    EXPECT_EQ(Lines(), List({"40,10-50,10"}));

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
                              "   @133,0", "   @173,0", "1@203,0", ")@213,0"}));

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

    // An exponent is never smaller than 7 points, nor larger than its base.
    dc.SetFont(wxFont(wxFontInfo(9).Family(wxFONTFAMILY_SWISS)));
    Draw("x^2");
    EXPECT_EQ(FontSizeOf("2"), 7);
    dc.SetFont(wxFont(wxFontInfo(4).Family(wxFONTFAMILY_SWISS)));
    Draw("x^2");
    EXPECT_EQ(FontSizeOf("2"), 4);
}

TEST_F(ExpressionTypesettingTest, FractionBasesStandBetweenCurves)
{
    Draw("(1/2)^2");
    const auto curves = Shapes(Shape::SPLINE);
    ASSERT_EQ(curves.size(), 2u);
    // Level 11, centre y + 11 + 6, the base 42 high; the left curve bulges to the power's x, not
    // beyond it.
    EXPECT_EQ(curves[0].points, std::vector<wxPoint>({wxPoint(kX + 6, kY - 4), wxPoint(kX, kY + 17),
                                                      wxPoint(kX + 6, kY + 38)}));
    // The fraction is 11 wide and starts 8 pixels in; the right curve runs 2 to 8 pixels beyond it.
    EXPECT_EQ(curves[1].points, std::vector<wxPoint>({wxPoint(kX + 21, kY - 4), wxPoint(kX + 27, kY + 17),
                                                      wxPoint(kX + 21, kY + 38)}));
    // The exponent 6 pixels beyond the fraction, at 11 + 6 - 42 / 2 - 20 + 9.
    EXPECT_EQ(Drawn(), List({"1@8,0", "2@8,22", "2@25,-15"}));
}

TEST_F(ExpressionTypesettingTest, LayoutRoutinesFollowTheNumerator)
{
    Expression sum("1/2+x");
    EXPECT_EQ(sum.Typesetter().GetOperationLevel(dc), 11);
    EXPECT_EQ(Expression("x").Typesetter().GetOperationLevel(dc), 0);
    EXPECT_EQ(Expression("(1/2)^2+x").Typesetter().GetOperationLevel(dc), 11);

    Expression fraction("1/2");
    EXPECT_EQ(fraction.Typesetter().GetHeightForTop(dc), kLine + 2 + kLine);
    EXPECT_EQ(fraction.Typesetter().GetHeightForBottom(dc), 8);
    EXPECT_EQ(Expression("(x+1)/2").Typesetter().GetHeightForBottom(dc), 10);
    EXPECT_EQ(fraction.Typesetter().GetFractionShiftUp(dc).distance, kLine);
    EXPECT_EQ(fraction.Typesetter().GetFractionShiftDown(dc).distance, 2);
    EXPECT_EQ(Expression("x^2").Typesetter().GetHeightForBottom(dc), kLine / 2);
    EXPECT_EQ(Expression("x^(1/2)").Typesetter().GetHeightForBottom(dc), 42 * 85 / 100);
    EXPECT_EQ(Expression("(1/2)^2").Typesetter().GetHeightForBottom(dc), kLine / 2 + 6);

    // A denominator that is a fraction sits by the clearance of its numerator.
    Expression nested("1/(2/3)");
    EXPECT_EQ(nested.Typesetter().GetFractionShiftDown(dc).distance, 2);
    EXPECT_EQ(Expression("1/((x+1)/3)").Typesetter().GetFractionShiftDown(dc).distance, 2);
    EXPECT_EQ(Expression("1/((x/2)/3)").Typesetter().GetFractionShiftDown(dc).distance, 8);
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
