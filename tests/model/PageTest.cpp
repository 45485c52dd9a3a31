// Pages and cells: hit tests, selection frames, the scale of screen drawing, the page number and
// the crossword header.
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dcsvg.h>
#include <wx/ffile.h>
#include <wx/image.h>

#include "model/Heading.h"
#include "model/Image.h"
#include "model/Page.h"
#include "model/PageFont.h"
#include "model/QuestionCell.h"
#include "quiz/TrueFalseQuestion.h"
#include "support/TestSupport.h"
#include "tests/model/ItemDoubles.h"

namespace
{
// Remembers how it was last drawn.
class Probe : public Question
{
public:
    // Records the scale, the current font size and the position it was given, then draws a text so
    // a picture of it has dark pixels.
    void Draw(wxDC& dc, double scale, int px, int py) override
    {
        drawnScale = scale;
        drawnPoints = dc.GetFont().GetPointSize();
        drawnAt = wxPoint(px, py);
        dc.DrawText("probe text", px, py);
    }

    double drawnScale = 0;
    int drawnPoints = 0;
    wxPoint drawnAt;
};

// Draws into a 24-bit bitmap cleared to white and returns its pixels. The inner scope ends the
// wxMemoryDC before ConvertToImage, so the bitmap is no longer selected into a context.
wxImage DrawOnWhite(int w, int h, const std::function<void(wxDC&)>& draw)
{
    wxBitmap bitmap(w, h, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

bool IsDark(const wxImage& image, int x, int y)
{
    // All three channels must be below half, so light grey antialiased edges do not count as dark.
    return image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128 && image.GetBlue(x, y) < 128;
}

// The smallest x of a dark pixel inside the box, or -1.
int LeftmostDark(const wxImage& image, const wxRect& box)
{
    // Scanning column by column makes the first dark pixel found the one with the smallest x.
    for (int x = box.x; x < box.GetRight(); ++x)
        for (int y = box.y; y < box.GetBottom(); ++y)
            if (IsDark(image, x, y))
                return x;
    return -1;
}

wxString ReadText(const wxString& path)
{
    wxFFile file(path, "r");
    wxString text;
    file.ReadAll(&text);
    return text;
}

// The probe item sits at page position (25,125) with a 200 by 200 box, and MakeCell wraps it in a
// cell of page 1.
class CellTest : public ::testing::Test
{
protected:
    Probe item;
    QuestionCell MakeCell()
    {
        item.SetPosition(25, 125);
        item.SetWidth(200);
        item.SetHeight(200);
        // The cell keeps the item's address, so the fixture's item must outlive every cell made
        // from it.
        return QuestionCell(&item, 1);
    }
};

TEST_F(CellTest, PointHitIncludesTheTopLeftEdgesOnly)
{
    QuestionCell cell = MakeCell();
    // The page's corner at (10, 40): the cell covers x 35..234 and y 165..364.
    EXPECT_TRUE(cell.CheckIsSelected(35, 165, 10, 40));
    EXPECT_TRUE(cell.CheckIsSelected(234, 364, 10, 40));
    // One column past the right edge, one before the left, or one row below the bottom misses.
    EXPECT_FALSE(cell.CheckIsSelected(235, 165, 10, 40));
    EXPECT_FALSE(cell.CheckIsSelected(34, 165, 10, 40));
    EXPECT_FALSE(cell.CheckIsSelected(35, 365, 10, 40));
    // An item that is not selectable is never hit, even at a point inside its box.
    item.SetIsSelectable(false);
    EXPECT_FALSE(cell.CheckIsSelected(100, 200, 10, 40));
}

TEST_F(CellTest, RectangleMustExceedTheCellUnlessItsItemGivesLeeway)
{
    QuestionCell cell = MakeCell();
    // The rectangle must reach at least one pixel beyond the cell on every side. From x 34, a
    // width of 202 ends one past the right edge, while 201 ends on it.
    EXPECT_FALSE(cell.IsInside(wxRect(35, 165, 200, 200), 10, 40));
    EXPECT_TRUE(cell.IsInside(wxRect(34, 164, 202, 202), 10, 40));
    EXPECT_FALSE(cell.IsInside(wxRect(34, 164, 201, 202), 10, 40));

    // A picture's leeway of 3 lets the rectangle fall short by 2 pixels on every side.
    Image picture;
    picture.SetPosition(25, 125);
    picture.SetWidth(200);
    picture.SetHeight(200);
    QuestionCell pictureCell(&picture, 1);
    // (37,167,196,196) falls 2 pixels short on each side and is accepted. Starting at x 38 falls 3
    // short on the left and is refused.
    EXPECT_TRUE(pictureCell.IsInside(wxRect(37, 167, 196, 196), 10, 40));
    EXPECT_FALSE(pictureCell.IsInside(wxRect(38, 167, 195, 196), 10, 40));

    item.SetIsSelectable(false);
    // Even a rectangle around the whole page does not take in a non-selectable item.
    EXPECT_FALSE(cell.IsInside(wxRect(0, 0, 1000, 1000), 10, 40));
}

TEST_F(CellTest, SelectionDrawsABlueFrameAndReachesTheItem)
{
    QuestionCell cell = MakeCell();
    // SetIsSelected returns true only when the state changes, so a second equal call returns
    // false.
    EXPECT_TRUE(cell.SetIsSelected(true));
    EXPECT_FALSE(cell.SetIsSelected(true));
    EXPECT_TRUE(item.GetIsSelected());

    // With the page corner at (0,0) the box starts at (25,125), so the frame's top edge lies at y
    // 121.
    wxImage selected = DrawOnWhite(300, 400, [&](wxDC& dc) { cell.Draw(dc, 0, 0); });
    // The top edge of the frame, away from the text, 4 pixels off the item's box.
    EXPECT_EQ(0, selected.GetRed(150, 121));
    EXPECT_EQ(0, selected.GetGreen(150, 121));
    EXPECT_EQ(255, selected.GetBlue(150, 121));
    // The frame's right edge is at x 229, 4 pixels beyond the box's right side at 225.
    EXPECT_EQ(255, selected.GetBlue(229, 250));

    EXPECT_TRUE(cell.SetIsSelected(false));
    EXPECT_FALSE(item.GetIsSelected());
    wxImage plain = DrawOnWhite(300, 400, [&](wxDC& dc) { cell.Draw(dc, 0, 0); });
    // Unselected, the same two pixels stay white.
    EXPECT_EQ(255, plain.GetRed(150, 121));
    EXPECT_EQ(255, plain.GetRed(229, 250));
}

TEST(CellSelectionTest, TheFrameCrossesNothingTheQuestionDraws)
{
    // Typed questions draw their number in the corner of their box; the frame must leave it
    // whole, as every other part of the question.
    TrueFalseQuestion question(TextQuestionFields().Text("The sun is a star.").Description(""), true);
    // Giving the question number 1 makes it draw "1)" at its corner, which the last check
    // measures.
    question.SetQuestionNumber(1);
    question.SetPosition(25, 125);
    QuestionCell cell(&question, 1);
    cell.SetIsSelected(true);
    // The question alone is drawn at the position the cell uses with corner (0,0), so the two
    // pictures line up pixel for pixel.
    const wxImage plain = DrawOnWhite(850, 400, [&](wxDC& dc) { question.Draw(dc, 1.0, 25, 125); });
    const wxImage selected = DrawOnWhite(850, 400, [&](wxDC& dc) { cell.Draw(dc, 0, 0); });
    int changed = 0;
    int frame = 0;
    for (int x = 0; x < plain.GetWidth(); ++x)
        for (int y = 0; y < plain.GetHeight(); ++y)
        {
            const bool drawn = plain.GetRed(x, y) != 255 || plain.GetGreen(x, y) != 255;
            // Frame pixels are full blue with little red or green, which the question's black or
            // grey text does not match.
            const bool blue = selected.GetBlue(x, y) == 255 && selected.GetRed(x, y) < 64 && selected.GetGreen(x, y) < 64;
            frame += blue ? 1 : 0;
            // A pixel the question draws, or one next to it, painted in the frame's blue.
            if (blue && drawn)
                ++changed;
        }
    EXPECT_GT(frame, 0) << "the frame is drawn";
    EXPECT_EQ(0, changed) << "the frame runs through what the question draws";

    // Nor does it run through the number's box, on whose edges it stood.
    wxBitmap bitmap(10, 10, 24);
    wxMemoryDC measure(bitmap);
    measure.SetFont(PageFont::Sans(12));
    // The number's box is the text extent of "1)" in the 12-point sans page font, placed at the
    // question's corner.
    const wxRect number(wxPoint(25, 125), measure.GetTextExtent("1)"));
    for (int x = number.x; x <= number.GetRight(); ++x)
        for (int y = number.y; y <= number.GetBottom(); ++y)
            ASSERT_FALSE(selected.GetBlue(x, y) == 255 && selected.GetRed(x, y) < 64)
                << "the frame crosses the number at " << x << "," << y;
}

TEST_F(CellTest, ScreenDrawingKeepsTextAsHighAsOnA96DpiScreen)
{
    QuestionCell cell = MakeCell();
    // A memory DC gives the probe scale 1.0, 12 points, and the page corner plus the item
    // position: (10+25, 40+125).
    DrawOnWhite(300, 400, [&](wxDC& dc) { cell.Draw(dc, 10, 40); });
    EXPECT_DOUBLE_EQ(1.0, item.drawnScale);
    EXPECT_EQ(12, item.drawnPoints);
    EXPECT_EQ(wxPoint(35, 165), item.drawnAt);

    TestSupport::TempDir dir;
    {
        // At 120 pixels per inch the cell scales by 96/120 = 0.8, so 12 points becomes 9.6, which
        // the probe reads as 9.
        wxSVGFileDC dc(dir.File("cell.svg"), 816, 1056, 120);
        cell.Draw(dc, 0, 0);
    }
    EXPECT_DOUBLE_EQ(0.8, item.drawnScale);
    EXPECT_EQ(9, item.drawnPoints);

    // Printing draws in page coordinates at scale 1 in 12 points, whatever the device.
    {
        wxSVGFileDC dc(dir.File("print.svg"), 816, 1056, 120);
        // Print uses the item's own page position (25,125), with no corner added.
        EXPECT_TRUE(cell.Print(dc));
    }
    EXPECT_DOUBLE_EQ(1.0, item.drawnScale);
    EXPECT_EQ(12, item.drawnPoints);
    EXPECT_EQ(wxPoint(25, 125), item.drawnAt);
}

TEST_F(CellTest, DrawingTakesTheItemsCurrentSize)
{
    QuestionCell cell = MakeCell();
    // The cell keeps the old height of 200 until it is drawn.
    item.SetHeight(250);
    EXPECT_EQ(200, cell.GetHeight());
    DrawOnWhite(300, 400, [&](wxDC& dc) { cell.Draw(dc, 0, 0); });
    EXPECT_EQ(250, cell.GetHeight());
    // The box now covers y 125..374, so y 370, beyond the old bottom at 324, is a hit.
    EXPECT_TRUE(cell.CheckIsSelected(30, 370, 0, 0));
}

TEST_F(CellTest, EditingKeepsAnotherItemOnly)
{
    QuestionCell cell = MakeCell();
    // Null and the same item are refused and leave the item in place; only a different item
    // replaces it.
    EXPECT_FALSE(cell.TakeEdited(nullptr));
    EXPECT_EQ(&item, cell.GetQuestion());
    EXPECT_FALSE(cell.TakeEdited(&item));
    EXPECT_EQ(&item, cell.GetQuestion());
    Probe edited;
    EXPECT_TRUE(cell.TakeEdited(&edited));
    EXPECT_EQ(&edited, cell.GetQuestion());
}

TEST(PageTest, CellsCountFromOneAndTheHeadingCellIsFound)
{
    Page page(2);
    Probe first;
    Heading heading;
    page.AddCell(&first);
    page.AddCell(&heading);
    EXPECT_EQ(2, page.GetNumCells());
    // Cells count from 1, so index 0 and any index past the count give null.
    EXPECT_EQ(nullptr, page.GetCell(0));
    EXPECT_EQ(&first, page.GetCell(1)->GetQuestion());
    EXPECT_EQ(nullptr, page.GetCell(3));
    // GetHeadingCell finds the Heading although it was added second.
    EXPECT_EQ(&heading, page.GetHeadingCell()->GetQuestion());
    EXPECT_EQ(2, page.GetCell(2)->GetPage());
    // Removing cell 1 moves the heading down to index 1.
    page.RemoveCell(1);
    EXPECT_EQ(1, page.GetNumCells());
    EXPECT_EQ(&heading, page.GetCell(1)->GetQuestion());
    page.RemoveAllCells();
    EXPECT_EQ(0, page.GetNumCells());
    EXPECT_EQ(nullptr, page.GetHeadingCell());
    // 816 by 1056 pixels is 8.5 by 11 inches at the 96 pixels per inch the page uses.
    EXPECT_EQ(wxRect(0, 0, 816, 1056), page.GetRect());
}

TEST(PageTest, PageNumberStandsLeftAlignedAtTheMiddleNearTheBottom)
{
    Page page(3);
    wxImage printed = DrawOnWhite(816, 1056, [&](wxDC& dc) { page.Print(dc); });
    // The number's leftmost dark pixel must lie at 408..411. The page's middle is 816 / 2 = 408,
    // so the text starts at the middle.
    const int left = LeftmostDark(printed, wxRect(300, 1020, 300, 30));
    EXPECT_GE(left, 408);
    EXPECT_LE(left, 411);
    // Nothing else is drawn on an empty page.
    EXPECT_EQ(-1, LeftmostDark(printed, wxRect(0, 0, 816, 1000)));

    // On the screen the same number follows the page's position.
    page.SetX(40);
    page.SetY(30);
    // Drawn with the page at (40,30), the number moves right by exactly 40, and the search box is
    // lowered for the 30.
    wxImage shown = DrawOnWhite(900, 1100, [&](wxDC& dc) { page.Draw(dc); });
    const int shownLeft = LeftmostDark(shown, wxRect(300, 1050, 300, 30));
    EXPECT_EQ(left + 40, shownLeft);
}

TEST(PageTest, CrosswordHeaderComesBeforeTheCells)
{
    Page page(2);
    Probe item;
    item.SetPosition(25, 60);
    page.AddCell(&item);
    page.SetDrawDownAcross(true);
    TestSupport::TempDir dir;
    {
        // The SVG keeps drawn texts as text in drawing order, so their positions in the file give
        // the order they were drawn.
        wxSVGFileDC dc(dir.File("page.svg"), 816, 1056);
        page.Print(dc);
    }
    const wxString svg = ReadText(dir.File("page.svg"));
    const int down = svg.Find("Down");
    const int across = svg.Find("Across");
    const int probe = svg.Find("probe text");
    ASSERT_NE(wxNOT_FOUND, down);
    ASSERT_NE(wxNOT_FOUND, across);
    ASSERT_NE(wxNOT_FOUND, probe);
    // Down, then Across, then the probe's text shows the header is drawn before the cells.
    EXPECT_LT(down, across);
    EXPECT_LT(across, probe);

    page.SetDrawDownAcross(false);
    {
        wxSVGFileDC dc(dir.File("plain.svg"), 816, 1056);
        page.Print(dc);
    }
    // Without the flag, no "Across" is written at all.
    EXPECT_EQ(wxNOT_FOUND, ReadText(dir.File("plain.svg")).Find("Across"));
}
}
