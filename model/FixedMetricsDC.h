#pragma once

#include <vector>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/brush.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

// A drawing context with fixed text metrics that draws nothing but remembers the texts, lines,
// ellipses and splines drawn on it, and keeps the bounding box of all it draws. Every text
// measures charWidth per character and lineHeight high, whatever the font, so wrapping and
// layout can be checked without depending on the installed fonts. Tests get one
// through TextMeasure::FixedMetrics, which makes every measurement of the program use it.
class FixedMetricsDC : public wxDC
{
public:
    struct DrawnText
    {
        wxString text;
        int x;
        int y;
        wxFont font;   // the context's font when the text was drawn
        wxColour colour;   // and its text colour
    };

    struct DrawnShape
    {
        enum Kind
        {
            LINE,      // points: the two ends
            ELLIPSE,   // points: the top-left corner of the bounding box and its size
            SPLINE     // points: the control points
        } kind;
        std::vector<wxPoint> points;
        wxBrush brush;   // the context's brush when the shape was drawn
        wxFont font;     // and its font (a fraction bar in an exponent is drawn in its font)
    };

    FixedMetricsDC(int charWidth, int lineHeight);

    const std::vector<DrawnText>& GetDrawnTexts() const;
    const std::vector<DrawnShape>& GetDrawnShapes() const;
    // Forgets the texts and the shapes drawn so far.
    void ClearDrawnTexts();
};
