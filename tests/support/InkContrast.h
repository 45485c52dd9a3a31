#pragma once

// How readable a text is as the screen shows it: the contrast ratio of the text's colour to
// what it is drawn on, as the Web Content Accessibility Guidelines define it (1 to 21; 4.5 is the
// least they allow for ordinary text).
#include <wx/colour.h>

class wxImage;

namespace InkContrast
{
// The contrast ratio of two colours.
double Ratio(const wxColour& a, const wxColour& b);

struct Measure
{
    // The colour most of the area shows: what the text is drawn on.
    wxColour background;
    // The pixel that stands out most from it: the full colour of the text's strokes (their
    // smoothed edges lie between the two).
    wxColour ink;
    double ratio = 1.0;
};
// Measures a picture of a text's area.
Measure Of(const wxImage& area);
}
