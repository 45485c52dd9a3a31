#pragma once

#include <wx/font.h>
#include <wx/string.h>

// The one choice of typeface for each font family. Every font the program makes comes from here,
// so the measuring service, the page view, the printout and the PDF all measure a text with the
// same face and break it at the same words. The faces are the ones with the metrics of the fonts
// worksheets were laid out in on Windows: sans-serif (and any family without a face of its own)
// is "Liberation Sans", serif "Liberation Serif", fixed-width "Liberation Mono".
namespace PageFont
{
// The face drawn for a family.
wxString FaceName(wxFontFamily family);
// A font of the family in its face.
wxFont Make(int points, wxFontFamily family = wxFONTFAMILY_SWISS, wxFontStyle style = wxFONTSTYLE_NORMAL,
            wxFontWeight weight = wxFONTWEIGHT_NORMAL, bool underlined = false);
// A sans-serif font of that size and weight: the font of most texts on a page.
inline wxFont Sans(int points, wxFontWeight weight = wxFONTWEIGHT_NORMAL)
{
    return Make(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, weight);
}
// The same size, style, weight and underline in the face chosen for the font's family; a font
// read from a file is kept as read and drawn through this. An invalid font gives the default
// 12-point sans-serif.
wxFont InFace(const wxFont& font);
}
