/*
 * Tests printing of worksheet documents through DocumentPrintout and Document. PrintFirstPage
 * renders page 1 onto a bitmap sized like the paper at 100 dpi, saves it as a PNG under the look
 * directory for inspection by eye, and returns where the page's corners landed in paper pixels.
 * The tests check that the page is scaled to the paper width and centred vertically, that the page
 * range is the count taken when the printout is built, and that pages outside the document draw
 * nothing.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "model/Page.h"
#include "model/PdfPageDC.h"
#include "shell/DocumentPrintout.h"
#include "support/RecordingPdfDocument.h"
#include "support/TestSupport.h"
#include "tests/model/PrintedItems.h"

namespace
{
struct Paper
{
    const char* name;
    int width, height; // in printer pixels at 100 dpi
};

// Where the corners of the worksheet page land on the paper.
struct Placement
{
    wxPoint topLeft;
    wxPoint bottomRight;
};

Placement PrintFirstPage(DocumentPrintout& printout, const Paper& paper, const wxString& lookName)
{
    // One bitmap pixel per printer pixel, so device coordinates read directly as paper positions.
    wxBitmap bitmap(paper.width, paper.height, 24);
    Placement placed;
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxLIGHT_GREY_BRUSH); // the paper outside the page shows grey
        dc.Clear();
        printout.SetDC(&dc);
        printout.SetPageSizePixels(paper.width, paper.height);
        printout.SetPaperRectPixels(wxRect(0, 0, paper.width, paper.height));
        printout.SetPPIScreen(96, 96);
        printout.SetPPIPrinter(100, 100);
        // The page's own area white, as the printer's paper is, then the page itself.
        DocumentPrintout::PlacePageOnPaper(printout);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(0, 0, Page::kWidth, Page::kHeight);
        EXPECT_TRUE(printout.OnPrintPage(1));
        // Mapping the page's logical corners to device coordinates gives their position on the
        // paper.
        placed.topLeft = wxPoint(dc.LogicalToDeviceX(0), dc.LogicalToDeviceY(0));
        placed.bottomRight = wxPoint(dc.LogicalToDeviceX(Page::kWidth), dc.LogicalToDeviceY(Page::kHeight));
        // Detaches the DC so the printout keeps no pointer to it after the closing brace destroys
        // it.
        printout.SetDC(nullptr);
    }
    bitmap.ConvertToImage().SaveFile(TestSupport::LookDir() + "/" + lookName, wxBITMAP_TYPE_PNG);
    return placed;
}

TEST(DocumentPrintoutTest, PageIsFittedToThePaperAndCentred)
{
    PrintedItems::Worksheets sheets;
    Document* document = sheets.Make({"a", "b"});
    DocumentPrintout printout(document, "Fractions");

    // Letter: the page fills the paper.
    const Placement letter = PrintFirstPage(printout, {"Letter", 850, 1100}, "printout-letter.png");
    EXPECT_EQ(wxPoint(0, 0), letter.topLeft);
    EXPECT_NEAR(850, letter.bottomRight.x, 1);
    EXPECT_NEAR(1100, letter.bottomRight.y, 1);

    // A4 is narrower and taller: the page takes its width and sits in the middle of its height.
    const Placement a4 = PrintFirstPage(printout, {"A4", 827, 1169}, "printout-a4.png");
    EXPECT_EQ(0, a4.topLeft.x);
    EXPECT_NEAR(827, a4.bottomRight.x, 1);
    const int above = a4.topLeft.y;
    const int below = 1169 - a4.bottomRight.y;
    EXPECT_NEAR(48, above, 1);
    // Above and below may differ by two pixels, which allows for rounding.
    EXPECT_LE(std::abs(above - below), 2);
}

TEST(DocumentPrintoutTest, PrintsTheDocumentsPagesAsCountedAtTheStart)
{
    PrintedItems::Worksheets sheets;
    Document* document = sheets.Make({"a", "b"});
    DocumentPrintout printout(document, "Fractions");
    EXPECT_EQ("Fractions", printout.GetTitle());

    // The document grows to three pages, but the printout still reports the two it counted at
    // construction.
    document->Add(sheets.Item("c"));
    document->SetLayout();
    ASSERT_EQ(3, document->GetNumPages());
    int minPage, maxPage, from, to;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ(1, minPage);
    EXPECT_EQ(2, maxPage);
    EXPECT_EQ(1, from);
    EXPECT_EQ(2, to);
    EXPECT_FALSE(printout.HasPage(0));
    EXPECT_TRUE(printout.HasPage(1));
    EXPECT_TRUE(printout.HasPage(2));
    EXPECT_FALSE(printout.HasPage(3));

    RecordingPdfDocument pdf;
    PdfPageDC dc(&pdf);
    printout.SetDC(&dc);
    printout.SetPageSizePixels(816, 1056);
    printout.SetPaperRectPixels(wxRect(0, 0, 816, 1056));
    // PdfPageDC records the drawing calls in pdf, and Shown turns them into text.
    printout.OnPrintPage(2);
    EXPECT_EQ("b #2 page 2", PrintedItems::Shown(pdf));
    printout.SetDC(nullptr);
}

TEST(DocumentPrintoutTest, PrintPageOutsideTheDocumentDrawsNothing)
{
    PrintedItems::Worksheets sheets;
    Document* document = sheets.Make({"a", "b"});
    RecordingPdfDocument pdf;
    PdfPageDC dc(&pdf);
    // Covers pages below the first, one past the last, and far out of range.
    for (int page : {-1, 0, 3, 1000})
    {
        document->PrintPage(dc, page);
        EXPECT_TRUE(pdf.calls.empty()) << page;
    }
    document->PrintPage(dc, 2);
    EXPECT_EQ("b #2 page 2", PrintedItems::Shown(pdf));
}
}
