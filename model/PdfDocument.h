#pragma once

#include <wx/string.h>

class wxColour;
class wxImage;

// A PDF document being drawn, page after page. It keeps the current draw, fill and text colours,
// line width and font across calls and pages: drawing uses whatever was set last, on any page.
// Lengths are in points; coordinates are points from the top-left corner of the current page,
// y growing downward. Angles are in degrees, counter-clockwise from three o'clock.
class PdfDocument
{
public:
    // What a shape does with its outline and its inside.
    enum Style
    {
        kDraw = 1,
        kFill = 2,
        kFillDraw = 3
    };

    virtual ~PdfDocument() = default;

    // Starts a new page; drawing goes there from now on.
    virtual void AddPage() = 0;
    virtual int GetPageCount() const = 0;

    virtual void SetDrawColor(const wxColour& colour) = 0;
    virtual void SetFillColor(const wxColour& colour) = 0;
    virtual void SetTextColor(const wxColour& colour) = 0;
    virtual void SetLineWidth(double width) = 0;
    // family: the page face "Times", "Courier" or "Arial", drawn in Liberation Serif, Liberation
    // Mono and Liberation Sans; style: any of the letters B, I and U (bold, italic, underlined),
    // or empty.
    virtual void SetFont(const wxString& family, const wxString& style, double size) = 0;
    virtual double GetFontSize() const = 0;
    // The width of the text in the current font.
    virtual double GetStringWidth(const wxString& text) = 0;
    // The width of the text in the font given, leaving the current font as it is.
    virtual double GetStringWidth(const wxString& text, const wxString& family, const wxString& style,
                                  double size) = 0;

    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    virtual void Rect(double x, double y, double w, double h, Style style) = 0;
    // The ellipse around (x0, y0) with radii rx and ry, from angle start to angle end, drawn
    // as `segments` curves; the whole ellipse from 0 to 360.
    virtual void Ellipse(double x0, double y0, double rx, double ry, double start, double end, Style style,
                         int segments) = 0;
    // The pie slice of the ellipse around (xc, yc) with radii rx and ry from angle start
    // counter-clockwise to angle end.
    virtual void Sector(double xc, double yc, double rx, double ry, double start, double end, Style style) = 0;
    // A cubic Bezier curve from (x0, y0) to (x3, y3) with control points (x1, y1) and (x2, y2).
    virtual void Curve(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
                       Style style) = 0;
    // The picture scaled into the box at (x, y) of w by h. Each picture is embedded with its own
    // pixels: the name only labels it.
    virtual void Image(const wxString& name, const wxImage& image, double x, double y, double w, double h) = 0;
    // The text with its baseline starting at (x, y), in the current font and text colour.
    virtual void Text(double x, double y, const wxString& text) = 0;

    // Restricts drawing to the rectangle (within any clip already set) until UnsetClipping;
    // outline also strokes it.
    virtual void ClippingRect(double x, double y, double w, double h, bool outline) = 0;
    // Ends the clip set last; nothing without one.
    virtual void UnsetClipping() = 0;

    // False once the library failed while drawing: the document is then incomplete.
    virtual bool IsOk() const = 0;
    // The reason of the first failure.
    virtual wxString GetError() const = 0;
};
