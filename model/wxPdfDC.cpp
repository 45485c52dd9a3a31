/*
 * A wxDC whose drawing is done by a wxPdfDCImpl over the document.
 */
#include "model/wxPdfDC.h"

#include "model/wxPdfDCImpl.h"

wxIMPLEMENT_CLASS(wxPdfDC, wxDC);

wxPdfDC::wxPdfDC(PdfDocument* document) : wxDC(new wxPdfDCImpl(this, document))
{
}
