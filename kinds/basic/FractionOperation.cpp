#include "kinds/basic/FractionOperation.h"

#include <algorithm>
#include <cstdint>
#include <wx/dc.h>

int FractionOperation::DrawFraction(wxDC& dc, int top, int bottom, int x, int y,
                                    bool wholeIfDivisible)
{
    const wxString topText = wxString::Format("%d", top);
    const wxString bottomText = wxString::Format("%d", bottom);
    const int topWidth = dc.GetTextExtent(topText).x;
    const int bottomWidth = dc.GetTextExtent(bottomText).x;
    const int width = std::max(topWidth, bottomWidth);
    const int shiftTop = std::max(bottomWidth - topWidth, 0);
    const int shiftBottom = std::max(topWidth - bottomWidth, 0);

    if (top == 0 || bottom == 0)
        return width + 5;

    // 64 bits: the smallest int divided by -1 has no 32-bit quotient.
    const std::int64_t top64 = top;
    const std::int64_t bottom64 = bottom;
    if (wholeIfDivisible && top64 % bottom64 == 0)
    {
        dc.DrawText(wxString::Format("%lld", static_cast<long long>(top64 / bottom64)), x, y + 10);
        return width + 5;
    }

    // Two negative parts make a positive fraction, drawn without the minus sign.
    if ((top < 0) != (bottom < 0))
    {
        dc.DrawLine(x, y + 20, x + 8, y + 20);
        x += 18;
    }
    const long long shownTop = top64 < 0 ? -top64 : top64;
    const long long shownBottom = bottom64 < 0 ? -bottom64 : bottom64;
    dc.DrawText(wxString::Format("%lld", shownTop), x + shiftTop / 2, y);
    dc.DrawLine(x - 5, y + 20, x + width + 5, y + 20);
    dc.DrawText(wxString::Format("%lld", shownBottom), x + shiftBottom / 2, y + 22);
    return width + 5;
}
