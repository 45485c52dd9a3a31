#pragma once

#include <wx/gdicmn.h>

class DocumentBase;

// Where a newly inserted picture goes so that it covers nothing: inside the page's margins,
// below the lowest item of the page the user is looking at, or, when it does not fit there, at
// the top of a page of its own after the last one.
namespace PicturePlacement
{
struct Spot
{
    int page;
    wxPoint position; // the item's top left corner on its page
};

// size: the picture item's size. The document must be laid out.
Spot Find(const DocumentBase& document, int pageInView, const wxSize& size);
}
