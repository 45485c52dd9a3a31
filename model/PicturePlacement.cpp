#include "model/PicturePlacement.h"

#include <algorithm>

#include "model/DocumentBase.h"
#include "model/Page.h"
#include "model/QuestionCell.h"

namespace
{
// The picture keeps this far from the item above it.
constexpr int kGapAbove = 10;
// Its bottom stays above the page number, which stands in the bottom margin.
constexpr int kLowestBottom = Page::kHeight - 2 * Page::kMargin;
}

namespace PicturePlacement
{
Spot Find(const DocumentBase& document, int pageInView, const wxSize& size)
{
    const int pages = document.GetNumPages();
    const int page = std::clamp(pageInView, 1, std::max(pages, 1));
    int top = Page::kMargin;
    if (const Page* shown = document.GetPage(page))
        for (int c = 1; c <= shown->GetNumCells(); ++c)
        {
            const QuestionCell* cell = shown->GetCell(c);
            top = std::max(top, cell->GetY() + cell->GetHeight() + kGapAbove);
        }
    if (top + size.y <= kLowestBottom)
        return {page, wxPoint(Page::kMargin, top)};
    // A page of its own: pictures keep the page they are put on, so it stays.
    return {std::min(pages + 1, DocumentBase::kMaxPicturePage), wxPoint(Page::kMargin, Page::kMargin)};
}
}
