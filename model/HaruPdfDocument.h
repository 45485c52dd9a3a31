#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <hpdf.h>
#include <wx/colour.h>
#include <wx/image.h>

#include "model/PdfDocument.h"

// A PDF document of US Letter portrait pages drawn with libharu, in the PDF core fonts
// (Times, Courier, and Helvetica for "Arial") with Windows-1252 text.
class HaruPdfDocument : public PdfDocument
{
public:
    static constexpr double kPageWidth = 612.0;
    static constexpr double kPageHeight = 792.0;

    HaruPdfDocument();
    ~HaruPdfDocument() override;
    HaruPdfDocument(const HaruPdfDocument&) = delete;
    HaruPdfDocument& operator=(const HaruPdfDocument&) = delete;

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

    bool IsOk() const override { return errorCode == 0; }
    wxString GetError() const override;

    // The whole file, ready to write.
    bool SaveToBuffer(std::string& bytes, wxString* error);
    // Writes the file safely (temporary file beside the target, renamed when complete); false
    // with the reason in *error when the document or the file failed.
    bool SaveAsFile(const wxString& path, wxString* error);

private:
    struct EmbeddedPicture
    {
        wxImage pixels;
        HPDF_Image image;
    };

    static void OnLibraryError(HPDF_STATUS errorNumber, HPDF_STATUS detail, void* self);
    HPDF_Font LookUpFont(const wxString& family, const wxString& style);
    HPDF_Image Embed(const wxImage& picture);
    void SendState();
    void EndClips();
    void MoveAlongArc(double cx, double cy, double rx, double ry, double start, double end, int segments,
                      bool startWithLine);
    void Finish(Style style);
    double FlipY(double y) const { return kPageHeight - y; }

    HPDF_Doc pdf = nullptr;
    HPDF_Page page = nullptr;
    int pageCount = 0;
    int clipDepth = 0;
    HPDF_STATUS errorCode = 0;
    HPDF_STATUS errorDetail = 0;

    // A fresh document draws as a fresh drawing context does: a black pen one pixel wide
    // (0.75 point), a white brush, black text.
    wxColour drawColour = *wxBLACK;
    wxColour fillColour = *wxWHITE;
    wxColour textColour = *wxBLACK;
    double lineWidth = 0.75;
    HPDF_Font font = nullptr;
    double fontSize = 12.0;
    bool underline = false;

    // Pictures already embedded, by a digest of their pixels, so the same picture drawn again
    // (on every printed version, say) is stored once, while two different pictures never share.
    std::map<std::uint64_t, std::vector<EmbeddedPicture>> pictures;
};
