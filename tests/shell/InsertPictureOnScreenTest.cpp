// A picture inserted from the main window lands where the teacher is looking, inside the page's
// margins, over nothing, and the page view shows it there.
#include <string>

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/testing.h>

#include "kinds/basic/Arithmetic.h"
#include "model/Document.h"
#include "model/Image.h"
#include "model/Page.h"
#include "model/QuestionCell.h"
#include "model/RandomSource.h"
#include "shell/FrameCommandId.h"
#include "shell/MainFrame.h"
#include "shell/PageViewGeometry.h"
#include "shell/Viewer.h"
#include "support/DesktopWait.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"
#include "tests/shell/FrameDriver.h"

namespace
{
// What of its page the item covers, one cell a line.
std::string CoveredBy(const Document& document, const Question& item)
{
    std::string covered;
    const Page* page = document.GetPage(item.GetPageOn());
    const wxRect box(item.GetX(), item.GetY(), item.GetWidth(), item.GetHeight());
    for (int c = 1; page && c <= page->GetNumCells(); ++c)
    {
        const QuestionCell* cell = page->GetCell(c);
        if (cell->GetQuestion() != &item &&
            box.Intersects(wxRect(cell->GetX(), cell->GetY(), cell->GetWidth(), cell->GetHeight())))
            covered += "cell " + std::to_string(c) + "\n";
    }
    return covered;
}

// Inserts a picture into a worksheet of two pages, its first page full, while the teacher looks
// at the page. Each case runs in a window of its own, in a process of its own: the screen is
// looked at.
void InsertWhileLookingAt(int page)
{
    TestSupport::TempDir folder;
    wxImage::AddHandler(new wxPNGHandler);
    const wxImage picture = SampleDocuments::Picture(160, 120, 5);
    const wxString path = folder.File("map.png");
    ASSERT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG));

    RandomSource::Seed(8);
    MainFrame* frame = FrameDriver::NewMainFrame();
    auto* document = new Document("", 1);
    document->SetProjID(PROJECT_MATH);
    document->AddHeading({"Unit 3", "Math", "Friday, March 6, 2026"});
    for (int i = 0; i < 90; ++i)
        document->Add(new Arithmetic(ArithmeticOptions().Operation(i % 3).Min(10).Max(99)));
    FrameDriver::OpenInFrame(*frame, document);
    ASSERT_EQ(2, document->GetNumPages());
    Viewer* viewer = frame->GetViewer();
    viewer->Scroll(0, PageViewGeometry::PageTop(page) / PageViewGeometry::kScrollStep);
    TestSupport::LetPaint();
    ASSERT_EQ(page, viewer->PageInView());
    wxTEST_DIALOG(FrameDriver::Command(*frame, ID_INSERT_IMAGE), wxExpectModal<wxFileDialog>(path));
    TestSupport::LetPaint();
    ASSERT_EQ(1, document->GetNumImages());
    const Image* inserted = document->GetImage(1);

    // On the page in view when it has room below its items, else on a page of its own;
    // inside the margins; over nothing.
    const int expectedPage = page == 1 ? 3 : 2;
    EXPECT_EQ(expectedPage, inserted->GetPageOn());
    EXPECT_EQ(expectedPage, document->GetNumPages());
    EXPECT_GE(inserted->GetX(), Page::kMargin);
    EXPECT_GE(inserted->GetY(), Page::kMargin);
    EXPECT_LE(inserted->GetX() + inserted->GetWidth(), Page::kWidth - Page::kMargin);
    EXPECT_LE(inserted->GetY() + inserted->GetHeight(), Page::kHeight - Page::kMargin);
    EXPECT_EQ("", CoveredBy(*document, *inserted));

    // The page view shows it where it went, scrolled there when it went elsewhere. Looked at
    // until it shows: a loaded machine paints slowly.
    const wxPoint canvas(PageViewGeometry::PageLeft(viewer->GetClientSize().x) + inserted->GetX() + 1,
                         PageViewGeometry::PageTop(inserted->GetPageOn()) + inserted->GetY() + 1);
    wxImage seen;
    DesktopWait::Until([&]() {
        const wxPoint onScreen = viewer->ClientToScreen(viewer->CalcScrolledPosition(canvas));
        seen = TestSupport::ScreenImage(wxRect(onScreen, picture.GetSize()));
        return TestSupport::PointsShown(picture, seen) >= 95;
    });
    EXPECT_GE(TestSupport::PointsShown(picture, seen), 95);
    TestSupport::ScreenImage(viewer->GetScreenRect())
        .SaveFile(TestSupport::LookDir() + "/inserted-picture-looking-at-page-" + std::to_string(page) + ".png",
                  wxBITMAP_TYPE_PNG);
    frame->Destroy();
    wxYield();
}
}

TEST(InsertPictureOnScreenTest, APictureGoesToAPageOfItsOwnWhenThePageInViewIsFull)
{
    InsertWhileLookingAt(1);
}

TEST(InsertPictureOnScreenTest, APictureGoesBelowTheItemsOfThePageInView)
{
    InsertWhileLookingAt(2);
}
