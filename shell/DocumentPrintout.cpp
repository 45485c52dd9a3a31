/*
 * Prints a Document through the progress printout, with the page count taken once at construction.
 * Each page is placed on the paper before the document draws it. The static helpers serve every
 * print path: one sets Letter portrait, the other scales and centres a page and titles a PDF
 * target through cairo.
 */
#include "shell/DocumentPrintout.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <wx/cmndata.h>
#include <wx/graphics.h>

#include "model/Document.h"
#include "model/Page.h"

wxIMPLEMENT_CLASS(DocumentPrintout, ProgressPrintout);

DocumentPrintout::DocumentPrintout(Document* document, const wxString& title)
    : ProgressPrintout(title), pageCount(document ? document->GetNumPages() : 0), document(document)
{
}

namespace
{
void TitleThePdf(wxPrintout& printout)
{
    wxDC* dc = printout.GetDC();
    if (!dc || printout.GetTitle().empty())
        return;
    // A DC that draws through a graphics context gives its cairo context there; otherwise the DC's
    // own handle is taken as one.
    cairo_t* cr = nullptr;
    if (wxGraphicsContext* graphics = dc->GetGraphicsContext())
        cr = static_cast<cairo_t*>(graphics->GetNativeContext());
    else
        cr = static_cast<cairo_t*>(dc->GetHandle());
    if (!cr)
        return;
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_PDF)
        cairo_pdf_surface_set_metadata(target, CAIRO_PDF_METADATA_TITLE, printout.GetTitle().utf8_str());
}
}

void DocumentPrintout::PlacePageOnPaper(wxPrintout& printout)
{
    printout.FitThisSizeToPaper(wxSize(Page::kWidth, Page::kHeight));
    const wxRect paper = printout.GetLogicalPaperRect();
    // If the logical paper is 100 units wider than the page, the origin moves 50 right, so both
    // margins are equal.
    printout.OffsetLogicalOrigin((paper.width - Page::kWidth) / 2, (paper.height - Page::kHeight) / 2);
    TitleThePdf(printout);
}

void DocumentPrintout::SetUpPaper(wxPrintData& paper)
{
    paper.SetPaperId(wxPAPER_LETTER);
    paper.SetOrientation(wxPORTRAIT);
}

bool DocumentPrintout::HasPage(int page)
{
    return page >= 1 && page <= pageCount;
}

bool DocumentPrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    // Without a DC or document nothing is drawn, but true keeps the print run going.
    if (!dc || !document)
        return true;
    PageStarts(pageCount);
    PlacePageOnPaper(*this);
    document->PrintPage(*dc, page);
    PageDone(pageCount);
    return true;
}

// The whole range is offered and preselected; with no pages the maximum is 0.
void DocumentPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    *minPage = 1;
    *maxPage = pageCount;
    *pageFrom = 1;
    *pageTo = pageCount;
}
