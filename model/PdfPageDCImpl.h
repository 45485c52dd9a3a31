#pragma once

#include <wx/dc.h>

class PdfDocument;
class PdfPageDC;

// The drawing behind PdfPageDC: each drawing call in page pixels (96 per inch) becomes the PDF
// document's call in points (72 per inch). Pen, brush and colours go straight to the PDF
// document, which keeps them across calls and pages; only the font is also kept here.
class PdfPageDCImpl : public wxDCImpl
{
public:
    // Points per page pixel.
    static constexpr double kScale = 0.75;

    PdfPageDCImpl(PdfPageDC* owner, PdfDocument* document);

    bool CanDrawBitmap() const override { return true; }
    bool CanGetTextExtent() const override { return true; }
    void DoGetSize(int* width, int* height) const override;
    void DoGetSizeMM(int* width, int* height) const override;
    int GetDepth() const override { return 24; }
    wxSize GetPPI() const override;

    void SetFont(const wxFont& font) override;
    void SetPen(const wxPen& pen) override;
    void SetBrush(const wxBrush& brush) override;
    void SetBackground(const wxBrush& brush) override { m_backgroundBrush = brush; }
    void SetBackgroundMode(int mode) override { m_backgroundMode = mode; }
#if wxUSE_PALETTE
    void SetPalette(const wxPalette&) override {}
#endif
    void SetTextForeground(const wxColour& colour) override;
    void SetLogicalFunction(wxRasterOperationMode function) override { m_logicalFunction = function; }

    wxCoord GetCharHeight() const override;
    wxCoord GetCharWidth() const override;
    void DoGetTextExtent(const wxString& text, wxCoord* x, wxCoord* y, wxCoord* descent = nullptr,
                         wxCoord* externalLeading = nullptr, const wxFont* font = nullptr) const override;

    void Clear() override {}
    void DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override;
    void DoSetDeviceClippingRegion(const wxRegion&) override {}
    void DestroyClippingRegion() override;

    void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override;
    void DoDrawEllipticArc(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double sa, double ea) override;
    void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override;
    void DoDrawEllipse(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override;
    void DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool useMask = false) override;
    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override;
#if wxUSE_SPLINES
    void DoDrawSpline(const wxPointList* points) override;
#endif

    // The worksheet items draw with the operations above only; the rest draw nothing.
    bool DoFloodFill(wxCoord, wxCoord, const wxColour&, wxFloodFillStyle = wxFLOOD_SURFACE) override { return false; }
    bool DoGetPixel(wxCoord, wxCoord, wxColour*) const override { return false; }
    void DoDrawPoint(wxCoord, wxCoord) override {}
    void DoDrawArc(wxCoord, wxCoord, wxCoord, wxCoord, wxCoord, wxCoord) override {}
    void DoDrawRoundedRectangle(wxCoord, wxCoord, wxCoord, wxCoord, double) override {}
    void DoCrossHair(wxCoord, wxCoord) override {}
    void DoDrawIcon(const wxIcon&, wxCoord, wxCoord) override {}
    void DoDrawRotatedText(const wxString&, wxCoord, wxCoord, double) override {}
    bool DoBlit(wxCoord, wxCoord, wxCoord, wxCoord, wxDC*, wxCoord, wxCoord, wxRasterOperationMode = wxCOPY,
                bool = false, wxCoord = wxDefaultCoord, wxCoord = wxDefaultCoord) override
    {
        return false;
    }
    void DoDrawLines(int, const wxPoint[], wxCoord, wxCoord) override {}
    void DoDrawPolygon(int, const wxPoint[], wxCoord, wxCoord, wxPolygonFillMode = wxODDEVEN_RULE) override {}

    // The page face ("Times", "Courier" or "Arial", drawn in Liberation Serif, Liberation Mono and
    // Liberation Sans as on the screen) and style letters of a toolkit font.
    static wxString FamilyOf(const wxFont& font);
    static wxString StyleOf(const wxFont& font);

private:
    // With a transparent pen a shape has no outline to draw.
    bool DrawsOutline() const { return !transparentPen; }

    PdfDocument* document;
    double scale = kScale;
    bool transparentBrush = false;
    int pictureCount = 0;
    bool transparentPen = false;
    // Clips set and not yet ended, so that ending clipping ends them all, as on any wxDC.
    int clipCount = 0;

    wxDECLARE_CLASS(PdfPageDCImpl);
};
