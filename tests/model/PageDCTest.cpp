// Every drawing context a page is drawn on measures a text alike (the page's own basis), and a
// zoomed context only scales what was laid out at 100%.
#include <cmath>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "model/PageDC.h"
#include "model/PageFont.h"
#include "model/PdfPageDC.h"
#include "model/TextMeasure.h"
#include "support/RecordingPdfDocument.h"

namespace
{
struct Measured
{
    const char* text;
    wxFont font;
};

std::vector<Measured> Cases()
{
    return {
        {"B) False", PageFont::Sans(12)},
        {"Which of these is the longest?", PageFont::Sans(14, wxFONTWEIGHT_BOLD)},
        {"x = -9/2", PageFont::Make(12, wxFONTFAMILY_ROMAN, wxFONTSTYLE_ITALIC)},
        {"0123456789", PageFont::Make(10, wxFONTFAMILY_MODERN)},
        {"underlined", PageFont::Make(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, true)},
        {"\xE6\x98\xA5\xE5\xA4\x8F\xE7\xA7\x8B\xE5\x86\xAC", PageFont::Sans(12)},
        {"small print", PageFont::Sans(8)},
    };
}

// The extent a wxDC gives for a text, through PageDC::On when the context draws on cairo.
wxSize ExtentOn(wxDC& target, const wxString& text, const wxFont& font)
{
    wxSize extent;
    PageDC::On(target, [&](wxDC& dc) {
        dc.SetFont(font);
        extent = dc.GetTextExtent(text);
    });
    return extent;
}

// The box of the ink of a text drawn at (20, 20) page pixels at the zoom, in page pixels.
wxRect InkAtZoom(const wxString& text, const wxFont& font, double zoom)
{
    const int side = static_cast<int>(std::ceil(400 * zoom));
    wxBitmap bitmap(side, side, 24);
    {
        wxMemoryDC memory(bitmap);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        memory.SetUserScale(zoom, zoom);
        PageDC::On(memory, [&](wxDC& dc) {
            dc.SetFont(font);
            dc.SetTextForeground(*wxBLACK);
            dc.DrawText(text, 20, 20);
        });
    }
    const wxImage image = bitmap.ConvertToImage();
    int left = side, top = side, right = -1, bottom = -1;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (image.GetRed(x, y) < 250)
            {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    return wxRect(wxPoint(static_cast<int>(std::lround(left / zoom)), static_cast<int>(std::lround(top / zoom))),
                  wxPoint(static_cast<int>(std::lround((right + 1) / zoom)),
                          static_cast<int>(std::lround((bottom + 1) / zoom))));
}
}

TEST(PageDCTest, EveryContextMeasuresATextAsTheMeasuringServiceDoes)
{
    for (const Measured& c : Cases())
    {
        const wxString text = wxString::FromUTF8(c.text);
        SCOPED_TRACE(c.text);
        const wxSize expected = TextMeasure::Extent(text, c.font);
        EXPECT_GT(expected.x, 0);
        EXPECT_GT(expected.y, 0);

        RecordingPdfDocument recording;
        PdfPageDC pdf(&recording);
        EXPECT_EQ(expected, ExtentOn(pdf, text, c.font)) << "PDF";

        for (double zoom : {0.25, 0.55, 1.0, 2.0})
        {
            SCOPED_TRACE(zoom);
            wxBitmap bitmap(50, 50, 24);
            wxMemoryDC memory(bitmap);
            memory.SetUserScale(zoom, zoom);
            EXPECT_EQ(expected, ExtentOn(memory, text, c.font)) << "page view or preview";
        }
    }
}

TEST(PageDCTest, AZoomedContextScalesTheTextLaidOutAtFullSize)
{
    // At 55% a preview once drew texts wider than their share of the page, so that "B) False"
    // ran into the next question.
    for (const Measured& c : Cases())
    {
        const wxString text = wxString::FromUTF8(c.text);
        SCOPED_TRACE(c.text);
        const wxRect full = InkAtZoom(text, c.font, 1.0);
        ASSERT_FALSE(full.IsEmpty());
        for (double zoom : {0.55, 2.0})
        {
            SCOPED_TRACE(zoom);
            const wxRect zoomed = InkAtZoom(text, c.font, zoom);
            // Within two pixels of the zoomed picture, in page pixels.
            const double slack = 2 / zoom;
            EXPECT_LE(std::abs(zoomed.GetLeft() - full.GetLeft()), slack);
            EXPECT_LE(std::abs(zoomed.GetRight() - full.GetRight()), slack);
            EXPECT_LE(std::abs(zoomed.GetTop() - full.GetTop()), slack);
            EXPECT_LE(std::abs(zoomed.GetBottom() - full.GetBottom()), slack);
        }
    }
}
