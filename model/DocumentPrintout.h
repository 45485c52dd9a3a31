#pragma once

#include <wx/prntbase.h>

class Document;

// Prints one document, each worksheet page fitted to the paper and centred on it.
class DocumentPrintout : public wxPrintout
{
public:
    // The page count is read now, once: a page the document gains later is not printed.
    DocumentPrintout(Document* document, const wxString& title);

    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;

    // Scales the printout's drawing context so that a worksheet page fills as much of the paper
    // as it can without distortion, and centres it there.
    static void PlacePageOnPaper(wxPrintout& printout);

private:
    int pageCount;
    Document* document;

    wxDECLARE_CLASS(DocumentPrintout);
};
