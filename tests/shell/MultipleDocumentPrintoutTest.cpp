/*
 * Checks that a printout of several documents prints each one whole, one after another, and that
 * each keeps its own item and page numbering. PrintAll sets a fixed page size and resolution on a
 * recording PDF context, reads the page range the framework would use, and prints every page plus
 * one past the end. Each page's recorded content is compared with an expected list in which the
 * extra page shows as "blank".
 */
#include <gtest/gtest.h>

#include "model/PdfPageDC.h"
#include "shell/MultipleDocumentPrintout.h"
#include "support/RecordingPdfDocument.h"
#include "tests/model/PrintedItems.h"

namespace
{
using PrintedItems::Shown;

// Prints every page the framework would ask for, and one past the end, through a recording
// context; gives what each page showed.
std::vector<std::string> PrintAll(MultipleDocumentPrintout& printout)
{
    RecordingPdfDocument pdf;
    PdfPageDC dc(&pdf);
    printout.SetDC(&dc);
    // 816 by 1056 pixels at 96 ppi on both screen and printer is 8.5 by 11 inches, so nothing is
    // rescaled.
    printout.SetPageSizePixels(816, 1056);
    printout.SetPaperRectPixels(wxRect(0, 0, 816, 1056));
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(96, 96);
    int minPage, maxPage, from, to;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ(1, minPage);
    EXPECT_EQ(1, from);
    EXPECT_EQ(maxPage, to);
    std::vector<std::string> pages;
    // Goes to one past the end so the loop also checks that HasPage turns false there and that
    // printing that page still succeeds.
    for (int page = from; page <= to + 1; ++page)
    {
        EXPECT_EQ(page <= to, printout.HasPage(page));
        // Cleared before each page, so Shown reports only what that page drew.
        pdf.Clear();
        EXPECT_TRUE(printout.OnPrintPage(page));
        pages.push_back(Shown(pdf));
    }
    return pages;
}

TEST(MultipleDocumentPrintoutTest, PrintsEachVersionWholeInTurn)
{
    PrintedItems::Worksheets sheets;
    std::vector<Document*> versions = {sheets.Make({"v1a", "v1b"}, 1), sheets.Make({"v2a", "v2b"}, 2),
                                       sheets.Make({"v3a", "v3b"}, 3)};
    // Two tags make a two-page worksheet, so three versions should print six pages.
    ASSERT_EQ(2, versions[0]->GetNumPages());
    MultipleDocumentPrintout printout(versions, "Quiz");
    EXPECT_EQ("Quiz", printout.GetTitle());
    EXPECT_EQ((std::vector<std::string>{"v1a #1 page 1", "v1b #2 page 2", "v2a #1 page 1", "v2b #2 page 2",
                                        "v3a #1 page 1", "v3b #2 page 2", "blank"}),
              PrintAll(printout));
}

TEST(MultipleDocumentPrintoutTest, VersionsOfDifferentLengthsLoseNothing)
{
    struct Case
    {
        std::vector<std::vector<wxString>> documents;
        std::vector<std::string> expected;
    };
    // Lengths 2 and 3 give five pages, and lengths 3, 1 and 2 give six. No version is cut to
    // another's length or padded to it.
    const Case cases[] = {
        {{{"a1", "a2"}, {"b1", "b2", "b3"}},
         {"a1 #1 page 1", "a2 #2 page 2", "b1 #1 page 1", "b2 #2 page 2", "b3 #3 page 3", "blank"}},
        {{{"a1", "a2", "a3"}, {"b1"}, {"c1", "c2"}},
         {"a1 #1 page 1", "a2 #2 page 2", "a3 #3 page 3", "b1 #1 page 1", "c1 #1 page 1", "c2 #2 page 2",
          "blank"}},
    };
    for (const Case& c : cases)
    {
        PrintedItems::Worksheets sheets;
        std::vector<Document*> documents;
        for (const auto& tags : c.documents)
            documents.push_back(sheets.Make(tags));
        MultipleDocumentPrintout printout(documents, "Versions");
        EXPECT_EQ(c.expected, PrintAll(printout));
    }
}

TEST(MultipleDocumentPrintoutTest, EachVersionPrintsWithItsOwnNumbering)
{
    // Two versions hold the same items in another order; the second was laid out last.
    PrintedItems::Worksheets sheets;
    std::vector<Document*> versions = {sheets.Make({"x", "y"}), sheets.Make({"y", "x"})};
    MultipleDocumentPrintout printout(versions, "Shuffled");
    const std::vector<std::string> expected = {"x #1 page 1", "y #2 page 2", "y #1 page 1", "x #2 page 2",
                                               "blank"};
    EXPECT_EQ(expected, PrintAll(printout));
    // A second pass (another copy, or a preview going back) prints the same.
    EXPECT_EQ(expected, PrintAll(printout));
}
}
