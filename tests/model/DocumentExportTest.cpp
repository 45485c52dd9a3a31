/*
 * Checks that Document::ExportToPDF writes each laid-out page to a PDF target. Real files come
 * from CairoPdfDocument and are inspected through PdfInspection, while RecordingPdfDocument
 * captures the calls an export makes. Pictures are built with Filled and AddPicture and kept in a
 * HeldItem vector that must outlive the document's use of them; At reads back single pixels for
 * colour checks on rendered pages. The tests cover page count and size, embedded fonts and text,
 * pixel agreement with the screen drawing, repeated exports into one target, export without a
 * prior layout, empty documents, progress reports and a failing target.
 */
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "model/CairoPdfDocument.h"
#include "model/HeadingFields.h"
#include "model/HeldItem.h"
#include "model/Image.h"
#include "model/Page.h"
#include "support/PdfInspection.h"
#include "support/ProgressListener.h"
#include "support/RecordingPdfDocument.h"
#include "support/TestSupport.h"
#include "tests/model/PrintedItems.h"

namespace
{
// Builds a w by h image; SetRGB over the full rectangle sets every pixel to the one colour,
// whatever the fresh image held.
wxImage Filled(int w, int h, unsigned char r, unsigned char g, unsigned char b)
{
    wxImage image(w, h);
    image.SetRGB(wxRect(0, 0, w, h), r, g, b);
    return image;
}

// A picture of a single colour placed at (x, y) on a page of the document.
::Image* AddPicture(Document* document, std::vector<HeldItem>& owner, const wxColour& colour,
                    int x, int y, int page)
{
    // A 120 by 80 picture, so one placed at (300, 300) spans x 300 to 420 and y 300 to 380 on its
    // page.
    wxImage pixels = Filled(120, 80, colour.Red(), colour.Green(), colour.Blue());
    auto* picture = new ::Image(pixels);
    // owner holds the picture beside the document, so the vector must stay alive for as long as
    // the document is used.
    owner.emplace_back(picture);
    picture->SetPosition(x, y);
    picture->SetPageOn(page);
    document->Add(picture);
    return picture;
}

// Packs one pixel into a wxColour so it compares with EXPECT_EQ; x and y must lie inside the
// image.
wxColour At(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

TEST(DocumentExportTest, ThreePageWorksheetWithAPictureBecomesThreeLetterPages)
{
    TestSupport::TempDir dir;
    PrintedItems::Worksheets sheets;
    std::vector<HeldItem> pictures;
    Document* document = sheets.Make({"first", "second", "third"});
    AddPicture(document, pictures, wxColour(200, 30, 30), 300, 300, 2);
    // Lays out before the export so that the page count can be checked first.
    document->SetLayout();
    ASSERT_EQ(3, document->GetNumPages());

    CairoPdfDocument pdf;
    EXPECT_TRUE(document->ExportToPDF(&pdf));
    const wxString path = dir.File("worksheet.pdf");
    wxString error;
    ASSERT_TRUE(pdf.SaveAsFile(path, &error)) << error.ToStdString();

    const std::string info = PdfInspection::Info(path);
    // find looks for this literal text, so the spacing must match the Info output exactly.
    EXPECT_NE(std::string::npos, info.find("Pages:           3")) << info;
    // 612 by 792 points is letter size, 8.5 by 11 inches at 72 points an inch.
    EXPECT_NE(std::string::npos, info.find("612 x 792 pts (letter)")) << info;
    // The texts in the face the screen draws them in, embedded.
    const std::vector<PdfInspection::Font> fonts = PdfInspection::FontList(path);
    ASSERT_FALSE(fonts.empty()) << PdfInspection::Fonts(path);
    for (const PdfInspection::Font& font : fonts)
    {
        // find returning 0 requires each font name to start with the expected family, not just
        // contain it.
        EXPECT_EQ(0u, font.name.find("LiberationSans")) << PdfInspection::Fonts(path);
        EXPECT_TRUE(font.embedded) << PdfInspection::Fonts(path);
    }
    const std::string text = PdfInspection::Text(path);
    for (const char* expected : {"Printing", "first #1", "second #2", "third #3"})
        EXPECT_NE(std::string::npos, text.find(expected)) << expected << " in\n" << text;

    // The PDF page at 96 dpi against the same page drawn on the screen.
    PdfInspection::Render(path, 1, 96, "export");
    // At 96 dpi a 612-point page renders 612 × 96 / 72 = 816 pixels wide and 792 × 96 / 72 = 1056
    // high, which the size check below requires to equal Page::kWidth and Page::kHeight.
    const wxImage printed = PdfInspection::Render(path, 2, 96, "export");
    // A 24-bit bitmap of one page, for drawing page 2 the way the screen draws it.
    wxBitmap bitmap(Page::kWidth, Page::kHeight, 24);
    {
        wxMemoryDC dc(bitmap);
        // A white background keeps pixels the page does not touch equal to the PDF's white paper.
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        Page* page = document->GetPage(2);
        // Moving the page to (0, 0) draws it at the bitmap's origin, so its pixel coordinates line
        // up with the rendered PDF page.
        page->SetX(0);
        page->SetY(0);
        page->Draw(dc);
    }
    const wxImage screen = bitmap.ConvertToImage();
    screen.SaveFile(TestSupport::LookDir() + "/export-screen-2.png", wxBITMAP_TYPE_PNG);
    ASSERT_EQ(wxSize(Page::kWidth, Page::kHeight), printed.GetSize());
    // The picture is drawn one pixel inside its item's corner.
    EXPECT_EQ(wxColour(200, 30, 30), At(printed, 360, 340));
    // The screen drawing and the PDF must agree at the same pixel, not only both be red.
    EXPECT_EQ(At(screen, 360, 340), At(printed, 360, 340));
    // x 430 lies past the picture's right edge at 300 + 120, so the page shows white there.
    EXPECT_EQ(*wxWHITE, At(printed, 300 + 130, 340));
}

TEST(DocumentExportTest, ExportsFollowEachOtherWithTheirOwnPictures)
{
    PrintedItems::Worksheets sheets;
    std::vector<HeldItem> pictures;
    Document* red = sheets.Make({"r"});
    AddPicture(red, pictures, wxColour(220, 0, 0), 100, 500, 1);
    Document* blue = sheets.Make({"b"});
    AddPicture(blue, pictures, wxColour(0, 0, 220), 100, 500, 1);

    // One recording target takes both exports, so pages counts the pages of both together.
    RecordingPdfDocument recorded;
    EXPECT_TRUE(red->ExportToPDF(&recorded));
    EXPECT_TRUE(blue->ExportToPDF(&recorded));
    EXPECT_EQ(2, recorded.pages);
    const auto images = recorded.Named("Image");
    ASSERT_EQ(2u, images.size());
    EXPECT_EQ(images[0].text, images[1].text) << "each export names its pictures from 1 again";

    // The real document still embeds each picture as itself.
    TestSupport::TempDir dir;
    CairoPdfDocument pdf;
    EXPECT_TRUE(red->ExportToPDF(&pdf));
    EXPECT_TRUE(blue->ExportToPDF(&pdf));
    // Exporting red again after blue shows that a name repeated across exports never picks up the
    // image of an earlier one: page 3 must be red again.
    EXPECT_TRUE(red->ExportToPDF(&pdf));
    const wxString path = dir.File("versions.pdf");
    ASSERT_TRUE(pdf.SaveAsFile(path, nullptr));
    EXPECT_NE(std::string::npos, PdfInspection::Info(path).find("Pages:           3"));
    const wxColour expected[] = {wxColour(220, 0, 0), wxColour(0, 0, 220), wxColour(220, 0, 0)};
    for (int page = 1; page <= 3; ++page)
    {
        const wxImage rendered = PdfInspection::Render(path, page, 96);
        ASSERT_TRUE(rendered.IsOk());
        // (160, 540) lies inside each picture placed at (100, 500).
        EXPECT_EQ(expected[page - 1], At(rendered, 160, 540)) << "page " << page;
    }
}

TEST(DocumentExportTest, DocumentIsLaidOutBeforeItIsExported)
{
    // Two versions share their items; the second was laid out last and numbered them its way.
    PrintedItems::Worksheets sheets;
    Document* first = sheets.Make({"x", "y"});
    Document* second = sheets.Make({"y", "x"});
    RecordingPdfDocument pdf;
    // second shares first's items and numbered them last; the expected "x #1", "y #2" shows that
    // first lays itself out again inside ExportToPDF instead of keeping second's numbering.
    EXPECT_TRUE(first->ExportToPDF(&pdf));
    std::vector<std::string> tagged;
    // Only the texts that carry '#' are compared; all other recorded texts are left out.
    for (const auto& call : pdf.Named("Text"))
        if (call.text.find('#') != std::string::npos)
            tagged.push_back(call.text);
    EXPECT_EQ((std::vector<std::string>{"x #1", "y #2"}), tagged);
    EXPECT_EQ(2, pdf.pages);

    // A document never laid out still exports all its pages.
    Document fresh("fresh.swd", 1);
    fresh.SetProjID(PROJECT_MATH);
    HeadingFields undated{"Fresh", "Math 7"};
    undated.showDate = false;
    fresh.AddHeading(undated);
    fresh.Add(sheets.Item("z"));
    RecordingPdfDocument freshPdf;
    EXPECT_TRUE(fresh.ExportToPDF(&freshPdf));
    EXPECT_EQ(1, freshPdf.pages);
}

TEST(DocumentExportTest, ADocumentWithoutPagesExportsNothingAndShowsItsProgress)
{
    DocumentBase empty;
    RecordingPdfDocument pdf;
    // A DocumentBase with no pages reports success and makes no call on the target at all.
    EXPECT_TRUE(empty.ExportToPDF(&pdf));
    EXPECT_TRUE(pdf.calls.empty());
    // A null target is refused with false rather than treated as an export of nothing.
    EXPECT_FALSE(empty.ExportToPDF(nullptr));
}

// The shell shows the progress: the document tells it the page count, then each page written.
TEST(DocumentExportTest, EveryPageWrittenIsToldToTheProgress)
{
    PrintedItems::Worksheets sheets;
    std::vector<HeldItem> pictures;
    Document* document = sheets.Make({"first", "second", "third"});
    // The picture goes on page 3, which the three worksheets already fill, so the total stays 3.
    AddPicture(document, pictures, wxColour(200, 30, 30), 300, 300, 3);
    std::vector<std::pair<int, int>> heard;
    // Keeps every (done, total) pair in the order it is reported.
    ProgressListener listen([&heard](int done, int total) { heard.emplace_back(done, total); });
    RecordingPdfDocument pdf;
    EXPECT_TRUE(document->ExportToPDF(&pdf, &listen));
    // One report of 0 before any page is written, then one after each page, all with the total 3.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}), heard);

    heard.clear();
    DocumentBase empty;
    EXPECT_TRUE(empty.ExportToPDF(&pdf, &listen));
    // With no pages the progress still hears the single starting report, 0 of 0.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 0}}), heard);
}

TEST(DocumentExportTest, ALibraryFailureIsReportedToTheCaller)
{
    PrintedItems::Worksheets sheets;
    Document* document = sheets.Make({"a"});
    RecordingPdfDocument pdf;
    // failed makes the recording target report a library failure, which ExportToPDF must pass back
    // as false.
    pdf.failed = true;
    EXPECT_FALSE(document->ExportToPDF(&pdf));
}
}
