#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstdlib>
#include <string>

#include "kinds/algebra/Expression.h"
#include "model/PageDC.h"
#include "model/PageFont.h"
#include "model/FixedMetricsDC.h"
#include "support/DrawingCheck.h"

namespace
{
const char* const kTyped[] = {
    "2x + 3 = 7",
    "3(x - 2) = 12",
    "(2x+1)(x-1)=0",
    "x - -3 = 2",
    "-5x = 2*3",
    "1/2x + 3/4 = 5/6",
    "y = (2/3)x + 1",
    "x + 1/2 = 3/(x+1)",
    "(x+1)/(x-1) = 2/3",
    "x^2 + 2x - 1 = (x+1)^2",
    "(1/2)^2 = x^(2+y)",
    "((a+b)*c)^2 = 2*-(x-1)",
    "1/(1/(1/x)) = x/2/3",
    "2*(x+1)^2 - 5 = 3(x-2)/7",
    // Typed texts whose drawing once lost their meaning.
    "3 - (x+1) = 5",
    "x - (2x - 3) = 5",
    "10 = 4 - (2x + 6)",
    "(-x)^2 = 4",
    "-(x+1) = 5",
    "x=-(2+x)",
    "y = -(x-3)^2 + 4",
    "--x = 4",
    "x^1y",
    "2*-(x+1)",
    "2 * -3 = x/2/3",
};

// The letters and digits of a text in their order: what typesetting keeps of what was typed
// (signs become lines and dots, parentheses curves, divisions bars).
std::string LettersAndDigits(const wxString& text)
{
    std::string kept;
    for (wxUniChar c : text)
        if (wxIsalnum(c))
            kept += static_cast<char>(c.GetValue());
    return kept;
}
}

// Each equation is typeset with every letter and digit typed, in the typed order, and on a real
// drawing its ink spans the width the tree reports.
TEST(ExpressionLookTest, EquationsAreTypeset)
{
    const int count = sizeof(kTyped) / sizeof(kTyped[0]);
    for (int row = 0; row < count; ++row)
    {
        SCOPED_TRACE(kTyped[row]);
        const wxString text = Expression::CheckSyntax(kTyped[row]);
        ASSERT_FALSE(text.empty());
        Expression tree(text);

        FixedMetricsDC recording(10, 16);
        recording.SetFont(PageFont::Sans(12));
        tree.Draw(recording, 1.0, 0, 0);
        std::string drawn;
        for (const auto& piece : recording.GetDrawnTexts())
            drawn += LettersAndDigits(piece.text);
        EXPECT_EQ(LettersAndDigits(kTyped[row]), drawn);

        const int left = 20, top = 20;
        wxBitmap bitmap(700, 200, 24);
        wxSize size;
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            // Drawn as every output draws a page.
            PageDC::On(dc, [&](wxDC& page) {
                page.SetTextForeground(*wxBLACK);
                page.SetPen(*wxBLACK_PEN);
                page.SetFont(PageFont::Sans(12));
                size = tree.Draw(page, 1.0, left, top);
                EXPECT_EQ(size, tree.GetSize(page));
            });
        }
        const wxRect ink = DrawingCheck::InkBox(bitmap.ConvertToImage());
        ASSERT_FALSE(ink.IsEmpty());
        // The ink spans the width the tree reports, which a worksheet lines its items up by (a few
        // pixels of slack for antialiased edges and strokes), and stands where it was drawn.
        EXPECT_LE(std::abs(ink.x - left), 3) << ink.x;
        EXPECT_LE(std::abs(ink.GetRight() - (left + size.x - 1)), 3) << ink.GetRight() << " " << size.x;
        EXPECT_TRUE(ink.Intersects(wxRect(left, top, size.x, size.y)));
    }
}
