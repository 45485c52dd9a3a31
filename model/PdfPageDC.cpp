/*
 * A wxDC whose drawing all goes through a PdfPageDCImpl on the document.
 */
#include "model/PdfPageDC.h"

#include "model/PdfPageDCImpl.h"

wxIMPLEMENT_CLASS(PdfPageDC, wxDC);

PdfPageDC::PdfPageDC(PdfDocument* document) : wxDC(new PdfPageDCImpl(this, document))
{
}
