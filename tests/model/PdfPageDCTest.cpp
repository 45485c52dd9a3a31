/*
 * Checks PdfPageDC, a wxDC that turns drawing into calls on a PdfDocument, here a
 * RecordingPdfDocument that keeps each call's name, numbers, text and picture. The tests set a
 * pen, brush or font or draw, then compare the recorded calls. Pixel coordinates become points at
 * 0.75 per pixel, a pen also sets the text colour, and transparent pens and brushes suppress
 * outlines and fills. Fonts map to core PDF font names. Text is placed and measured by the page's
 * own measuring, not the library's, and the unsupported operations tried record nothing.
 */
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/pen.h>

#include "model/PageText.h"
#include "model/PdfPageDC.h"
#include "model/TextMeasure.h"
#include "support/RecordingPdfDocument.h"

namespace
{
using Numbers = std::vector<double>;

// pdf is declared before dc, so it is built first and dc can take its address.
class PdfPageDCTest : public ::testing::Test
{
protected:
    RecordingPdfDocument pdf;
    PdfPageDC dc{&pdf};

    // The one call the context made since the last Clear.
    RecordingPdfDocument::Call Only()
    {
        // A count other than one fails the test. The first call, or an empty call when there is
        // none, is still returned so the checks after it run without crashing.
        EXPECT_EQ(1u, pdf.calls.size());
        return pdf.calls.empty() ? RecordingPdfDocument::Call() : pdf.calls.front();
    }
};

TEST_F(PdfPageDCTest, PenSetsDrawColourLineWidthAndTextColour)
{
    // A 2-pixel pen becomes a 1.5-point line (2 × 0.75), and its colour is set both as the draw
    // colour and as the text colour.
    dc.SetPen(wxPen(wxColour(255, 0, 0), 2));
    ASSERT_EQ((std::vector<std::string>{"SetDrawColor", "SetLineWidth", "SetTextColor"}), pdf.Names());
    EXPECT_EQ((Numbers{255, 0, 0}), pdf.calls[0].numbers);
    EXPECT_EQ((Numbers{1.5}), pdf.calls[1].numbers);
    EXPECT_EQ((Numbers{255, 0, 0}), pdf.calls[2].numbers);

    // The text stays red until the text colour is set on its own.
    pdf.Clear();
    // DrawText records only Text, with no colour of its own, so it draws in the red the pen set.
    dc.DrawText("answer", 0, 0);
    dc.SetTextForeground(wxColour(0, 0, 255));
    EXPECT_EQ((std::vector<std::string>{"Text", "SetTextColor"}), pdf.Names());
    EXPECT_EQ((Numbers{0, 0, 255}), pdf.calls[1].numbers);
}

TEST_F(PdfPageDCTest, TransparentPenDrawsNoOutline)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    EXPECT_TRUE(pdf.calls.empty()) << "a transparent pen changes no colour";

    // With a transparent pen and a transparent brush, none of these five shapes makes a call.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawLine(0, 0, 10, 10);
    dc.DrawRectangle(0, 0, 10, 10);
    dc.DrawEllipse(0, 0, 10, 10);
    dc.DrawEllipticArc(0, 0, 10, 10, 0, 90);
    dc.DrawSpline(0, 0, 5, 5, 10, 0);
    EXPECT_TRUE(pdf.calls.empty());

    dc.SetBrush(*wxWHITE_BRUSH);
    pdf.Clear();
    // With only a white brush the rectangle is filled with no outline. (4,8,12,16) × 0.75 gives
    // (3,6,9,12), followed by kFill.
    dc.DrawRectangle(4, 8, 12, 16);
    EXPECT_EQ((Numbers{3, 6, 9, 12, PdfDocument::kFill}), Only().numbers);
}

TEST_F(PdfPageDCTest, BrushSetsFillColourUnlessTransparent)
{
    dc.SetBrush(*wxWHITE_BRUSH);
    EXPECT_EQ("SetFillColor", Only().name);
    EXPECT_EQ((Numbers{255, 255, 255}), Only().numbers);

    pdf.Clear();
    // The transparent brush records nothing, so the PDF's fill colour is still white.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    EXPECT_TRUE(pdf.calls.empty()) << "the fill colour stays";
}

TEST_F(PdfPageDCTest, FontsMapToTheCoreFonts)
{
    struct Case
    {
        wxFontFamily family;
        bool bold, italic, underlined;
        const char* expected;
    };
    const Case cases[] = {
        {wxFONTFAMILY_SWISS, true, false, false, "Arial/B"},
        {wxFONTFAMILY_ROMAN, false, true, false, "Times/I"},
        {wxFONTFAMILY_MODERN, true, true, false, "Courier/BI"},
        // Underlined bold italic text keeps its underline.
        {wxFONTFAMILY_MODERN, true, true, true, "Courier/BIU"},
        {wxFONTFAMILY_TELETYPE, false, false, false, "Courier/"},
        {wxFONTFAMILY_SWISS, true, true, false, "Arial/BI"},
        {wxFONTFAMILY_DEFAULT, false, false, true, "Arial/U"},
        {wxFONTFAMILY_DECORATIVE, false, true, true, "Arial/IU"},
        {wxFONTFAMILY_SWISS, false, false, false, "Arial/"},
    };
    for (const Case& c : cases)
    {
        pdf.Clear();
        wxFont font(wxFontInfo(12).Family(c.family).Bold(c.bold).Italic(c.italic).Underlined(c.underlined));
        dc.SetFont(font);
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.expected, Only().text);
        // Coordinates are scaled by 0.75, but the size is passed as the font's points unchanged.
        EXPECT_EQ((Numbers{12}), Only().numbers) << "the point size is not scaled";
        EXPECT_TRUE(dc.GetFont().IsSameAs(font)) << "the context keeps its font";
    }
}

TEST_F(PdfPageDCTest, ShapesConvertToPoints)
{
    dc.SetBrush(*wxWHITE_BRUSH);
    pdf.Clear();
    struct Case
    {
        const char* what;
        std::function<void()> draw;
        const char* call;
        Numbers numbers;
    };
    // Every coordinate is multiplied by 0.75. For the ellipse (10,20,41,31): centre x 10 + 20 = 30
    // gives 22.5, centre y 20 + 15 = 35 gives 26.25, and radii 20 and 15 give 15 and 11.25. The
    // sector's centre (30,30) gives 22.5, and its radii 20 and 10 give 15 and 7.5, while its
    // angles stay 30 and 120.
    const Case cases[] = {
        {"line", [&] { dc.DrawLine(100, 200, 300, 200); }, "Line", {75, 150, 225, 150}},
        {"filled rectangle", [&] { dc.DrawRectangle(10, 20, 30, 40); }, "Rect", {7.5, 15, 22.5, 30, 3}},
        // Halves of odd sizes are truncated.
        {"filled ellipse", [&] { dc.DrawEllipse(10, 20, 41, 31); }, "Ellipse", {22.5, 26.25, 15, 11.25, 0, 360, 2, 8}},
        {"filled sector", [&] { dc.DrawEllipticArc(10, 20, 40, 20, 30, 120); }, "Sector", {22.5, 22.5, 15, 7.5, 30, 120, 3}},
        {"clip", [&] { dc.SetClippingRegion(10, 20, 30, 40); }, "ClippingRect", {7.5, 15, 22.5, 30, 0}},
    };
    for (const Case& c : cases)
    {
        pdf.Clear();
        c.draw();
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.call, Only().name);
        EXPECT_EQ(c.numbers, Only().numbers);
    }

    // With a transparent brush the style sits at index 4 for the rectangle and at index 6 for the
    // ellipse and the sector, and it must be kDraw.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    pdf.Clear();
    dc.DrawRectangle(10, 20, 30, 40);
    dc.DrawEllipse(10, 20, 40, 30);
    dc.DrawEllipticArc(10, 20, 40, 20, 30, 120);
    ASSERT_EQ(3u, pdf.calls.size());
    EXPECT_EQ(PdfDocument::kDraw, pdf.calls[0].numbers[4]) << "outline only";
    EXPECT_EQ(PdfDocument::kDraw, pdf.calls[1].numbers[6]);
    EXPECT_EQ(PdfDocument::kDraw, pdf.calls[2].numbers[6]);
}

TEST_F(PdfPageDCTest, SplineIsOneCurveThroughTheFirstThreePoints)
{
    // (10,20) gives (7.5,15) and (30,40) gives (22.5,30). The midpoint of (30,40) and (51,61) is
    // (40.5,50.5), which gives (30.375,37.875), and (51,61) gives (38.25,45.75).
    dc.DrawSpline(10, 20, 30, 40, 51, 61);
    EXPECT_EQ("Curve", Only().name);
    // The midpoint of the second and third points is taken before scaling.
    EXPECT_EQ((Numbers{7.5, 15, 22.5, 30, 30.375, 37.875, 38.25, 45.75, 1}), Only().numbers);

    pdf.Clear();
    const wxPoint two[] = {wxPoint(0, 0), wxPoint(10, 10)};
    // Two points make no curve. A fourth point is ignored, so four points record the same curve as
    // three.
    dc.DrawSpline(2, two);
    EXPECT_TRUE(pdf.calls.empty());

    const wxPoint four[] = {wxPoint(10, 20), wxPoint(30, 40), wxPoint(51, 61), wxPoint(500, 500)};
    dc.DrawSpline(4, four);
    EXPECT_EQ((Numbers{7.5, 15, 22.5, 30, 30.375, 37.875, 38.25, 45.75, 1}), Only().numbers);
}

TEST_F(PdfPageDCTest, TextBaselineSitsWhereThePagesBasisPutsIt)
{
    // The PDF draws a text with its top where every other output draws it: the baseline lies
    // below the top as far as the page's measuring basis says, for each size, not a fixed gap.
    for (double points : {12.0, 10.5, 20.0})
    {
        SCOPED_TRACE(points);
        const wxFont font(wxFontInfo(points).Family(wxFONTFAMILY_SWISS));
        dc.SetFont(font);
        pdf.Clear();
        dc.DrawText("Name:", 40, 100);
        EXPECT_EQ("Text", Only().name);
        EXPECT_EQ("Name:", Only().text);
        const double baseline = PageText::Baseline(font);
        // x 40 becomes 30. y is the text's top plus PageText's baseline, scaled as a whole: (100 +
        // baseline) × 0.75.
        EXPECT_EQ((Numbers{30, (100 + baseline) * 0.75}), Only().numbers);
        // Between the size in pixels and the line's height below the top.
        EXPECT_GT(baseline, points * 96 / 72 * 0.8);
        EXPECT_LT(baseline, TextMeasure::Height("Name:", font));
    }
}

TEST_F(PdfPageDCTest, TextExtentIsTheMeasuringServicesExtent)
{
    // The items add up the heights and widths the context gives them while drawing: they must be
    // the ones the item was laid out with, not the PDF library's own (a matching question's rows
    // once drifted 21 pixels lower in the PDF than on the screen).
    const wxFont font = wxFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS));
    dc.SetFont(font);
    // The recording document is given its own character widths, so an extent that used them would
    // differ from TextMeasure's.
    pdf.widthPerCharacter = 6; // the library's own widths are not used
    for (const char* text : {"abcde", "Which of these is the longest?", "W", ""})
    {
        SCOPED_TRACE(text);
        wxCoord w = -1, h = -1;
        dc.GetTextExtent(text, &w, &h);
        EXPECT_EQ(TextMeasure::Extent(text, font), wxSize(w, h));
    }

    wxCoord w = -1, h = -1, descent = -1, leading = -1;
    dc.GetTextExtent("abcde", &w, &h, &descent, &leading);
    // Descent is positive and smaller than the height, and leading is reported as 0.
    EXPECT_GT(descent, 0);
    EXPECT_LT(descent, h);
    EXPECT_EQ(0, leading);

    // A font passed to the call is the one measured, not the current one.
    const wxFont other(wxFontInfo(20).Family(wxFONTFAMILY_ROMAN).Bold());
    // The font passed as the sixth argument is measured in place of the current one.
    dc.GetTextExtent("abcde", &w, &h, nullptr, nullptr, &other);
    EXPECT_EQ(TextMeasure::Extent("abcde", other), wxSize(w, h));
    EXPECT_NE(TextMeasure::Extent("abcde", font), wxSize(w, h));
}

TEST_F(PdfPageDCTest, EachPictureIsDrawnUnderANewName)
{
    // Two solid pictures of different sizes and colours tell the recorded images apart.
    wxImage red(4, 3);
    red.SetRGB(wxRect(0, 0, 4, 3), 255, 0, 0);
    wxImage blue(8, 6);
    blue.SetRGB(wxRect(0, 0, 8, 6), 0, 0, 255);
    dc.DrawBitmap(wxBitmap(red), 100, 200, true);
    dc.DrawBitmap(wxBitmap(blue), 0, 4, false);
    const auto images = pdf.Named("Image");
    ASSERT_EQ(2u, images.size());
    EXPECT_EQ("1", images[0].text);
    // Position and size are in points: (100,200) gives (75,150), and 4 × 3 pixels gives 3 × 2.25.
    // The second picture's (0,4) gives (0,3), and 8 × 6 gives 6 × 4.5.
    EXPECT_EQ((Numbers{75, 150, 3, 2.25}), images[0].numbers);
    EXPECT_EQ(255, images[0].picture.GetRed(2, 1));
    EXPECT_EQ("2", images[1].text);
    EXPECT_EQ((Numbers{0, 3, 6, 4.5}), images[1].numbers);
    EXPECT_EQ(255, images[1].picture.GetBlue(7, 5));
}

TEST_F(PdfPageDCTest, DestroyingClippingEndsEveryClip)
{
    // With no clip set, ending one records nothing.
    dc.DestroyClippingRegion();
    EXPECT_TRUE(pdf.calls.empty()) << "no clip, nothing to end";

    dc.SetClippingRegion(0, 0, 100, 100);
    dc.DestroyClippingRegion();
    EXPECT_EQ((std::vector<std::string>{"ClippingRect", "UnsetClipping"}), pdf.Names());

    pdf.Clear();
    dc.SetClippingRegion(0, 0, 100, 100);
    dc.SetClippingRegion(10, 10, 50, 50);
    // Two clips followed by two ends record two UnsetClipping calls in all.
    dc.DestroyClippingRegion();
    dc.DestroyClippingRegion();
    EXPECT_EQ((std::vector<std::string>{"ClippingRect", "ClippingRect", "UnsetClipping", "UnsetClipping"}),
              pdf.Names());
}

TEST_F(PdfPageDCTest, OtherOperationsDrawNothing)
{
    const wxPoint points[] = {wxPoint(0, 0), wxPoint(10, 0), wxPoint(10, 10)};
    dc.DrawPoint(1, 1);
    dc.DrawArc(0, 0, 10, 10, 5, 5);
    dc.DrawRoundedRectangle(0, 0, 10, 10, 2);
    dc.DrawPolygon(3, points);
    dc.DrawLines(3, points);
    dc.DrawRotatedText("x", 0, 0, 90);
    dc.Clear();
    // Setting the logical origin and user scale records nothing and changes no later coordinates,
    // so the line below gives the same points as with neither set.
    dc.SetLogicalOrigin(50, 50);
    dc.SetUserScale(2, 2);
    EXPECT_TRUE(pdf.calls.empty());
    // Origin and scale are not applied.
    dc.DrawLine(100, 200, 300, 200);
    EXPECT_EQ((Numbers{75, 150, 225, 150}), Only().numbers);
}

TEST_F(PdfPageDCTest, ReportsPagePixels)
{
    EXPECT_TRUE(dc.IsOk());
    // 96 pixels per inch and 816 by 1056 pixels are the page sizes from which the 0.75 points per
    // pixel (72 / 96) follows.
    EXPECT_EQ(wxSize(96, 96), dc.GetPPI());
    EXPECT_EQ(wxSize(816, 1056), dc.GetSize());
}
}
