#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <cairo.h>
#include <pango/pangocairo.h>

#include "model/PageDC.h"
#include "model/PageFont.h"
#include "model/PageText.h"

namespace
{
// The fonts a page draws in, each differing from the first in one quality.
std::vector<wxFont> Fonts()
{
    wxFont fractional = PageFont::Sans(12);
    fractional.SetFractionalPointSize(12.5);
    return {PageFont::Sans(12),
            PageFont::Make(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, true),
            PageFont::Sans(12, wxFONTWEIGHT_BOLD),
            PageFont::Make(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_ITALIC),
            PageFont::Sans(14),
            fractional,
            PageFont::Make(12, wxFONTFAMILY_ROMAN),
            PageFont::Make(12, wxFONTFAMILY_MODERN)};
}

// The text drawn alone on a white picture through a page context, its pixels.
std::vector<unsigned char> Drawn(const wxString& text, const wxFont& font)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 160, 40);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    {
        PageDC dc(cr);
        dc.SetFont(font);
        dc.DrawText(text, 4, 4);
    }
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<unsigned char> pixels(data, data + cairo_image_surface_get_stride(surface) * 40);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return pixels;
}

// A repaint measures and draws the same texts in fonts made anew each time: what was found for one
// font must never be given to another that differs in any quality, nor change when found again.
TEST(PageTextTest, EachFontKeepsItsOwnMeasuresAndDrawingWhenAskedAgain)
{
    const wxString text = "Wide text 1234";
    const std::vector<wxFont> fonts = Fonts();
    std::vector<wxSize> extents;
    std::vector<double> baselines;
    std::vector<std::vector<unsigned char>> pictures;
    for (const wxFont& font : fonts)
    {
        extents.push_back(PageText::Extent(text, font));
        baselines.push_back(PageText::Baseline(font));
        pictures.push_back(Drawn(text, font));
    }
    // Each quality shows: wider or taller, or drawn otherwise.
    for (size_t f = 1; f < fonts.size(); ++f)
        EXPECT_TRUE(extents[f] != extents[0] || pictures[f] != pictures[0]) << "font " << f;
    EXPECT_GT(extents[2].x, extents[0].x) << "bold";
    EXPECT_GT(extents[4].y, extents[0].y) << "larger";
    EXPECT_NE(pictures[1], pictures[0]) << "underlined";
    // Asked again in the other order, each font made anew, every answer is the same.
    for (size_t f = fonts.size(); f-- > 0;)
    {
        const wxFont again(fonts[f].GetNativeFontInfoDesc());
        wxFont copy = again;
        copy.SetUnderlined(fonts[f].GetUnderlined());
        EXPECT_EQ(extents[f], PageText::Extent(text, copy)) << "font " << f;
        EXPECT_EQ(baselines[f], PageText::Baseline(copy)) << "font " << f;
        EXPECT_EQ(pictures[f], Drawn(text, copy)) << "font " << f;
    }
    // An invalid font is measured as the default one.
    EXPECT_EQ(PageText::Extent(text, PageFont::InFace(wxFont())), PageText::Extent(text, wxFont()));
}

// A layout handed out for drawing holds the text and font asked for, whatever was asked before.
TEST(PageTextTest, ALaidOutTextHoldsItsTextAndItsFontsUnderline)
{
    const wxFont plain = PageFont::Sans(12);
    const wxFont underlined = PageFont::Make(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, true);
    for (int round = 0; round < 2; ++round)
        for (const wxString text : {"3 + 4 =", "x", "3 + 4 ="})
            for (const wxFont* font : {&plain, &underlined})
            {
                PangoLayout* layout = PageText::LaidOut(text, *font);
                EXPECT_STREQ(text.utf8_str().data(), pango_layout_get_text(layout));
                EXPECT_EQ(font == &underlined, pango_layout_get_attributes(layout) != nullptr);
                const PangoFontDescription* description = pango_layout_get_font_description(layout);
                ASSERT_NE(nullptr, description);
                EXPECT_EQ(12 * PANGO_SCALE, pango_font_description_get_size(description));
            }
}

// Far more texts laid out than are kept: the first ones come back whole once the store started
// over, and the last one handed out is still good.
TEST(PageTextTest, ManyLaidOutTextsComeBackWholeAfterTheStoreStartsOver)
{
    const wxFont font = PageFont::Sans(11);
    const wxSize first = PageText::Extent("first text", font);
    for (int i = 0; i < 5000; ++i)
        EXPECT_STREQ(std::to_string(i).c_str(), pango_layout_get_text(PageText::LaidOut(wxString::Format("%d", i), font)));
    EXPECT_STREQ("first text", pango_layout_get_text(PageText::LaidOut("first text", font)));
    EXPECT_EQ(first, PageText::Extent("first text", font));
}
}
