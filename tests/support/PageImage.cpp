/*
 * Draws one page of the document into a 24-bit bitmap of full page size on white, after moving the
 * page to the origin so it lands at the top-left corner.
 */
#include "support/PageImage.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "model/Document.h"
#include "model/Page.h"

wxImage PageImage(Document& document, int number)
{
    Page* page = document.GetPage(number);
    wxBitmap bitmap(Page::kWidth, Page::kHeight, 24);
    {
        // The DC lives in its own block so it lets go of the bitmap before conversion.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        page->SetX(0);
        page->SetY(0);
        page->Draw(dc);
    }
    return bitmap.ConvertToImage();
}
