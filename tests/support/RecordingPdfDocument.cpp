/*
 * Records each PdfDocument call as a Call that holds its name, its numbers, any text and an image.
 * Tests then read the calls in order through calls, Named or Names. Text width is
 * widthPerCharacter times the character count at any font, and SetFont keeps the size that
 * GetFontSize reports. Setting failed makes IsOk false.
 */
#include "support/RecordingPdfDocument.h"

#include <wx/colour.h>

namespace
{
// The channels as 0–255 values converted to double.
std::vector<double> Rgb(const wxColour& colour)
{
    return {double(colour.Red()), double(colour.Green()), double(colour.Blue())};
}
}

void RecordingPdfDocument::Record(const std::string& name, std::vector<double> numbers, const wxString& text)
{
    // Text is stored as UTF-8, and the picture starts empty; only Image fills it in.
    calls.push_back({name, std::move(numbers), text.ToStdString(wxConvUTF8), wxImage()});
}

// Copies of the matching calls; the calls list itself is left untouched.
std::vector<RecordingPdfDocument::Call> RecordingPdfDocument::Named(const std::string& name) const
{
    std::vector<Call> found;
    for (const Call& call : calls)
        if (call.name == name)
            found.push_back(call);
    return found;
}

std::vector<std::string> RecordingPdfDocument::Names() const
{
    std::vector<std::string> names;
    for (const Call& call : calls)
        names.push_back(call.name);
    return names;
}

void RecordingPdfDocument::AddPage()
{
    // Counts the page as well as recording it, because GetPageCount reads the count.
    ++pages;
    Record("AddPage", {});
}

void RecordingPdfDocument::SetDrawColor(const wxColour& colour)
{
    Record("SetDrawColor", Rgb(colour));
}

void RecordingPdfDocument::SetFillColor(const wxColour& colour)
{
    Record("SetFillColor", Rgb(colour));
}

void RecordingPdfDocument::SetTextColor(const wxColour& colour)
{
    Record("SetTextColor", Rgb(colour));
}

void RecordingPdfDocument::SetLineWidth(double width)
{
    Record("SetLineWidth", {width});
}

void RecordingPdfDocument::SetFont(const wxString& family, const wxString& style, double size)
{
    // The size is kept for GetFontSize; family and style are joined with "/" into one text.
    fontSize = size;
    Record("SetFont", {size}, family + "/" + style);
}

double RecordingPdfDocument::GetStringWidth(const wxString& text)
{
    // Does not depend on the font: "abc" measures 18 at the default of 6 per character. This
    // overload leaves no record.
    return widthPerCharacter * text.length();
}

double RecordingPdfDocument::GetStringWidth(const wxString& text, const wxString& family, const wxString& style,
                                            double size)
{
    // Unlike the plain overload, measuring in a named font is recorded, so tests can see which
    // fonts were asked about.
    Record("MeasureIn", {size}, family + "/" + style);
    return widthPerCharacter * text.length();
}

void RecordingPdfDocument::Line(double x1, double y1, double x2, double y2)
{
    Record("Line", {x1, y1, x2, y2});
}

void RecordingPdfDocument::Rect(double x, double y, double w, double h, Style style)
{
    Record("Rect", {x, y, w, h, double(style)});
}

void RecordingPdfDocument::Ellipse(double x0, double y0, double rx, double ry, double start, double end,
                                   Style style, int segments)
{
    Record("Ellipse", {x0, y0, rx, ry, start, end, double(style), double(segments)});
}

void RecordingPdfDocument::Sector(double xc, double yc, double rx, double ry, double start, double end,
                                  Style style)
{
    Record("Sector", {xc, yc, rx, ry, start, end, double(style)});
}

void RecordingPdfDocument::Curve(double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                                 double y3, Style style)
{
    Record("Curve", {x0, y0, x1, y1, x2, y2, x3, y3, double(style)});
}

void RecordingPdfDocument::Image(const wxString& name, const wxImage& image, double x, double y, double w,
                                 double h)
{
    Record("Image", {x, y, w, h}, name);
    // Set after Record so that calls.back() is this call; the image is copied.
    calls.back().picture = image.Copy();
}

void RecordingPdfDocument::Text(double x, double y, const wxString& text)
{
    Record("Text", {x, y}, text);
}

void RecordingPdfDocument::ClippingRect(double x, double y, double w, double h, bool outline)
{
    // The outline flag is stored as 1 or 0 among the numbers.
    Record("ClippingRect", {x, y, w, h, outline ? 1.0 : 0.0});
}

void RecordingPdfDocument::UnsetClipping()
{
    Record("UnsetClipping", {});
}
