/*
 * Turns page numbers into canvas positions and back. Pages are stacked at a fixed stride below a
 * top margin, so each position is linear in the page number, and the visible-band queries invert
 * that arithmetic before checking page by page.
 */
#include "shell/PageViewGeometry.h"

#include <algorithm>

#include "model/Page.h"

int PageViewGeometry::CanvasHeight(int numPages)
{
    return numPages * kPageStride + kBottomMargin;
}

int PageViewGeometry::PageTop(int i)
{
    return kTopMargin + kPageStride * (i - 1);
}

// Centres only when the width leaves more than kNarrowLeft on both sides, so the left edge is
// never closer than 5 pixels.
int PageViewGeometry::PageLeft(int clientWidth)
{
    if (clientWidth > Page::kWidth + 2 * kNarrowLeft)
        return (clientWidth - Page::kWidth) / 2;
    return kNarrowLeft;
}

PageViewGeometry::PageRange PageViewGeometry::VisiblePages(int numPages, int top, int height)
{
    const int bottom = top + height;
    const int drawnHeight = Page::kHeight + kShadowOffset;
    // The first page whose drawing reaches below the top edge, and the last one starting above
    // the bottom edge.
    int first = 1;
    // Jumps near the band instead of walking from page 1. The estimate is the last page ending at
    // or above top, capped at numPages + 1, and the loop steps past it.
    if (top > kTopMargin + drawnHeight)
        first = std::min((top - kTopMargin - drawnHeight) / kPageStride + 1, numPages + 1);
    while (first <= numPages && PageTop(first) + drawnHeight <= top)
        ++first;
    int last = first - 1;
    while (last < numPages && PageTop(last + 1) < bottom)
        ++last;
    return {first, last};
}

int PageViewGeometry::MostShownPage(int numPages, int top, int height)
{
    const PageRange visible = VisiblePages(numPages, top, height);
    int best = 1;
    int shown = -1;
    for (int i = visible.first; i <= visible.last; ++i)
    {
        const int pageTop = PageTop(i);
        const int part = std::min(pageTop + Page::kHeight, top + height) - std::max(pageTop, top);
        if (part > shown)
        {
            shown = part;
            best = i;
        }
    }
    return best;
}
