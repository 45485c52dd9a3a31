// A picture inserted into a worksheet goes inside the page's margins where it covers nothing:
// below the lowest item of the page in view, or at the top of a page of its own.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "kinds/basic/Arithmetic.h"
#include "model/Document.h"
#include "model/Image.h"
#include "model/Page.h"
#include "model/PicturePlacement.h"
#include "model/QuestionCell.h"
#include "model/RandomSource.h"
#include "support/SampleDocuments.h"

namespace
{
// What of the page the spot would cover, one cell a line; empty when nothing.
std::string Covered(const Document& document, const PicturePlacement::Spot& spot, const wxSize& size)
{
    // Cells are numbered from 1, and each intersecting cell is listed with its question type, so a
    // failure names what the picture would cover.
    std::string covered;
    const Page* page = document.GetPage(spot.page);
    // A spot on a page after the last one has no Page yet, so nothing can be covered and the
    // result is empty.
    if (!page)
        return covered;
    const wxRect picture(spot.position, size);
    for (int c = 1; c <= page->GetNumCells(); ++c)
    {
        const QuestionCell* cell = page->GetCell(c);
        if (picture.Intersects(wxRect(cell->GetX(), cell->GetY(), cell->GetWidth(), cell->GetHeight())))
            covered += "cell " + std::to_string(c) + " of type " +
                       std::to_string(cell->GetQuestion()->GetQuestionType()) + "\n";
    }
    return covered;
}

int LowestOn(const Document& document, int pageNumber)
{
    // Yields 0 for a missing page or one with no cells, and otherwise the largest bottom edge over
    // all cells.
    int lowest = 0;
    const Page* page = document.GetPage(pageNumber);
    for (int c = 1; page && c <= page->GetNumCells(); ++c)
        lowest = std::max(lowest, page->GetCell(c)->GetY() + page->GetCell(c)->GetHeight());
    return lowest;
}
}

TEST(PicturePlacementTest, APictureGoesBelowTheLowestItemOfThePageInViewOrOnAPageOfItsOwn)
{
    struct Case
    {
        const char* what;
        int questions;
        int pageInView;
        wxSize size;
        int page;      // expected page; 0: one after the last
        bool belowLowest;
    };
    // The last case asks for page 9 of a one-page worksheet, and the picture is expected on page
    // 1, the last page there is.
    const Case cases[] = {
        {"a new worksheet: below the heading", 0, 1, wxSize(202, 152), 1, true},
        {"a second page partly filled", 50, 2, wxSize(102, 102), 2, true},
        {"a full first page: a page of its own", 50, 1, wxSize(102, 102), 0, false},
        {"the largest picture below the few items of a last page", 50, 2, wxSize(602, 402), 2, true},
        {"a page in view beyond the last: the last", 3, 9, wxSize(42, 32), 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Reseeded for each case, so the same number of questions always lays out into the same
        // pages.
        RandomSource::Seed(4);
        SampleDocuments::Owned owned;
        Document& document = *owned.document;
        document.SetProjID(PROJECT_MATH);
        document.AddHeading({"Unit 3", "Math", "Friday, March 6, 2026"});
        for (int i = 0; i < c.questions; ++i)
            owned.Add(new Arithmetic(ArithmeticOptions().Operation(i % 3).Min(10).Max(99)));
        document.SetLayout();
        const int pages = document.GetNumPages();

        const PicturePlacement::Spot spot = PicturePlacement::Find(document, c.pageInView, c.size);
        // An expected page of 0 stands for pages + 1, the new page after the last one.
        EXPECT_EQ(c.page == 0 ? pages + 1 : c.page, spot.page);
        // Inside the margins, above the page number.
        EXPECT_EQ(Page::kMargin, spot.position.x);
        EXPECT_GE(spot.position.y, Page::kMargin);
        EXPECT_LE(spot.position.x + c.size.x, Page::kWidth - Page::kMargin);
        // The bottom edge must stay above kHeight minus two margins, which leaves a margin's
        // height of room for the page number.
        EXPECT_LE(spot.position.y + c.size.y, Page::kHeight - 2 * Page::kMargin);
        EXPECT_EQ("", Covered(document, spot, c.size));
        if (c.belowLowest)
            EXPECT_EQ(LowestOn(document, spot.page) + 10, spot.position.y);
        else
            EXPECT_EQ(Page::kMargin, spot.position.y);
    }
}

TEST(PicturePlacementTest, APictureGoesBelowPicturesAlreadyOnThePage)
{
    SampleDocuments::Owned owned;
    Document& document = *owned.document;
    document.SetProjID(PROJECT_MATH);
    document.AddHeading({"Unit 3", "Math", ""});
    // The same picture is used for both Images, so their sizes match.
    wxImage picture = SampleDocuments::Picture(100, 300);
    auto* first = owned.Add(new Image(picture));
    first->SetPosition(300, 400);
    first->SetPageOn(1);
    document.SetLayout();

    const PicturePlacement::Spot spot = PicturePlacement::Find(document, 1, wxSize(102, 202));
    EXPECT_EQ(1, spot.page);
    // The first picture counts as an item of the page: the spot lands 10 below its bottom edge,
    // which is derived from GetHeight rather than a fixed number.
    EXPECT_EQ(400 + first->GetHeight() + 10, spot.position.y);
    // Where the second one would no longer fit: a page of its own, which the layout keeps.
    const PicturePlacement::Spot next = PicturePlacement::Find(document, 1, wxSize(402, 402));
    EXPECT_EQ(2, next.page);
    auto* second = owned.Add(new Image(picture));
    second->SetPosition(next.position.x, next.position.y);
    second->SetPageOn(next.page);
    // Laying out again after placing the second picture on a new page must keep that page. A page
    // count of 1 here would mean the picture had been dropped or moved.
    document.SetLayout();
    EXPECT_EQ(2, document.GetNumPages());
}
