/*
 * Prints a Document through wxPrintout: the page count fixed at construction bounds the pages
 * offered, and each printed page is scaled, centred, then drawn by the document.
 */
#include "model/DocumentPrintout.h"

#include "model/Document.h"
#include "model/Page.h"

wxIMPLEMENT_CLASS(DocumentPrintout, wxPrintout);

DocumentPrintout::DocumentPrintout(Document* document, const wxString& title)
    : wxPrintout(title), pageCount(document ? document->GetNumPages() : 0), document(document)
{
}

void DocumentPrintout::PlacePageOnPaper(wxPrintout& printout)
{
    printout.FitThisSizeToPaper(wxSize(Page::kWidth, Page::kHeight));
    const wxRect paper = printout.GetLogicalPaperRect();
    // Half the spare paper goes on each side, so a page 100 units narrower than the paper moves 50
    // to the right.
    printout.OffsetLogicalOrigin((paper.width - Page::kWidth) / 2, (paper.height - Page::kHeight) / 2);
}

bool DocumentPrintout::HasPage(int page)
{
    return page >= 1 && page <= pageCount;
}

bool DocumentPrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    // Returning true with nothing drawn lets the job go on rather than cancel it.
    if (!dc || !document)
        return true;
    PlacePageOnPaper(*this);
    document->PrintPage(*dc, page);
    return true;
}

void DocumentPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    *minPage = 1;
    *maxPage = pageCount;
    *pageFrom = 1;
    *pageTo = pageCount;
}
