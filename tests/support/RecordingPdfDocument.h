#pragma once

#include <string>
#include <vector>

#include <wx/image.h>

#include "model/PdfDocument.h"

// Stands in for the PDF document in tests: every call is recorded with its numbers, and text
// widths come from a fixed width per character.
class RecordingPdfDocument : public PdfDocument
{
public:
    struct Call
    {
        std::string name;
        std::vector<double> numbers;
        std::string text;   // texts, font names and picture names
        wxImage picture;    // for Image
    };

    std::vector<Call> calls;
    double widthPerCharacter = 6.0; // points, at any font size
    double fontSize = 12.0;         // as the real document starts
    int pages = 0;
    bool failed = false;            // stands for a library failure while drawing

    // The calls of the given name, in order.
    std::vector<Call> Named(const std::string& name) const;
    // The names of all calls, in order.
    std::vector<std::string> Names() const;
    void Clear() { calls.clear(); }

    void AddPage() override;
    int GetPageCount() const override { return pages; }
    void SetDrawColor(const wxColour& colour) override;
    void SetFillColor(const wxColour& colour) override;
    void SetTextColor(const wxColour& colour) override;
    void SetLineWidth(double width) override;
    void SetFont(const wxString& family, const wxString& style, double size) override;
    double GetFontSize() const override { return fontSize; }
    double GetStringWidth(const wxString& text) override;
    double GetStringWidth(const wxString& text, const wxString& family, const wxString& style,
                          double size) override;
    void Line(double x1, double y1, double x2, double y2) override;
    void Rect(double x, double y, double w, double h, Style style) override;
    void Ellipse(double x0, double y0, double rx, double ry, double start, double end, Style style,
                 int segments) override;
    void Sector(double xc, double yc, double rx, double ry, double start, double end, Style style) override;
    void Curve(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3,
               Style style) override;
    void Image(const wxString& name, const wxImage& image, double x, double y, double w, double h) override;
    void Text(double x, double y, const wxString& text) override;
    void ClippingRect(double x, double y, double w, double h, bool outline) override;
    void UnsetClipping() override;
    bool IsOk() const override { return !failed; }
    wxString GetError() const override { return failed ? wxString("failed") : wxString(); }

private:
    void Record(const std::string& name, std::vector<double> numbers, const wxString& text = wxString());
};
