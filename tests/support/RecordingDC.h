#pragma once

#include <vector>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

// A drawing context that measures texts with the real fonts (on the page's own basis, as the
// program measures) and remembers the box of everything drawn on it: a text by its extent in the
// font it was drawn in, a line, shape or picture by the points it covers. Nothing is painted.
class RecordingDC : public wxDC
{
public:
    struct Mark
    {
        enum Kind
        {
            TEXT,
            LINE,
            SHAPE,
            PICTURE
        } kind;
        wxRect box;       // x, y, width and height, in the coordinates the drawing used
        wxString text;    // the text drawn (TEXT only)
        wxColour colour;  // the text colour or the pen's colour
    };

    RecordingDC();

    const std::vector<Mark>& GetMarks() const;
    void ClearMarks();

    // What of the marks does not lie inside the box (edges included), one line each, or "".
    static wxString Outside(const std::vector<Mark>& marks, const wxRect& box);
};
