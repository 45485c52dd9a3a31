#include <gtest/gtest.h>

#include <cstdint>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "kinds/algebra/GraphingLines.h"
#include "kinds/algebra/LinearEquationForm.h"
#include "model/KindFactory.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "support/TestSupport.h"

namespace
{
// The grid's top-left corner when a question is drawn at (0, 0).
constexpr int kGx = GraphingLines::kIndent;
constexpr int kGy = GraphingLines::kGridTop;
constexpr int kCx = kGx + 150;
constexpr int kCy = kGy + 150;

// A question with the given line, as a file would hold it.
std::unique_ptr<GraphingLines> Stored(int form, int slopeNum, int slopeDen, int interceptNum, int interceptDen,
                                      const wxString& equation = "")
{
    GraphingLines empty;
    RecordWriter writer;
    empty.SaveBase(writer);
    for (int v : {form, 1, 8, 0, slopeNum, slopeDen, interceptNum, interceptDen})
        writer.WriteInt32(v);
    writer.WriteText(equation);
    RecordReader reader(writer.GetBytes());
    std::int32_t type = 0;
    EXPECT_TRUE(reader.ReadInt32(type));
    return std::unique_ptr<GraphingLines>(static_cast<GraphingLines*>(KindFactory::Read(reader, type)));
}

// The question drawn at (0, 0) on white, saved under build-test/look/ for a person to look at.
wxImage Render(GraphingLines& q, bool answer, const wxString& name)
{
    wxBitmap bitmap(400, 440, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(wxFont(wxFontInfo(12).FaceName("DejaVu Sans")));
        q.SetQuestionNumber(4);
        q.SetShowAnswer(answer);
        q.Draw(dc, 1.0, 0, 0);
    }
    wxImage image = bitmap.ConvertToImage();
    image.SaveFile(TestSupport::LookDir() + "/graphing-" + name + ".png", wxBITMAP_TYPE_PNG);
    return image;
}

bool IsRed(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 90 && image.GetBlue(x, y) < 90;
}

bool IsBlack(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) < 60 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) < 60;
}

bool IsWhite(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) > 240 && image.GetGreen(x, y) > 240 && image.GetBlue(x, y) > 240;
}

// Red near (x, y): the red pen is 2 pixels wide and lines are rasterised a pixel either way.
bool RedNear(const wxImage& image, int x, int y)
{
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            if (IsRed(image, x + dx, y + dy))
                return true;
    return false;
}

int RedPixels(const wxImage& image, int top = 0, int bottom = -1)
{
    if (bottom < 0)
        bottom = image.GetHeight();
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            count += IsRed(image, x, y);
    return count;
}
}

TEST(GraphingLinesDrawingTest, GridHasTwentySquaresAndHeavyAxes)
{
    auto q = Stored(FORM_GIVEN, 1, 1, 0, 1);
    const wxImage image = Render(*q, false, "grid");
    for (int j = 0; j <= 20; ++j)
    {
        SCOPED_TRACE(j);
        const int line = (j == 20 ? 299 : 15 * j);
        EXPECT_TRUE(IsBlack(image, kGx + line, kGy + 7)) << "vertical grid line";
        EXPECT_TRUE(IsBlack(image, kGx + 7, kGy + line)) << "horizontal grid line";
        if (j < 20)
            EXPECT_TRUE(IsWhite(image, kGx + 15 * j + 7, kGy + 15 * j + 7)) << "inside a square";
    }
    // The axes are 3 pixels wide, the grid lines 1.
    int axisWidth = 0, lineWidth = 0;
    for (int dx = -3; dx <= 3; ++dx)
    {
        axisWidth += IsBlack(image, kCx + dx, kGy + 7);
        lineWidth += IsBlack(image, kGx + 45 + dx, kGy + 7);
    }
    EXPECT_EQ(3, axisWidth);
    EXPECT_EQ(1, lineWidth);
    EXPECT_EQ(0, RedPixels(image)) << "no answer while answers are hidden";
}

TEST(GraphingLinesDrawingTest, AnswerLineRunsThroughTheInterceptWithTheSlope)
{
    struct Case
    {
        const char* name;
        int slopeNum, slopeDen, interceptNum, interceptDen;
        int dotY;                 // the dot's centre
        std::vector<std::pair<int, int>> onLine;
        std::vector<std::pair<int, int>> offLine;
    };
    const Case cases[] = {
        // y = x: the dot at the centre, the line through (3, 3) and (-3, -3).
        {"slope1", 1, 1, 0, 1, kCy, {{kCx + 45, kCy - 45}, {kCx - 45, kCy + 45}}, {{kCx + 45, kCy + 45}}},
        // y = -1/2 x + 2: two squares up; (4, 0) on the line.
        {"half", -1, 2, 2, 1, kCy - 30, {{kCx + 60, kCy}, {kCx - 60, kCy - 60}}, {{kCx + 60, kCy - 60}}},
        // y = 3x - 5.
        {"steep", 3, 1, -5, 1, kCy + 75, {{kCx + 15, kCy + 30}, {kCx + 30, kCy - 15}}, {{kCx - 30, kCy - 15}}},
        // An intercept of 11 halves the scale to 7 pixels a unit; the level line ends inside
        // the grid, 11 units (77 pixels) either side of the axis.
        {"eleven", 0, 1, 11, 1, kCy - 77, {{kCx - 70, kCy - 77}, {kCx + 70, kCy - 77}},
         {{kCx - 90, kCy - 77}, {kCx + 90, kCy - 77}}},
        // An intercept of 10 keeps the full scale: the dot sits on the grid's top edge.
        {"ten", 1, 1, 10, 1, kGy, {{kCx - 30, kGy + 30}}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto q = Stored(FORM_GIVEN, c.slopeNum, c.slopeDen, c.interceptNum, c.interceptDen);
        const wxImage image = Render(*q, true, wxString("answer-") + c.name);
        EXPECT_TRUE(IsRed(image, kCx, c.dotY + (c.dotY == kGy ? 2 : 0))) << "the intercept dot";
        EXPECT_TRUE(IsRed(image, kCx + 3, c.dotY + (c.dotY == kGy ? 2 : 0))) << "the dot is filled";
        for (auto point : c.onLine)
            EXPECT_TRUE(RedNear(image, point.first, point.second)) << point.first << "," << point.second;
        for (auto point : c.offLine)
            EXPECT_FALSE(RedNear(image, point.first, point.second)) << point.first << "," << point.second;
        EXPECT_EQ(0, RedPixels(image, 0, kGy)) << "nothing red above the grid";
        EXPECT_EQ(0, RedPixels(image, kGy + 301)) << "nothing red below the grid";
    }
}

TEST(GraphingLinesDrawingTest, AnswerBeyondTheGridIsClippedAway)
{
    // 21/2 has the whole quotient 10 and keeps 15 pixels a unit: the level line at 10.5 lies above
    // the grid and nothing of it shows.
    auto q = Stored(FORM_GIVEN, 0, 1, 21, 2);
    EXPECT_EQ(0, RedPixels(Render(*q, true, "answer-outside")));
}

TEST(GraphingLinesDrawingTest, ExtremeStoredValuesDrawWithoutOverflow)
{
    // Numbers no generator makes, but a file or an edit can: the drawing must neither overflow
    // nor divide by zero, and a near-vertical line still shows at the axis.
    auto steep = Stored(FORM_GIVEN, INT32_MAX, 1, 0, 1);
    const wxImage image = Render(*steep, true, "answer-steep");
    EXPECT_TRUE(RedNear(image, kCx, kGy + 40));
    EXPECT_TRUE(RedNear(image, kCx, kGy + 260));

    for (auto values : {std::array<int, 4>{1, 1, INT32_MIN, -1}, std::array<int, 4>{1, 0, 3, 1},
                        std::array<int, 4>{1, 1, 3, 0}, std::array<int, 4>{INT32_MIN, -1, INT32_MAX, 1}})
    {
        auto q = Stored(FORM_GIVEN, values[0], values[1], values[2], values[3]);
        Render(*q, true, "answer-odd");
    }
    auto zero = Stored(FORM_GIVEN, 1, 0, 3, 1);
    EXPECT_EQ(0, RedPixels(Render(*zero, true, "answer-zero-denominator")));
}

TEST(GraphingLinesDrawingTest, GivenFormWritesBothNumbers)
{
    // Whole numbers plainly, fractions stacked; a zero slope is written out as a zero intercept is.
    for (auto values : {std::array<int, 4>{3, 1, -5, 1}, std::array<int, 4>{-2, 3, 7, 2},
                        std::array<int, 4>{0, 1, 0, 1}})
    {
        auto q = Stored(FORM_GIVEN, values[0], values[1], values[2], values[3]);
        const wxImage image = Render(*q, true, wxString::Format("given-%d-%d-%d-%d", values[0], values[1],
                                                                values[2], values[3]));
        // Ink right of the labels: the last number sits beyond ", y-intercept =  ".
        int inkColumns = 0;
        for (int x = 250; x < 400; ++x)
            for (int y = 15; y < 65; ++y)
                if (IsBlack(image, x, y))
                {
                    ++inkColumns;
                    break;
                }
        EXPECT_GT(inkColumns, 3);
    }
}

TEST(GraphingLinesDrawingTest, EquationFormsTypesetTheirStatement)
{
    struct Case
    {
        const char* name;
        int form;
        int slopeNum, slopeDen, interceptNum, interceptDen;
        const char* equation;
        bool ink;
    };
    const Case cases[] = {
        // Drawn as y = 3x − 5 and −6x + 2y = −10: the "/1" goes and "+ -" becomes a minus.
        {"slope-intercept", FORM_SLOPE_INTERCEPT, 3, 1, -5, 1, "y=3x + -5/1", true},
        {"standard", FORM_STANDARD, 3, 1, -5, 1, "-6x + 2y=-10/1", true},
        {"fractions", FORM_SLOPE_INTERCEPT, 3, 2, -2, 3, "(3/2)x + -2/3=y", true},
        {"standard-fraction", FORM_STANDARD, -2, 3, 2, 1, "-6/1=(-6/3)x + -3y", true},
        // Text the normaliser refuses states nothing, and still draws its grid and answer.
        {"refused", FORM_STANDARD, 3, 1, 1, 1, "y=3x)", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto q = Stored(c.form, c.slopeNum, c.slopeDen, c.interceptNum, c.interceptDen, c.equation);
        ASSERT_NE(nullptr, q);
        EXPECT_NE(nullptr, q->GetExpression());
        const wxImage image = Render(*q, true, wxString("statement-") + c.name);
        int ink = 0;
        for (int x = kGx; x < 400; ++x)
            for (int y = 15; y < 65; ++y)
                ink += IsBlack(image, x, y);
        EXPECT_EQ(c.ink, ink > 20) << ink;
        EXPECT_TRUE(IsRed(image, kCx, kGy + 150 - 15 * c.interceptNum / c.interceptDen));
        EXPECT_TRUE(IsBlack(image, kGx + 7, kGy + 15)) << "the grid";
    }
    EXPECT_EQ(nullptr, Stored(FORM_GIVEN, 1, 1, 0, 1)->GetExpression());
}
