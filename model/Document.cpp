#include "model/Document.h"

wxIMPLEMENT_DYNAMIC_CLASS(Document, DocumentBase);

Document::Document() = default;

Document::Document(wxString const& docName, int docVersion) : DocumentBase(docName, docVersion)
{
}
