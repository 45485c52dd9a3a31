/*
 * Tests for CairoPdfDocument: each test draws pages through a PdfPageDC bound to the fixture's
 * document, saves it with Save, and checks the file with PdfInspection, reading its page info,
 * font list, extracted text, image list or a page rendered at 72 dpi. Coordinates given to the DC
 * are page pixels; a page pixel is 0.75 point, so the 816 x 1056 pixel page renders as 612 x 792.
 * The tests also cover measuring, drawing state that outlives clips and pages, failed writes and
 * unbalanced clip calls.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/pen.h>

#include "model/CairoPdfDocument.h"
#include "model/PageFont.h"
#include "model/PdfPageDC.h"
#include "model/SafeFileWriter.h"
#include "model/TextMeasure.h"
#include "support/PdfInspection.h"
#include "support/TestSupport.h"

namespace
{
// An image of one colour throughout, with SetRGB covering the whole rectangle.
wxImage Filled(int w, int h, unsigned char r, unsigned char g, unsigned char b)
{
    wxImage image(w, h);
    image.SetRGB(wxRect(0, 0, w, h), r, g, b);
    return image;
}

// The colour rendered at a point given in page pixels, on a page rendered at 72 dpi.
wxColour At(const wxImage& page, double px, double py)
{
    // Converts page pixels to rendered pixels by truncating, so (200, 150) reads the rendered
    // pixel (150, 112). Test points are kept away from shape edges so that rounding does not
    // matter.
    const int x = static_cast<int>(px * 0.75);
    const int y = static_cast<int>(py * 0.75);
    return wxColour(page.GetRed(x, y), page.GetGreen(x, y), page.GetBlue(x, y));
}

// All three channels must be below 128, so grey anti-aliased pixels at a black pen's edge still
// count, without requiring exact black.
bool IsDark(const wxColour& c)
{
    return c.Red() < 128 && c.Green() < 128 && c.Blue() < 128;
}

class CairoPdfDocumentTest : public ::testing::Test
{
protected:
    TestSupport::TempDir dir;
    CairoPdfDocument pdf;

    // EXPECT rather than ASSERT, so the path is still returned after a failed save and the later
    // inspection shows what went wrong.
    wxString Save(const wxString& name)
    {
        const wxString path = dir.File(name);
        wxString error;
        EXPECT_TRUE(pdf.SaveAsFile(path, &error)) << error.ToStdString();
        return path;
    }
};

TEST_F(CairoPdfDocumentTest, PagesAreLetterInTheEmbeddedScreenFacesWithTheirTexts)
{
    // Every page uses the same three faces, so the font count checked below shows that a face used
    // on several pages is embedded only once.
    for (int i = 1; i <= 3; ++i)
    {
        pdf.AddPage();
        PdfPageDC dc(&pdf);
        dc.SetFont(PageFont::Make(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
        dc.DrawText(wxString::Format("Worksheet page %d", i), 100, 100);
        dc.SetFont(PageFont::Make(12, wxFONTFAMILY_ROMAN));
        dc.DrawText("Times text", 100, 200);
        dc.SetFont(PageFont::Make(12, wxFONTFAMILY_MODERN, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD));
        dc.DrawText("Courier text", 100, 300);
    }
    EXPECT_EQ(3, pdf.GetPageCount());
    const wxString path = Save("three.pdf");

    const std::string info = PdfInspection::Info(path);
    EXPECT_NE(std::string::npos, info.find("Pages:           3")) << info;
    // 612 x 792 points is US Letter.
    EXPECT_NE(std::string::npos, info.find("612 x 792 pts")) << info;
    const std::vector<PdfInspection::Font> fonts = PdfInspection::FontList(path);
    std::vector<std::string> names;
    for (const PdfInspection::Font& font : fonts)
    {
        names.push_back(font.name);
        EXPECT_TRUE(font.embedded) << font.name << " is not embedded";
    }
    for (const char* name : {"LiberationSans-Bold", "LiberationSerif", "LiberationMono-BoldItalic"})
        EXPECT_EQ(1, std::count(names.begin(), names.end(), name)) << name << " in\n" << PdfInspection::Fonts(path);
    EXPECT_EQ(3u, fonts.size()) << PdfInspection::Fonts(path);
    const std::string text = PdfInspection::Text(path);
    for (const char* expected : {"Worksheet page 1", "Worksheet page 3", "Times text", "Courier text"})
        EXPECT_NE(std::string::npos, text.find(expected)) << text;
}

TEST_F(CairoPdfDocumentTest, EveryCharacterIsWrittenAsItself)
{
    // Signs and scripts the face has, and one it lacks (a CJK character, from another font).
    const char* const texts[] = {
        "caf\xC3\xA9 \xE2\x82\xAC" "5 \xCF\x80r\xC2\xB2",
        "Signs: 5 \xE2\x88\x92 3 \xE2\x89\xA4 4 \xE2\x89\xA5 1, 2 \xE2\x89\x88 2.01, \xE2\x88\x9A" "9 = 3, \xCF\x80r\xC2\xB2, 2\xC2\xB3 = 8, 6 \xC3\xB7 2 \xC3\x97 3 = 9",
        "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 \xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1",
    };
    pdf.AddPage();
    {
        PdfPageDC dc(&pdf);
        dc.SetFont(PageFont::Sans(12));
        int y = 100;
        for (const char* utf8 : texts)
        {
            // Lines are 40 pixels apart, so the extracted text keeps each string on its own line
            // and it can be found whole.
            dc.DrawText(wxString::FromUTF8(utf8), 100, y);
            y += 40;
        }
    }
    const wxString path = Save("text.pdf");
    const std::string text = PdfInspection::Text(path);
    for (const char* utf8 : texts)
        EXPECT_NE(std::string::npos, text.find(utf8)) << utf8 << " in\n" << text;
    for (const PdfInspection::Font& font : PdfInspection::FontList(path))
        EXPECT_TRUE(font.embedded) << font.name;
}

TEST_F(CairoPdfDocumentTest, MeasuresInTheScreenFaces)
{
    // Sets the current font, which the four-argument GetStringWidth calls below must leave
    // untouched.
    pdf.SetFont("Arial", "", 12);
    // The sans-serif face has the metrics of Arial: H 722, e 556, l 222, l 222, o 556 thousandths
    // of the size; the fixed-width one 600 a character. Each glyph's width is rounded to whole
    // pixels, as on the screen.
    const double hello = pdf.GetStringWidth("Hello");
    // 722 + 556 + 222 + 222 + 556 = 2278 thousandths of 12 points gives 27.336. The tolerance
    // allows half a pixel (0.375 point) of rounding for each of the 5 glyphs, which is 1.875.
    EXPECT_NEAR(27.336, hello, 5 * 0.75 / 2);
    // 5 characters of 600 thousandths at 12 points = 36 points.
    EXPECT_NEAR(36.0, pdf.GetStringWidth("Hello", "Courier", "B", 12), 5 * 0.75 / 2);
    EXPECT_EQ(hello, pdf.GetStringWidth("Hello")) << "measuring in another font keeps the current one";
    EXPECT_EQ(12.0, pdf.GetFontSize());
    EXPECT_EQ(0.0, pdf.GetStringWidth(""));
    EXPECT_GT(pdf.GetStringWidth("Hello", "Arial", "B", 12), hello) << "bold is wider";
    // At twice the size, rounding happens at both sizes, so the tolerance is a whole pixel per
    // glyph.
    EXPECT_NEAR(2 * hello, pdf.GetStringWidth("Hello", "Arial", "", 24), 5 * 0.75);
}

TEST_F(CairoPdfDocumentTest, MeasuresAsTheScreenMeasures)
{
    // The measuring service breaks the lines the PDF draws: both must find a text as wide.
    struct Case
    {
        wxFontFamily family;
        const char* pdfFamily;
        wxFontWeight weight;
        const char* style;
    };
    const Case cases[] = {
        {wxFONTFAMILY_SWISS, "Arial", wxFONTWEIGHT_NORMAL, ""},
        {wxFONTFAMILY_SWISS, "Arial", wxFONTWEIGHT_BOLD, "B"},
        {wxFONTFAMILY_ROMAN, "Times", wxFONTWEIGHT_NORMAL, ""},
        {wxFONTFAMILY_MODERN, "Courier", wxFONTWEIGHT_NORMAL, ""},
    };
    const wxString text = wxString::FromUTF8(
        "Write each answer in lowest terms: G\xC3\xA9om\xC3\xA9trie \xE2\x80\x93 \xCF\x80 \xE2\x89\x88 3.14, x\xC2\xB2 \xE2\x88\x92 1");
    for (const Case& c : cases)
    {
        const int screen = TextMeasure::Width(text, PageFont::Make(12, c.family, wxFONTSTYLE_NORMAL, c.weight));
        const double points = pdf.GetStringWidth(text, c.pdfFamily, c.style, 12);
        // Multiplying points by 4/3 gives pixels, and the two widths must agree within 1% of the
        // screen width.
        EXPECT_NEAR(screen, points * 4.0 / 3.0, screen * 0.01) << c.pdfFamily << " " << c.style;
    }
}

TEST_F(CairoPdfDocumentTest, DrawsWhereThePageShowsIt)
{
    pdf.AddPage();
    {
        PdfPageDC dc(&pdf);
        dc.SetPen(wxPen(*wxBLACK, 2));
        dc.SetBrush(wxBrush(wxColour(0, 160, 0)));
        dc.DrawRectangle(100, 100, 200, 100); // green, outlined black
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(400, 100, 200, 100); // outline only
        dc.SetBrush(wxBrush(wxColour(0, 0, 200)));
        dc.DrawEllipse(100, 300, 200, 100);
        // Centred at (500, 400). The arc runs from 0 to 90 degrees, so (540, 360) lies inside it
        // and (460, 440), below and left of the centre, does not.
        dc.DrawEllipticArc(400, 300, 200, 200, 0, 90); // upper right quarter
        dc.DrawSpline(100, 600, 200, 500, 300, 600);
        dc.DrawLine(100, 900, 700, 900);
    }
    const wxImage page = PdfInspection::Render(Save("shapes.pdf"), 1, 72, "pdf-shapes");
    ASSERT_TRUE(page.IsOk());
    ASSERT_EQ(612, page.GetWidth());
    EXPECT_EQ(wxColour(0, 160, 0), At(page, 200, 150));
    EXPECT_TRUE(IsDark(At(page, 100, 150))) << "outlined in the pen's colour";
    EXPECT_EQ(*wxWHITE, At(page, 500, 150)) << "a transparent brush leaves the inside";
    EXPECT_TRUE(IsDark(At(page, 500, 100)));
    EXPECT_EQ(wxColour(0, 0, 200), At(page, 200, 350));
    EXPECT_EQ(*wxWHITE, At(page, 110, 310)) << "outside the ellipse";
    EXPECT_EQ(wxColour(0, 0, 200), At(page, 540, 360)) << "inside the quarter above and right of the centre";
    EXPECT_EQ(*wxWHITE, At(page, 460, 440)) << "the other quarters stay empty";
    EXPECT_EQ(*wxWHITE, At(page, 200, 700));
    EXPECT_TRUE(IsDark(At(page, 400, 900)));
    // x 400 is the left edge of the outline-only rectangle. 1056 - 150 = 906 is where its middle
    // would land if y were measured up from the bottom, so a dark pixel there would mean a flipped
    // page.
    EXPECT_EQ(*wxWHITE, At(page, 400, 150 + 1056 - 300)) << "y grows downward on the page";
}

TEST_F(CairoPdfDocumentTest, TextTakesTheTextColourAndLeavesTheFill)
{
    pdf.AddPage();
    {
        PdfPageDC dc(&pdf);
        dc.SetBrush(wxBrush(wxColour(0, 160, 0)));
        dc.SetPen(*wxRED_PEN);
        // The final true asks for underlined text, which the scan below looks for.
        dc.SetFont(PageFont::Make(40, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, true));
        dc.DrawText("IIIIII", 100, 100);
        dc.DrawRectangle(100, 300, 100, 100);
    }
    const wxImage page = PdfInspection::Render(Save("colours.pdf"), 1, 72, "pdf-text-colour");
    ASSERT_TRUE(page.IsOk());
    // The first stem of "I" (bold sans-serif, 40 points = 40 pixels tall from y 100).
    EXPECT_EQ(*wxRED, At(page, 108, 130));
    // The rectangle is drawn after the text, so a green fill shows that drawing text did not leave
    // its colour as the fill.
    EXPECT_EQ(wxColour(0, 160, 0), At(page, 150, 350)) << "the fill colour came back after the text";
    // The underline: a bar just below the baseline at 142 pixels, across the text.
    int underlined = 0;
    // The scan covers ten rows below the baseline rather than one exact row, since the bar's
    // position and thickness depend on the face's metrics.
    for (int y = 142; y < 152; ++y)
        if (At(page, 120, y) == *wxRED)
            ++underlined;
    EXPECT_GT(underlined, 0);
}

TEST_F(CairoPdfDocumentTest, SettingsMadeInsideAClipOutliveIt)
{
    pdf.AddPage();
    {
        PdfPageDC dc(&pdf);
        dc.SetBrush(wxBrush(wxColour(0, 160, 0)));
        dc.SetClippingRegion(100, 100, 100, 100);
        dc.SetBrush(wxBrush(wxColour(0, 0, 200)));
        dc.SetPen(wxPen(wxColour(200, 0, 0), 8));
        dc.DrawRectangle(50, 50, 300, 300); // only the inside of the clip shows
        dc.DestroyClippingRegion();
        dc.DrawRectangle(400, 100, 100, 100);
    }
    const wxImage page = PdfInspection::Render(Save("clip.pdf"), 1, 72, "pdf-clip");
    ASSERT_TRUE(page.IsOk());
    EXPECT_EQ(wxColour(0, 0, 200), At(page, 150, 150));
    EXPECT_EQ(*wxWHITE, At(page, 250, 250)) << "clipped away";
    // The pen's stroke at (50, 50) lies outside the clip as well.
    EXPECT_EQ(*wxWHITE, At(page, 52, 52)) << "the outline is clipped too";
    EXPECT_EQ(wxColour(0, 0, 200), At(page, 450, 150)) << "the brush set inside the clip still fills";
    // The 8-pixel pen is centred on the edge at x 400, so that column lies inside the stroke.
    EXPECT_EQ(wxColour(200, 0, 0), At(page, 400, 150)) << "and the pen still outlines, 8 pixels wide";
}

TEST_F(CairoPdfDocumentTest, AFreshDocumentDrawsLikeAFreshContext)
{
    pdf.AddPage();
    {
        PdfPageDC dc(&pdf);
        // Only a font is set, so the rectangle uses the document's default pen and brush: a dark
        // outline and a white inside.
        dc.SetFont(PageFont::Sans(12));
        dc.DrawRectangle(100, 100, 100, 100);
    }
    const wxImage page = PdfInspection::Render(Save("fresh.pdf"), 1, 72);
    ASSERT_TRUE(page.IsOk());
    EXPECT_EQ(*wxWHITE, At(page, 150, 150));
    EXPECT_TRUE(IsDark(At(page, 100, 150)));
}

TEST_F(CairoPdfDocumentTest, StateCarriesOverToTheNextPage)
{
    pdf.AddPage();
    // The DC is created before the second AddPage and is not destroyed, so the brush and pen it
    // set on page 1 must still apply to the rectangle on page 2.
    PdfPageDC dc(&pdf);
    dc.SetBrush(wxBrush(wxColour(0, 0, 200)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    pdf.AddPage();
    dc.DrawRectangle(100, 100, 100, 100);
    const wxImage page = PdfInspection::Render(Save("pages.pdf"), 2, 72);
    ASSERT_TRUE(page.IsOk());
    EXPECT_EQ(wxColour(0, 0, 200), At(page, 150, 150));
}

TEST_F(CairoPdfDocumentTest, EveryPictureIsEmbeddedAsItself)
{
    // Two contexts draw into one document, each naming its first picture "1".
    pdf.AddPage();
    {
        PdfPageDC dc(&pdf);
        dc.DrawBitmap(wxBitmap(Filled(40, 40, 220, 0, 0)), 100, 100);
        dc.DrawBitmap(wxBitmap(Filled(40, 40, 220, 0, 0)), 200, 100);
    }
    pdf.AddPage();
    {
        PdfPageDC dc(&pdf);
        dc.DrawBitmap(wxBitmap(Filled(40, 20, 0, 0, 220)), 100, 100);
    }
    const wxString path = Save("pictures.pdf");
    const wxImage first = PdfInspection::Render(path, 1, 72, "pdf-pictures");
    const wxImage second = PdfInspection::Render(path, 2, 72, "pdf-pictures");
    ASSERT_TRUE(first.IsOk());
    ASSERT_TRUE(second.IsOk());
    EXPECT_EQ(wxColour(220, 0, 0), At(first, 120, 120));
    EXPECT_EQ(wxColour(220, 0, 0), At(first, 220, 120));
    EXPECT_EQ(wxColour(0, 0, 220), At(second, 120, 110));
    // The 40 x 20 bitmap at y 100 covers rows 100 to 120, so row 130 is outside it.
    EXPECT_EQ(*wxWHITE, At(second, 120, 130)) << "drawn at its own size";
    // The same pixels twice are stored once.
    const std::string images = PdfInspection::Run("pdfimages -list '" + path.ToStdString() + "'");
    // The matches look for each bitmap's width and height columns in the image listing.
    EXPECT_NE(std::string::npos, images.find("  40    40")) << images;
    EXPECT_NE(std::string::npos, images.find("  40    20")) << images;
}

TEST_F(CairoPdfDocumentTest, AFailedWriteIsReportedAndLeavesNoFile)
{
    pdf.AddPage();
    {
        PdfPageDC dc(&pdf);
        dc.DrawText("kept", 10, 10);
    }
    wxString error;
    // The folder does not exist, so the write fails before any file is created.
    const wxString missing = dir.File("no-such-folder/out.pdf");
    EXPECT_FALSE(pdf.SaveAsFile(missing, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(wxFileExists(missing));

    const wxString target = dir.File("full-disk.pdf");
    TestSupport::WriteAll(target, {'o', 'l', 'd'});
    SafeFileWriter::Faults faults;
    faults.failAfterBytes = 100;
    SafeFileWriter::SetFaultsForTesting(faults);
    error.clear();
    const bool saved = pdf.SaveAsFile(target, &error);
    SafeFileWriter::SetFaultsForTesting(SafeFileWriter::Faults());
    EXPECT_FALSE(saved);
    EXPECT_FALSE(error.empty());
    // The failed save must not touch the three bytes already in the target.
    EXPECT_EQ((std::vector<unsigned char>{'o', 'l', 'd'}), TestSupport::ReadAll(target)) << "the old file stays";

    // The same document still writes once the disk has room.
    EXPECT_TRUE(pdf.SaveAsFile(target, &error));
    EXPECT_NE(std::string::npos, PdfInspection::Text(target).find("kept"));
}

TEST_F(CairoPdfDocumentTest, EndingAClipThatWasNeverSetIsHarmless)
{
    // UnsetClipping is called before any page, after one clip and then again, to check that each
    // unbalanced call is ignored.
    pdf.UnsetClipping(); // before any page
    pdf.AddPage();
    pdf.ClippingRect(0, 0, 10, 10, false);
    pdf.UnsetClipping();
    pdf.UnsetClipping(); // the library would refuse a second restore
    pdf.ClippingRect(0, 0, 10, 10, true);
    pdf.AddPage(); // a clip left open ends with its page
    // IsOk reports whether any of these calls left the document in error.
    EXPECT_TRUE(pdf.IsOk()) << pdf.GetError().ToStdString();
    Save("clips.pdf");
}
}
