/*
 * Renders each page of a document, numbered from 1, into a white 24-bit bitmap of page size and
 * returns the images in page order.
 */
#include "support/WorksheetPages.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "model/Document.h"
#include "model/Page.h"

namespace TestSupport
{
std::vector<wxImage> DrawPages(Document& document)
{
    std::vector<wxImage> pages;
    for (int number = 1; number <= document.GetNumPages(); ++number)
    {
        Page* page = document.GetPage(number);
        wxBitmap bitmap(Page::kWidth, Page::kHeight, 24);
        {
            // The DC has its own scope so it lets go of the bitmap before ConvertToImage reads it.
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            // Puts the page's origin at the bitmap's top-left corner.
            page->SetX(0);
            page->SetY(0);
            page->Draw(dc);
        }
        pages.push_back(bitmap.ConvertToImage());
    }
    return pages;
}
}
