#pragma once

#include "model/PaintlessDCImpl.h"

struct _cairo;

// Nothing on a page reads pixels back, flood-fills or copies from another context: those draw
// nothing, as on the paintless context this builds on.
//
// The drawing behind PageDC: each wxDC operation becomes cairo's, in the cairo context's user
// space; texts are laid out on the page's own basis and only scaled by the context's matrix.
// Pens of an odd width stroke on the middle of a pixel, so a 1-pixel line covers one row at 100%
// and at 200%, as the toolkit's own contexts draw it.
class PageDCImpl : public PaintlessDCImpl
{
public:
    PageDCImpl(wxDC* owner, _cairo* cr);
    ~PageDCImpl() override;

    bool IsOk() const override { return cr != nullptr; }
    bool CanDrawBitmap() const override { return true; }
    // A page, at 96 page pixels an inch on every output.
    void DoGetSize(int* width, int* height) const override;
    void DoGetSizeMM(int* width, int* height) const override;
    void* GetCairoContext() const override { return cr; }
    void* GetHandle() const override { return cr; }

    wxCoord GetCharHeight() const override;
    wxCoord GetCharWidth() const override;
    void DoGetTextExtent(const wxString& text, wxCoord* x, wxCoord* y, wxCoord* descent = nullptr,
                         wxCoord* externalLeading = nullptr, const wxFont* font = nullptr) const override;
    bool DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const override;

    void Clear() override;
    void DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override;
    void DoSetDeviceClippingRegion(const wxRegion&) override {}
    void DestroyClippingRegion() override;

    void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override;
    void DoDrawPoint(wxCoord x, wxCoord y) override;
    void DoDrawLines(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset) override;
    void DoDrawPolygon(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                       wxPolygonFillMode fillStyle = wxODDEVEN_RULE) override;
    void DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc, wxCoord yc) override;
    void DoDrawEllipticArc(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double sa, double ea) override;
    void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override;
    void DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height, double radius) override;
    void DoDrawEllipse(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override;
    void DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool useMask = false) override;
    void DoDrawIcon(const wxIcon& icon, wxCoord x, wxCoord y) override;
    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override;
    void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) override;
#if wxUSE_SPLINES
    void DoDrawSpline(const wxPointList* points) override;
#endif

    // The first three points of a spline: the items draw theirs through three, and the PDF and
    // the page draw the same one curve through them. False with fewer.
    static bool FirstThree(const wxPointList* points, wxPoint (&first)[3]);

private:
    bool Strokes() const;
    bool Fills() const;
    // Half a pixel for pens of an odd width, nothing otherwise.
    double Nudge() const;
    void Stroke();
    void FillThenStroke();
    // Fills and strokes the path, and counts the box in the bounding box.
    void Finish(wxCoord x, wxCoord y, wxCoord w, wxCoord h);
    void SetColour(const wxColour& colour);
    void DrawLayoutAt(const wxString& text, wxCoord x, wxCoord y, double angle);

    _cairo* cr;
    int clips = 0;
};
