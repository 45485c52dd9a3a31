#pragma once

#include <wx/dc.h>

class PdfDocument;

// A drawing context that draws worksheet pages, in page pixels, onto the current page of a PDF
// document, in points. The caller adds the pages.
class PdfPageDC : public wxDC
{
public:
    explicit PdfPageDC(PdfDocument* document);

private:
    wxDECLARE_CLASS(PdfPageDC);
};
