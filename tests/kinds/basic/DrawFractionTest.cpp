/*
 * Paints fractions with FractionOperation::DrawFraction onto a white off-screen bitmap and checks
 * the pixels that result. Render gives every painting the same canvas, font, pen and colours, so
 * the function's picture and a picture painted straight from the placement rules can be compared
 * byte for byte with Same. Width measures texts in that same font, so the expected picture uses
 * the widths the function sees. The other two tests look only at chosen pixels, and each drawn
 * case is also saved as a PNG under TestSupport::LookDir.
 */
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <functional>

#include "kinds/basic/FractionOperation.h"
#include "support/TestSupport.h"

namespace
{
const wxSize kCanvas(160, 90);
// The origin handed to DrawFraction; kX of 40 leaves room for the bar, which starts 5 pixels to
// the left of it.
const int kX = 40;
const int kY = 20;

// One fixed face and size, used by both Render and Width, so text extents and glyph pixels agree
// between the pictures that are compared.
wxFont TestFont()
{
    return wxFont(wxFontInfo(12).FaceName("DejaVu Sans"));
}

// The inner block ends the memory DC's life before ConvertToImage, so the bitmap is no longer
// selected into a DC when it is read.
wxImage Render(const std::function<void(wxDC&)>& paint)
{
    // 24-bit depth gives three bytes per pixel once the bitmap is converted, which is the layout
    // Same walks.
    wxBitmap bitmap(kCanvas, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(TestFont());
        dc.SetTextForeground(*wxBLACK);
        dc.SetPen(*wxBLACK_PEN);
        paint(dc);
    }
    return bitmap.ConvertToImage();
}

int Width(const wxString& text)
{
    // A throwaway 10 by 10 bitmap; only the font decides the extent.
    wxBitmap bitmap(10, 10, 24);
    wxMemoryDC dc(bitmap);
    dc.SetFont(TestFont());
    return dc.GetTextExtent(text).x;
}

// Sizes first, then every RGB byte: for the 160 by 90 canvas that is 160 × 90 × 3 = 43200 bytes.
bool Same(const wxImage& a, const wxImage& b)
{
    return a.GetWidth() == b.GetWidth() && a.GetHeight() == b.GetHeight() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

struct Case
{
    int top, bottom;
    bool whole;
    const char* name;
};

// Each case's picture is compared with one painted from the placement rules directly: the
// numerator over a bar 20 pixels down, the denominator 22 down, the narrower one centred, a
// negative fraction's minus line in front and the fraction 18 pixels further right.
TEST(DrawFractionTest, PlacesPartsByTheRules)
{
    // The cases cover zero parts, each sign combination, parts of unequal width and whole requests
    // that divide evenly (6/3, -12/4) or do not (6/3 without whole draws the fraction).
    const Case cases[] = {
        {3, 4, false, "3_4"},          {6, 3, true, "6_3_whole"},   {6, 3, false, "6_3"},
        {-3, 4, false, "minus3_4"},    {3, -4, false, "3_minus4"},  {-3, -4, false, "minus3_minus4"},
        {125, 7, false, "125_7"},      {7, 125, false, "7_125"},    {-12, 4, true, "minus12_4_whole"},
        {0, 4, false, "0_4"},          {4, 0, true, "4_0"},
    };
    for (const Case& c : cases)
    {
        int returned = 0;
        const wxImage drawn = Render([&](wxDC& dc) {
            returned = FractionOperation::DrawFraction(dc, c.top, c.bottom, kX, kY, c.whole);
        });
        drawn.SaveFile(TestSupport::LookDir() + "/fraction_" + c.name + ".png", wxBITMAP_TYPE_PNG);

        // The widths are of the signed texts, such as "-3", although the expected picture draws
        // only absolute values.
        const wxString topText = wxString::Format("%d", c.top);
        const wxString bottomText = wxString::Format("%d", c.bottom);
        const int wt = Width(topText), wb = Width(bottomText);
        const int w = std::max(wt, wb);
        // The returned width is the wider part plus 5 in every case, even when a zero part draws
        // nothing or a whole number is drawn.
        EXPECT_EQ(w + 5, returned) << c.name;

        const wxImage expected = Render([&](wxDC& dc) {
            // A zero in either part leaves the expected picture blank.
            if (c.top == 0 || c.bottom == 0)
                return;
            // When whole is asked for and the division is exact, the quotient stands 10 pixels
            // lower: 6/3 draws "2" at (40, 30), -12/4 draws "-3".
            if (c.whole && c.top % c.bottom == 0)
            {
                dc.DrawText(wxString::Format("%d", c.top / c.bottom), kX, kY + 10);
                return;
            }
            int x = kX;
            // Exactly one negative part makes the fraction negative; -3/-4 is drawn as plain 3/4.
            const bool negative = (c.top < 0) != (c.bottom < 0);
            if (negative)
            {
                dc.DrawLine(x, kY + 20, x + 8, kY + 20);
                x += 18;
            }
            // The narrower part is moved right by half the difference: if "125" is 20 pixels wider
            // than "7", the 7 starts 10 pixels in and the 125 at x.
            dc.DrawText(wxString::Format("%d", std::abs(c.top)), x + std::max(wb - wt, 0) / 2, kY);
            // The bar runs 5 pixels past both ends of the wider part.
            dc.DrawLine(x - 5, kY + 20, x + w + 5, kY + 20);
            dc.DrawText(wxString::Format("%d", std::abs(c.bottom)), x + std::max(wt - wb, 0) / 2,
                        kY + 22);
        });
        EXPECT_TRUE(Same(expected, drawn)) << c.name;
    }
}

bool Ink(const wxImage& image, int x, int y)
{
    // Black ink on a white ground, so a red value below 128 marks a drawn pixel.
    return image.GetRed(x, y) < 128;
}

// Independent of the comparison above: the pixels a reader looks at.
TEST(DrawFractionTest, MinusLineOnlyForOneNegativePart)
{
    const wxImage negative = Render([](wxDC& dc) { FractionOperation::DrawFraction(dc, -3, 4, kX, kY, false); });
    const wxImage positive = Render([](wxDC& dc) { FractionOperation::DrawFraction(dc, -3, -4, kX, kY, false); });
    for (int x = kX; x < kX + 8; ++x)
        EXPECT_TRUE(Ink(negative, x, kY + 20)) << x;
    // Between the minus line and the bar (which starts 5 pixels before the shifted fraction).
    EXPECT_FALSE(Ink(negative, kX + 10, kY + 20));
    // Both parts negative: the fraction is positive and starts at x, bar from x - 5.
    EXPECT_TRUE(Ink(positive, kX - 5, kY + 20));
    EXPECT_TRUE(Ink(positive, kX + 2, kY + 20));
}

TEST(DrawFractionTest, WholeNumberStandsTenPixelsLowerAndNothingForZero)
{
    const wxImage whole = Render([](wxDC& dc) { FractionOperation::DrawFraction(dc, 6, 3, kX, kY, true); });
    const wxImage nothing = Render([](wxDC& dc) { FractionOperation::DrawFraction(dc, 0, 3, kX, kY, true); });
    // top starts at the canvas height so the first inked row lowers it; the check asks that no ink
    // lies above kY + 10 = 30.
    int top = kCanvas.y, inked = 0, inkedNothing = 0;
    for (int y = 0; y < kCanvas.y; ++y)
        for (int x = 0; x < kCanvas.x; ++x)
        {
            if (Ink(whole, x, y))
            {
                top = std::min(top, y);
                ++inked;
            }
            if (Ink(nothing, x, y))
                ++inkedNothing;
        }
    EXPECT_GT(inked, 0);
    EXPECT_GE(top, kY + 10);
    EXPECT_EQ(0, inkedNothing);
}
}
