#pragma once

#include "shell/ProgressPrintout.h"

class Document;

// Prints one document, each worksheet page fitted to the paper and centred on it.
class DocumentPrintout : public ProgressPrintout
{
public:
    // The page count is read now, once: a page the document gains later is not printed.
    DocumentPrintout(Document* document, const wxString& title);

    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;

    // Scales the printout's drawing context so that a worksheet page fills as much of the paper
    // as it can without distortion, and centres it there.
    // Where the printer writes a PDF file (printing to a file, a PDF queue), the file's title is
    // the printout's title.
    static void PlacePageOnPaper(wxPrintout& printout);

    // The one set-up of the paper for every print path: US Letter, portrait, whatever the
    // locale's default paper; the pages are laid out for Letter.
    static void SetUpPaper(wxPrintData& paper);

private:
    int pageCount;
    Document* document;

    wxDECLARE_CLASS(DocumentPrintout);
};
