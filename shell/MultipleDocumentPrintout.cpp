#include "shell/MultipleDocumentPrintout.h"

#include "model/Document.h"
#include "shell/DocumentPrintout.h"

wxIMPLEMENT_CLASS(MultipleDocumentPrintout, ProgressPrintout);

MultipleDocumentPrintout::MultipleDocumentPrintout(std::vector<Document*>& documents, const wxString& title)
    : ProgressPrintout(title), documentCount(static_cast<int>(documents.size())), documents(documents)
{
    for (Document* document : documents)
    {
        const int pages = document ? document->GetNumPages() : 0;
        pagesPerDocument.push_back(pages);
        totalPages += pages;
    }
}

bool MultipleDocumentPrintout::HasPage(int page)
{
    return page >= 1 && page <= totalPages;
}

bool MultipleDocumentPrintout::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    if (!dc)
        return true;
    PageStarts(totalPages);
    DocumentPrintout::PlacePageOnPaper(*this);
    // The framework's page runs through every page of every document in turn, so each document
    // prints all its own pages however long the others are; a page past the end prints blank.
    int first = 1;
    for (int i = 0; i < documentCount; ++i)
    {
        const int pages = pagesPerDocument[i];
        if (page >= first && page < first + pages)
        {
            Document* document = documents[i];
            // The documents share their items, and a layout writes positions and numbers into
            // them: lay a document out again whenever another one was laid out since.
            if (document != laidOut && documentCount > 1)
            {
                document->SetLayout();
                laidOut = document;
            }
            document->PrintPage(*dc, page - first + 1);
            break;
        }
        first += pages;
    }
    PageDone(totalPages);
    return true;
}

void MultipleDocumentPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    *minPage = 1;
    *maxPage = totalPages;
    *pageFrom = 1;
    *pageTo = totalPages;
}
