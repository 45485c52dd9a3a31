#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "kinds/algebra/Expression.h"
#include "model/PageFont.h"
#include "support/TestSupport.h"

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
};

bool AnyInk(const wxImage& image, int top, int bottom)
{
    for (int y = std::max(top, 0); y < std::min(bottom, image.GetHeight()); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) < 128)
                return true;
    return false;
}
}

// Each equation is typeset in its own row of the picture (look/expressions.png); the row is as
// high as the size the tree reports, and something is drawn in it.
TEST(ExpressionLookTest, EquationsAreTypeset)
{
    const int rowHeight = 90;
    const int count = sizeof(kTyped) / sizeof(kTyped[0]);
    wxBitmap bitmap(700, rowHeight * count, 24);
    std::vector<wxSize> sizes;
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetTextForeground(*wxBLACK);
        dc.SetPen(*wxBLACK_PEN);
        for (int row = 0; row < count; ++row)
        {
            const wxString text = Expression::CheckSyntax(kTyped[row]);
            ASSERT_FALSE(text.empty()) << kTyped[row];
            dc.SetFont(PageFont::Sans(12));
            dc.DrawText(kTyped[row], 10, row * rowHeight + 30);
            dc.SetPen(wxPen(wxColour(200, 200, 255)));
            dc.DrawLine(0, row * rowHeight, 700, row * rowHeight);
            dc.SetPen(*wxBLACK_PEN);

            Expression tree(text);
            dc.SetFont(PageFont::Sans(12));
            const wxSize size = tree.Draw(dc, 1.0, 260, row * rowHeight + 30);
            sizes.push_back(size);
            EXPECT_EQ(size, tree.GetSize(dc)) << kTyped[row];
        }
    }
    const wxImage image = bitmap.ConvertToImage();
    image.SaveFile(TestSupport::LookDir() + "/expressions.png", wxBITMAP_TYPE_PNG);
    for (int row = 0; row < count; ++row)
    {
        EXPECT_GT(sizes[row].x, 0) << kTyped[row];
        EXPECT_GT(sizes[row].y, 0) << kTyped[row];
        EXPECT_TRUE(AnyInk(image.GetSubImage(wxRect(260, 0, 440, image.GetHeight())), row * rowHeight + 1,
                           (row + 1) * rowHeight))
            << kTyped[row];
    }
}
