/*
 * Checks text measurement. With real metrics, widths and heights keep their expected order across
 * strings, weights and sizes. While a FixedMetrics object lives, every measure uses its fixed
 * width per character and its fixed line height whatever the font, and Context hands out its
 * recording DC. Once that object is destroyed, the real measures return.
 */
#include <gtest/gtest.h>
#include <wx/dc.h>

#include "model/FixedMetricsDC.h"
#include "model/TextMeasure.h"

TEST(TextMeasureTest, RealMeasuresKeepTheirRelations)
{
    const wxFont normal = TextMeasure::DefaultFont();
    const wxFont bold = normal.Bold();
    const wxSize h = TextMeasure::Extent("H", normal);
    const wxSize hello = TextMeasure::Extent("Hello", normal);
    EXPECT_GT(h.x, 1);
    EXPECT_GT(h.y, 1);
    // The same font gives the same line height whatever the text.
    EXPECT_EQ(h.y, hello.y);
    EXPECT_GT(hello.x, h.x);
    EXPECT_GT(TextMeasure::Width("Hello world", bold), TextMeasure::Width("Hello world", normal));
    const wxFont large(24, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    EXPECT_GT(TextMeasure::Height("Hello", large), hello.y);
    // The font is set on every call, whatever the previous caller left selected.
    EXPECT_EQ(hello, TextMeasure::Extent("Hello", normal));
    EXPECT_EQ(0, TextMeasure::Width("", normal));
}

TEST(TextMeasureTest, FixedMetricsStandInWhileAlive)
{
    const int realWidth = TextMeasure::Width("Hello", TextMeasure::DefaultFont());
    {
        TextMeasure::FixedMetrics fixed(7, 13);
        // Five characters at width 7 give 35; the height is the fixed 13 for any text.
        EXPECT_EQ(wxSize(35, 13), TextMeasure::Extent("Hello", TextMeasure::DefaultFont()));
        const wxFont large(30, wxFONTFAMILY_ROMAN, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD);
        EXPECT_EQ(wxSize(35, 13), TextMeasure::Extent("Hello", large));
        wxDC& dc = TextMeasure::Context(large);
        EXPECT_EQ(&fixed.GetDC(), &dc);
        EXPECT_EQ(large, dc.GetFont());
        dc.DrawText("drawn", 3, 4);
        ASSERT_EQ(1u, fixed.GetDC().GetDrawnTexts().size());
        EXPECT_EQ("drawn", fixed.GetDC().GetDrawnTexts()[0].text);
    }
    // Leaving the block destroys the fixed metrics, so measuring falls back to the real values.
    EXPECT_EQ(realWidth, TextMeasure::Width("Hello", TextMeasure::DefaultFont()));
}

TEST(TextMeasureTest, InvalidFontMeasuresInTheDefault)
{
    EXPECT_EQ(TextMeasure::Extent("Hello", TextMeasure::DefaultFont()),
              TextMeasure::Extent("Hello", wxFont()));
}
