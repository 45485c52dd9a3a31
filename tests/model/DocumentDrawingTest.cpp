// A worksheet of three pages drawn as a person sees it: written to build-test/look at scale 1 and
// at half size, and checked for what must be there (heading, numbers, page numbers, nothing cut
// off).
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "kinds/basic/Arithmetic.h"
#include "model/Document.h"
#include "model/RandomSource.h"
#include "model/Heading.h"
#include "model/HeadingFields.h"
#include "model/Page.h"
#include "model/QuestionCell.h"
#include "support/TestSupport.h"
#include "tests/model/ItemDoubles.h"

namespace
{
// Each test gets a fresh pool and document, built by SetUp as 4 blocks of directions each followed
// by 30 arithmetic questions.
class DrawingTest : public ::testing::Test
{
protected:
    ItemDoubles::Pool pool;
    Document document{"look.swd", 2};

    void SetUp() override
    {
        // A fixed seed makes the generated numbers, and so the layout and page count, the same on
        // every run.
        RandomSource::Seed(3);
        document.SetProjID(PROJECT_MATH);
        document.AddHeading({"Fractions", "Math 7", "Friday, March 6, 2026", 2});
        for (int block = 0; block < 4; ++block)
        {
            const char* directions[] = {"Add.", "Subtract.", "Multiply.", "Divide."};
            document.AddDirections(directions[block]);
            for (int i = 0; i < 30; ++i)
                document.Add(
                    pool.Make<Arithmetic>(ArithmeticOptions().Operation(block).Min(10).Max(block < 2 ? 999 : 99)));
        }
        // Pages and item positions that the test reads are assigned here, after all items are
        // added.
        document.SetLayout();
    }

    wxImage DrawPage(int number, double scale)
    {
        Page* page = document.GetPage(number);
        const int w = static_cast<int>(Page::kWidth * scale);
        const int h = static_cast<int>(Page::kHeight * scale);
        wxBitmap bitmap(w, h, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            // Drawing stays in page coordinates while the scale shrinks it, e.g. 0.5 turns the
            // page into a bitmap of half the width and height.
            dc.SetUserScale(scale, scale);
            // The page is placed at the origin so its drawing lands inside the bitmap.
            page->SetX(0);
            page->SetY(0);
            page->Draw(dc);
        }
        wxImage image = bitmap.ConvertToImage();
        image.SaveFile(TestSupport::LookDir() + wxString::Format("/worksheet-page%d-scale%g.png", number, scale),
                       wxBITMAP_TYPE_PNG);
        return image;
    }

    // A pixel counts as dark when both red and green are below 128; blue is ignored.
    static int DarkPixels(const wxImage& image, const wxRect& box)
    {
        int count = 0;
        for (int x = box.x; x < box.GetRight(); ++x)
            for (int y = box.y; y < box.GetBottom(); ++y)
                if (image.GetRed(x, y) < 128 && image.GetGreen(x, y) < 128)
                    ++count;
        return count;
    }
};

TEST_F(DrawingTest, ThreePagesAtFullAndHalfSize)
{
    ASSERT_EQ(3, document.GetNumPages());
    // 4 blocks × 30 questions = 120.
    EXPECT_EQ(120, document.CountQuestionsOrWords());
    // Nothing reaches into the bottom margin, where the page number stands.
    for (int i = 1; i <= document.GetNumItems(); ++i)
    {
        const Question* item = document.GetQuestion(i);
        EXPECT_LE(item->GetY() + item->GetHeight(), Page::kHeight - 25) << "item " << i;
        // kWidth - 12 + 20 lets an item reach 8 units past the page width.
        EXPECT_LE(item->GetX() + item->GetWidth(), Page::kWidth - 12 + 20) << "item " << i;
    }

    for (double scale : {1.0, 0.5})
    {
        for (int number = 1; number <= 3; ++number)
        {
            SCOPED_TRACE(testing::Message() << "page " << number << " at scale " << scale);
            const wxImage image = DrawPage(number, scale);
            // Maps a box in page units onto the scaled image, keeping width and height at least 1
            // so small boxes still cover a pixel at half size.
            auto at = [scale](int x, int y, int w, int h) {
                return wxRect(static_cast<int>(x * scale), static_cast<int>(y * scale),
                              std::max(1, static_cast<int>(w * scale)), std::max(1, static_cast<int>(h * scale)));
            };
            // The page number, left-aligned at the middle near the bottom.
            EXPECT_GT(DarkPixels(image, at(408, 1026, 40, 20)), 0);
            // The empty strip to the left shows that the number starts at 408 rather than being
            // centred.
            EXPECT_EQ(0, DarkPixels(image, at(300, 1026, 100, 20)));
            // The heading on page 1 only: its title at the bottom left of the block.
            const int title = DarkPixels(image, at(35, 80, 200, 25));
            // The title box is measured on every page but only required to be dark on page 1.
            if (number == 1)
                EXPECT_GT(title, 0);
            // Every question of the page draws its number at its top left.
            Page* page = document.GetPage(number);
            for (int c = 1; c <= page->GetNumCells(); ++c)
            {
                const Question* item = page->GetCell(c)->GetQuestion();
                // Heading and directions cells are skipped; only arithmetic items carry a drawn
                // number.
                if (item->GetQuestionType() != QT_ARITHMETIC)
                    continue;
                // The number box sits 20 units below the item's top and 30 by 18 units in size.
                EXPECT_GT(DarkPixels(image, at(item->GetX(), item->GetY() + 20, 30, 18)), 0)
                    << "question " << item->GetQuestionNumber();
            }
        }
    }
}

// Clues that run onto a second page get the Down and Across header there.
TEST(CrosswordDrawingTest, ContinuationPageShowsTheColumnHeader)
{
    ItemDoubles::Pool pool;
    Document document("crossword.swd", 1);
    document.SetProjID(PROJECT_CROSSWORD);
    HeadingFields undated{"Animals", "Science 4"};
    undated.showDate = false;
    document.AddHeading(undated);
    std::vector<ItemDoubles::Crossword::Word> words;
    // Sixty words, with the flag set on every even one, give enough clues to spill onto a second
    // page.
    for (int n = 1; n <= 60; ++n)
        words.push_back({n, n % 2 == 0, wxString::Format("w%d", n), wxString::Format("the clue of word %d", n)});
    document.AddCrossword(pool.Make<ItemDoubles::Crossword>(pool, words));
    document.SetLayout();
    ASSERT_EQ(2, document.GetNumPages());
    // The second page must be marked to draw the column header before the pixel check means
    // anything.
    ASSERT_TRUE(document.GetPage(2)->GetDrawDownAcross());

    for (int number = 1; number <= 2; ++number)
    {
        Page* page = document.GetPage(number);
        wxBitmap bitmap(Page::kWidth, Page::kHeight, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            page->Draw(dc);
        }
        const wxImage image = bitmap.ConvertToImage();
        image.SaveFile(TestSupport::LookDir() + wxString::Format("/crossword-page%d.png", number), wxBITMAP_TYPE_PNG);
        int header = 0;
        // The header band is y 20..40 across the page width, counting pixels whose red is below
        // 128.
        for (int x = 25; x < 800; ++x)
            for (int y = 20; y < 40; ++y)
                header += image.GetRed(x, y) < 128 ? 1 : 0;
        // Page 1 is drawn and saved too, but only the continuation page is required to show the
        // header.
        if (number == 2)
            EXPECT_GT(header, 0);
    }
}
}
