#pragma once

#include "model/DocumentBase.h"

// The worksheet: the document container with its page layout, its window title and the
// operations on whole worksheets.
class Document : public DocumentBase
{
public:
    Document();
    Document(wxString const& name, int version);

    wxDECLARE_DYNAMIC_CLASS(Document);
};
