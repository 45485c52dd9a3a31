#pragma once

#include <vector>

#include "shell/ProgressPrintout.h"

class Document;

// Prints several documents one after another as one job (the versions of a worksheet, say):
// all pages of the first, then all pages of the second, and so on, each fitted to the paper.
class MultipleDocumentPrintout : public ProgressPrintout
{
public:
    // The documents in printing order; their page counts are read now, once.
    MultipleDocumentPrintout(std::vector<Document*>& documents, const wxString& title);

    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;

    // All pages of all documents.
    int GetTotalPages() const { return totalPages; }

private:
    int documentCount;
    // The page counts of the documents, in order.
    std::vector<int> pagesPerDocument;
    int totalPages = 0;
    std::vector<Document*> documents;
    // The document the printout laid out last.
    Document* laidOut = nullptr;

    wxDECLARE_CLASS(MultipleDocumentPrintout);
};
