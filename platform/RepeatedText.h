#pragma once

#include <utility>
#include <vector>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;

// Draws many short texts on a drawing context exactly as DrawText draws them, in the context's
// font and text colour, each with its top-left corner at its own point: the letters of a grid.
// On the screen and in memory bitmaps, where the toolkit lays every text out anew (as long as
// the drawing itself), each distinct text is laid out once and stamped at all its points; on any
// other context the texts go through DrawText one by one, in the order they were added.
class RepeatedText
{
public:
    void Add(const wxString& text, int x, int y) { texts.emplace_back(text, wxPoint(x, y)); }
    void Draw(wxDC& dc) const;

    // Whether Draw stamps on this context rather than drawing text by text.
    static bool Stamps(wxDC& dc);

private:
    std::vector<std::pair<wxString, wxPoint>> texts;
};
