#pragma once

#include <vector>

#include <wx/gdicmn.h>
#include <wx/image.h>

class Document;
class wxWindow;

// The pages of the print preview the program opens for a document, at the zoom, as the preview's
// canvas paints them on a grey ground; each with where the page lies on it, fitted to the paper
// and centred as the printout places it. Empty when no preview opened.
namespace PreviewPages
{
struct Shown
{
    wxImage image;
    wxPoint origin;     // the page's corner, in picture pixels
    double scale = 1.0; // picture pixels per page pixel
};

std::vector<Shown> Of(wxWindow* parent, Document& document, int zoom);
}
