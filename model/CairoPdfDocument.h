#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/image.h>

#include "model/PdfDocument.h"

struct _cairo;
struct _cairo_surface;
struct _PangoLayout;

// A PDF document of US Letter portrait pages drawn with cairo, its texts laid out by Pango in the
// faces the screen draws with (PageFont): the fonts are embedded (the subsets used), any
// character is written as itself, and one the face lacks comes from another installed font.
class CairoPdfDocument : public PdfDocument
{
public:
    static constexpr double kPageWidth = 612.0;
    static constexpr double kPageHeight = 792.0;

    CairoPdfDocument();
    ~CairoPdfDocument() override;
    CairoPdfDocument(const CairoPdfDocument&) = delete;
    CairoPdfDocument& operator=(const CairoPdfDocument&) = delete;

    // The title a PDF reader shows: the document's name.
    void SetTitle(const wxString& title);

    void AddPage() override;
    int GetPageCount() const override { return pageCount; }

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

    bool IsOk() const override;
    wxString GetError() const override;

    // The whole file, ready to write. The document is complete from then on: later drawing is
    // refused, and saving again gives the same bytes.
    bool SaveToBuffer(std::string& bytes, wxString* error);
    // Writes the file safely (temporary file beside the target, renamed when complete); false
    // with the reason in *error when the document or the file failed.
    bool SaveAsFile(const wxString& path, wxString* error);

private:
    struct EmbeddedPicture
    {
        wxImage pixels;
        _cairo_surface* surface;
    };

    bool CanDraw() const;
    void Fail(const wxString& reason);
    void SetSource(const wxColour& colour);
    void Finish(Style style);
    void EndClips();
    void ArcPath(double cx, double cy, double rx, double ry, double start, double sweep);
    _cairo_surface* Embed(const wxImage& picture);
    // The layout set to the text in the font given.
    _PangoLayout* Laid(_PangoLayout* layout, const wxFont& font, const wxString& text);

    _cairo_surface* surface = nullptr;
    _cairo* cr = nullptr;
    // One layout draws and measures in the current font, the other measures in any font asked for.
    _PangoLayout* layout = nullptr;
    _PangoLayout* measuring = nullptr;
    wxFont font;
    std::string bytes;
    bool finished = false;
    int pageCount = 0;
    int clipDepth = 0;
    wxString failure;

    // A fresh document draws as a fresh drawing context does: a black pen one pixel wide
    // (0.75 point), a white brush, black text in 12-point sans-serif.
    wxColour drawColour = *wxBLACK;
    wxColour fillColour = *wxWHITE;
    wxColour textColour = *wxBLACK;
    double lineWidth = 0.75;
    double fontSize = 12.0;

    // Pictures already embedded, by a digest of their pixels, so the same picture drawn again
    // (on every printed version, say) is stored once, while two different pictures never share.
    std::map<std::uint64_t, std::vector<EmbeddedPicture>> pictures;
};
