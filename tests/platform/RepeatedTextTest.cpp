// Texts stamped at many places look exactly as if each were drawn with DrawText.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/image.h>

#include "model/FixedMetricsDC.h"
#include "model/TextMeasure.h"
#include "platform/RepeatedText.h"

namespace
{
// A text and the point given to both Add and DrawText, so the two ways draw at the same places.
struct Placed
{
    wxString text;
    wxPoint at;
};

// Letters of a grid, some repeated, one wide character and one text of several letters.
std::vector<Placed> Texts()
{
    std::vector<Placed> texts;
    // Forty texts cycle through the seven entries, so each one repeats five or six times. They sit
    // on an eight-column grid 25 apart; k = 9 puts "W" at (29, 29). At scale 1.6 the last column
    // starts at 286 pixels, past the 260-pixel bitmap, so both images lose the same part.
    const wxString letters[] = {"A", "W", "i", "Q", wxString(wxUniChar(0xC9)), "g", "AW"};
    for (int k = 0; k < 40; ++k)
        texts.push_back({letters[k % 7], wxPoint(4 + 25 * (k % 8), 4 + 25 * (k / 8))});
    return texts;
}

wxImage Drawn(bool stamped, double scale, int points, const wxColour& colour)
{
    // Both calls set up the DC identically, so the drawing path is the only difference between the
    // two images.
    wxBitmap bitmap(260, 160, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetUserScale(scale, scale);
        dc.SetFont(wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
        dc.SetTextForeground(colour);
        // If this failed, Draw would give each text in turn, as OtherContextsGetEachTextInTurn
        // shows, and the comparison would prove nothing about stamping.
        EXPECT_TRUE(RepeatedText::Stamps(dc)) << "a memory bitmap is stamped on";
        if (stamped)
        {
            RepeatedText repeated;
            for (const Placed& p : Texts())
                repeated.Add(p.text, p.at.x, p.at.y);
            repeated.Draw(dc);
        }
        else
        {
            for (const Placed& p : Texts())
                dc.DrawText(p.text, p.at);
        }
    }
    // The DC has gone out of scope by here, which releases the bitmap before it is read.
    return bitmap.ConvertToImage();
}
}

TEST(RepeatedTextTest, StampedTextsAreTheSamePixelsAsTextsDrawnOneByOne)
{
    struct Case
    {
        double scale;
        int points;
        wxColour colour;
    };
    const Case cases[] = {{1.0, 12, *wxBLACK}, {0.75, 9, wxColour(200, 30, 40)}, {1.6, 19, *wxBLUE}};
    for (const Case& c : cases)
    {
        const wxImage stamped = Drawn(true, c.scale, c.points, c.colour);
        const wxImage plain = Drawn(false, c.scale, c.points, c.colour);
        // RGB data holds three bytes a pixel: 260 × 160 × 3 = 124800.
        const size_t bytes = static_cast<size_t>(plain.GetWidth()) * plain.GetHeight() * 3;
        int ink = 0;
        for (size_t i = 0; i < bytes; ++i)
            ink += plain.GetData()[i] != 255;
        // Two blank images would compare equal, so at least 1000 non-white bytes are required
        // first.
        EXPECT_GT(ink, 1000) << "something was drawn at scale " << c.scale;
        EXPECT_EQ(0, std::memcmp(stamped.GetData(), plain.GetData(), bytes)) << "scale " << c.scale;
    }
}

TEST(RepeatedTextTest, OtherContextsGetEachTextInTurn)
{
    TextMeasure::FixedMetrics fixed(10, 16);
    FixedMetricsDC& dc = fixed.GetDC();
    EXPECT_FALSE(RepeatedText::Stamps(dc));
    RepeatedText repeated;
    for (const Placed& p : Texts())
        repeated.Add(p.text, p.at.x, p.at.y);
    repeated.Draw(dc);
    const auto& drawn = dc.GetDrawnTexts();
    // Each Add becomes exactly one DrawText, in the order it was added.
    ASSERT_EQ(Texts().size(), drawn.size());
    for (size_t i = 0; i < drawn.size(); ++i)
    {
        EXPECT_EQ(Texts()[i].text, drawn[i].text);
        EXPECT_EQ(Texts()[i].at, wxPoint(drawn[i].x, drawn[i].y));
    }
}
