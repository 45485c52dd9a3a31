/*
 * Tests the page view in a real window: the canvas size and scroll step as documents come and go,
 * the pixels it paints (grey ground, outlined white pages with a shadow, the selection band and a
 * moving picture's outline), and which pages' items are drawn at each scroll position. The fixture
 * opens a host frame holding a Viewer in SetUp and destroys it in TearDown. CountingItem writes
 * the page of every Draw call into the fixture's map, and PagesDrawn reads and clears that map, so
 * a test calls it once before painting to drop draws from earlier paints. The last test checks
 * page placement in a pane that is never shown.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "model/Document.h"
#include "model/Page.h"
#include "model/Question.h"
#include "shell/PageViewGeometry.h"
#include "shell/Viewer.h"
#include "support/TestSupport.h"

namespace
{
// HTML syntax gives "#RRGGBB", so colours compare as strings against the constants below and
// failures print readably.
std::string Hex(const wxColour& colour)
{
    return colour.GetAsString(wxC2S_HTML_SYNTAX).ToStdString();
}

const std::string kGrey = "#969696";
const std::string kBlack = "#000000";
const std::string kWhite = "#FFFFFF";
const std::string kBlue = "#0000FF";

// A question that fills most of a page and counts how often each page drew it.
class CountingItem : public Question
{
public:
    explicit CountingItem(std::map<int, int>& draws) : draws(draws)
    {
        questionType = QT_ARITHMETIC;
        width = 700;
        height = 400;
    }
    // The scale is ignored; a blue rectangle of the item's fixed 700 by 400 size marks where it
    // was drawn, and the count is keyed by the item's own page.
    void Draw(wxDC& dc, double, int px, int py) override
    {
        ++draws[pageOn];
        dc.SetBrush(*wxBLUE_BRUSH);
        dc.DrawRectangle(px, py, width, height);
    }

private:
    // A reference into the fixture's map, which must outlive every item.
    std::map<int, int>& draws;
};

class ViewerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host = new wxFrame(nullptr, wxID_ANY, "Viewer", wxPoint(0, 0), wxSize(1000, 800));
        viewer = new Viewer(host, nullptr);
        host->Show();
        wxYield();
    }
    void TearDown() override
    {
        host->Destroy();
        wxYield();
    }

    // The visible part of the canvas, as the page view paints it.
    wxImage Paint()
    {
        // The bitmap is only the client size; DoPrepareDC shifts the origin by the scroll
        // position, so image pixels are client coordinates, and the inner scope ends the memory DC
        // before the bitmap is converted.
        const wxSize size = viewer->GetClientSize();
        wxBitmap bitmap(size, 24);
        {
            wxMemoryDC dc(bitmap);
            viewer->DoPrepareDC(dc);
            viewer->Render(dc);
        }
        return bitmap.ConvertToImage();
    }

    static std::string At(const wxImage& image, int x, int y)
    {
        return Hex(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)));
    }

    // A document of the given number of pages, every page holding counting items.
    void FillPages(int pages)
    {
        document.SetProjID(PROJECT_MATH);
        // One item at a time with a fresh layout after each, so adding stops as soon as the layout
        // reaches the wanted page count.
        while (document.GetNumPages() < pages)
        {
            items.push_back(new CountingItem(draws));
            document.Add(items.back());
            document.SetLayout();
        }
        ASSERT_EQ(pages, document.GetNumPages());
    }

    // The pages whose items were drawn since the last call.
    std::vector<int> PagesDrawn()
    {
        std::vector<int> pages;
        // Map keys come out in ascending order, so the result compares directly with Range.
        for (const auto& entry : draws)
            pages.push_back(entry.first);
        draws.clear();
        return pages;
    }

    static std::vector<int> Range(int first, int last)
    {
        std::vector<int> pages;
        for (int i = first; i <= last; ++i)
            pages.push_back(i);
        return pages;
    }

    wxFrame* host = nullptr;
    Viewer* viewer = nullptr;
    std::map<int, int> draws;
    // Held by the document, which goes first.
    std::vector<Question*> items;
    Document document;
};

}

TEST_F(ViewerTest, CanvasFollowsTheDocument)
{
    // A pane narrower and lower than the canvas, so the canvas size shows.
    host->SetClientSize(600, 500);
    wxYield();
    // The pane is 600 by 500, smaller than every canvas checked; the canvas with no document
    // differs from the first, and three pages make it 2172 pixels taller than with none.
    EXPECT_EQ(wxSize(840, 1080), viewer->GetVirtualSize());
    viewer->SetDocument(nullptr);
    EXPECT_EQ(wxSize(876, 1146), viewer->GetVirtualSize());
    for (int i = 0; i < 3; ++i)
        document.AddPage();
    viewer->SetDocument(&document);
    EXPECT_EQ(wxSize(876, 3318), viewer->GetVirtualSize());
    EXPECT_EQ(&document, viewer->GetDocument());
    int stepX = 0, stepY = 0;
    viewer->GetScrollPixelsPerUnit(&stepX, &stepY);
    EXPECT_EQ(60, stepX);
    EXPECT_EQ(60, stepY);
}

TEST_F(ViewerTest, WithoutDocumentOnlyTheGreyCanvasShows)
{
    viewer->SetDocument(nullptr);
    const wxImage image = Paint();
    // Two corners and a middle point: grey fills the whole pane.
    for (const wxPoint& p : {wxPoint(0, 0), wxPoint(500, 300), wxPoint(image.GetWidth() - 1, image.GetHeight() - 1)})
        EXPECT_EQ(kGrey, At(image, p.x, p.y));
}

TEST_F(ViewerTest, PagesAreCentredWhiteWithAShadow)
{
    document.AddPage();
    document.AddPage();
    viewer->SetDocument(&document);
    const wxImage image = Paint();
    image.SaveFile(TestSupport::LookDir() + "/viewer-empty-pages.png", wxBITMAP_TYPE_PNG);
    // Pages are 816 wide, centred in the client width; the row at y 100 crosses grey, the left
    // outline, paper, a two-pixel shadow at 817 and 818, then grey, and the first page's top edge
    // is at y 30.
    const int left = (viewer->GetClientSize().x - 816) / 2;
    EXPECT_EQ(kGrey, At(image, left - 1, 100));
    EXPECT_EQ(kBlack, At(image, left, 100));       // outline
    EXPECT_EQ(kWhite, At(image, left + 400, 500)); // paper
    EXPECT_EQ(kBlack, At(image, left + 817, 100)); // shadow, right
    EXPECT_EQ(kBlack, At(image, left + 818, 100));
    EXPECT_EQ(kGrey, At(image, left + 819, 100));
    EXPECT_EQ(kGrey, At(image, left + 400, 29));
    EXPECT_EQ(kBlack, At(image, left + 400, 30));
}

TEST_F(ViewerTest, BandIsDrawnWhileTheButtonIsHeldAndNoItemWasHit)
{
    document.AddPage();
    viewer->SetDocument(&document);
    ViewerInteraction& state = viewer->Interaction();
    // Band corners are set directly in the interaction state, with no mouse events; its grey
    // outline shows on the top edge at (300,100) and right edge at (400,200) while the inside
    // stays white.
    state.bandX1 = 200;
    state.bandY1 = 100;
    state.bandX2 = 400;
    state.bandY2 = 300;
    state.leftDown = true;
    wxImage image = Paint();
    EXPECT_EQ(kGrey, At(image, 300, 100));
    EXPECT_EQ(kGrey, At(image, 400, 200));
    EXPECT_EQ(kWhite, At(image, 300, 200));

    // A press that selected an item draws no band.
    state.numSelections = 1;
    image = Paint();
    EXPECT_EQ(kWhite, At(image, 300, 100));

    // A picture being moved shows its blue outline instead.
    state.moving = true;
    // Moving wins over the band: with numSelections back to 0 and the button still held, only the
    // blue outline shows, its top edge at y 150.
    state.outlineLeft = 250;
    state.outlineTop = 150;
    state.outlineRight = 350;
    state.outlineBottom = 250;
    state.numSelections = 0;
    image = Paint();
    EXPECT_EQ(kBlue, At(image, 300, 150));
    EXPECT_EQ(kWhite, At(image, 300, 100));
}

TEST_F(ViewerTest, ScrollingDrawsOnlyThePagesInView)
{
    FillPages(30);
    viewer->SetDocument(&document);
    const int height = viewer->GetClientSize().y;
    // A pane shorter than one page stride, so each screen should show one or two pages.
    ASSERT_LT(height, PageViewGeometry::kPageStride);
    std::vector<bool> seen(31, false);
    // Scroll units per screen, so each pass moves about one screen and no page is passed over.
    int stepsPerScreen = height / PageViewGeometry::kScrollStep;
    for (int step = 0;; step += stepsPerScreen)
    {
        viewer->Scroll(0, step);
        // Scroll clamps at the end of the canvas, so the real top is read back rather than taken
        // from step.
        const int top = viewer->GetViewStart().y * PageViewGeometry::kScrollStep;
        // Drops the draws of paints the window made itself after scrolling.
        PagesDrawn();
        Paint();
        const std::vector<int> drawn = PagesDrawn();
        const PageViewGeometry::PageRange visible = PageViewGeometry::VisiblePages(30, top, height);
        EXPECT_EQ(Range(visible.first, visible.last), drawn) << "top " << top;
        EXPECT_GE(drawn.size(), 1u);
        EXPECT_LE(drawn.size(), 2u) << "top " << top;
        for (int page : drawn)
            seen[page] = true;
        // Stops once the view's bottom reaches the canvas bottom; the assertion below ends the
        // loop if that never happens.
        if (top + height >= PageViewGeometry::CanvasHeight(30))
            break;
        ASSERT_LT(step, 1000);
    }
    for (int page = 1; page <= 30; ++page)
        EXPECT_TRUE(seen[page]) << page;
}

TEST_F(ViewerTest, PaneTallerThanAPageDrawsTheNextPageToo)
{
    host->SetClientSize(1000, 1300);
    wxYield();
    // A pane over 1200 high, while page 2 starts at 1116, so two pages are in view.
    ASSERT_GT(viewer->GetClientSize().y, 1200);
    FillPages(3);
    viewer->SetDocument(&document);
    PagesDrawn();
    const wxImage image = Paint();
    // Page 2 starts at 1116, more than a page below the top, and still shows its items.
    EXPECT_EQ(Range(1, 2), PagesDrawn());
    Question* onSecond = nullptr;
    for (Question* item : items)
        if (item->GetPageOn() == 2 && !onSecond)
            onSecond = item;
    ASSERT_NE(nullptr, onSecond);
    const Page* second = document.GetPage(2);
    // Item positions are relative to their page, so the page's offset is added; 50 pixels in lands
    // inside the item's 700 by 400 rectangle in the unscrolled view.
    EXPECT_EQ(kBlue, At(image, second->GetX() + onSecond->GetX() + 50, second->GetY() + onSecond->GetY() + 50));
}

TEST(ViewerPlacementTest, PagesArePlacedWhenTheDocumentArrivesAndOnResize)
{
    // A hidden pane never paints: positions must not wait for a paint.
    wxFrame* host = new wxFrame(nullptr, wxID_ANY, "Viewer", wxPoint(0, 0), wxSize(1000, 800));
    Viewer* viewer = new Viewer(host, nullptr);
    viewer->SetSize(1000, 700);
    Document document;
    for (int i = 0; i < 3; ++i)
        document.AddPage();
    viewer->SetDocument(&document);
    for (int i = 1; i <= 3; ++i)
    {
        EXPECT_EQ(PageViewGeometry::PageLeft(viewer->GetClientSize().x), document.GetPage(i)->GetX());
        EXPECT_EQ(PageViewGeometry::PageTop(i), document.GetPage(i)->GetY());
    }
    // The 1000-wide pane centres the pages; narrowed to 600 below, they sit at 5.
    EXPECT_GT(document.GetPage(1)->GetX(), 5);

    viewer->SetSize(600, 700);
    wxSizeEvent resized(viewer->GetSize(), viewer->GetId());
    resized.SetEventObject(viewer);
    // The size event is processed directly, so the handler runs at once without the event loop.
    viewer->ProcessWindowEvent(resized);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(5, document.GetPage(i)->GetX());
    host->Destroy();
    wxYield();
}
