#include <string>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "model/Document.h"
#include "shell/Viewer.h"
#include "support/TestSupport.h"

namespace
{
std::string Hex(const wxColour& colour)
{
    return colour.GetAsString(wxC2S_HTML_SYNTAX).ToStdString();
}

const std::string kGrey = "#969696";
const std::string kBlack = "#000000";
const std::string kWhite = "#FFFFFF";
const std::string kBlue = "#0000FF";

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

    wxFrame* host = nullptr;
    Viewer* viewer = nullptr;
    Document document;
};

}

TEST_F(ViewerTest, CanvasFollowsTheDocument)
{
    // A pane narrower and lower than the canvas, so the canvas size shows.
    host->SetClientSize(600, 500);
    wxYield();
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
    state.outlineLeft = 250;
    state.outlineTop = 150;
    state.outlineRight = 350;
    state.outlineBottom = 250;
    state.numSelections = 0;
    image = Paint();
    EXPECT_EQ(kBlue, At(image, 300, 150));
    EXPECT_EQ(kWhite, At(image, 300, 100));
}
