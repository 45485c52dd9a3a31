#include "model/FixedMetricsDC.h"

#include <wx/dcmemory.h>

namespace
{
class FixedMetricsDCImpl : public wxDCImpl
{
public:
    FixedMetricsDCImpl(wxDC* owner, int charWidth, int lineHeight)
        : wxDCImpl(owner), charWidth(charWidth), lineHeight(lineHeight)
    {
        m_ok = true;
    }

    std::vector<FixedMetricsDC::DrawnText> drawn;
    std::vector<FixedMetricsDC::DrawnShape> shapes;

    bool IsOk() const override { return true; }
    bool CanDrawBitmap() const override { return false; }
    bool CanGetTextExtent() const override { return true; }
    void DoGetSize(int* w, int* h) const override
    {
        if (w)
            *w = 1000;
        if (h)
            *h = 1000;
    }
    void DoGetSizeMM(int* w, int* h) const override
    {
        if (w)
            *w = 265;
        if (h)
            *h = 265;
    }
    int GetDepth() const override { return 24; }
    wxSize GetPPI() const override { return wxSize(96, 96); }

    void SetFont(const wxFont& font) override { m_font = font; }
    void SetPen(const wxPen& pen) override { m_pen = pen; }
    void SetBrush(const wxBrush& brush) override { m_brush = brush; }
    void SetBackground(const wxBrush& brush) override { m_backgroundBrush = brush; }
    void SetBackgroundMode(int mode) override { m_backgroundMode = mode; }
#if wxUSE_PALETTE
    void SetPalette(const wxPalette&) override {}
#endif
    void SetLogicalFunction(wxRasterOperationMode function) override { m_logicalFunction = function; }

    wxCoord GetCharHeight() const override { return lineHeight; }
    wxCoord GetCharWidth() const override { return charWidth; }
    void DoGetTextExtent(const wxString& text, wxCoord* x, wxCoord* y, wxCoord* descent,
                         wxCoord* externalLeading, const wxFont*) const override
    {
        if (x)
            *x = static_cast<wxCoord>(text.length()) * charWidth;
        if (y)
            *y = lineHeight;
        if (descent)
            *descent = 0;
        if (externalLeading)
            *externalLeading = 0;
    }

    void Clear() override {}
    void DoSetClippingRegion(wxCoord, wxCoord, wxCoord, wxCoord) override {}
    void DoSetDeviceClippingRegion(const wxRegion&) override {}

    bool DoFloodFill(wxCoord, wxCoord, const wxColour&, wxFloodFillStyle) override { return false; }
    bool DoGetPixel(wxCoord, wxCoord, wxColour*) const override { return false; }
    void DoDrawPoint(wxCoord, wxCoord) override {}
    void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override
    {
        shapes.push_back({FixedMetricsDC::DrawnShape::LINE, {wxPoint(x1, y1), wxPoint(x2, y2)}, m_brush, m_font});
    }
    void DoDrawArc(wxCoord, wxCoord, wxCoord, wxCoord, wxCoord, wxCoord) override {}
    void DoDrawEllipticArc(wxCoord, wxCoord, wxCoord, wxCoord, double, double) override {}
    void DoDrawRectangle(wxCoord, wxCoord, wxCoord, wxCoord) override {}
    void DoDrawRoundedRectangle(wxCoord, wxCoord, wxCoord, wxCoord, double) override {}
    void DoDrawEllipse(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override
    {
        shapes.push_back({FixedMetricsDC::DrawnShape::ELLIPSE, {wxPoint(x, y), wxPoint(w, h)}, m_brush, m_font});
    }
#if wxUSE_SPLINES
    void DoDrawSpline(const wxPointList* points) override
    {
        FixedMetricsDC::DrawnShape spline{FixedMetricsDC::DrawnShape::SPLINE, {}, m_brush, m_font};
        for (const wxPoint* point : *points)
            spline.points.push_back(*point);
        shapes.push_back(spline);
    }
#endif
    void DoCrossHair(wxCoord, wxCoord) override {}
    void DoDrawIcon(const wxIcon&, wxCoord, wxCoord) override {}
    void DoDrawBitmap(const wxBitmap&, wxCoord, wxCoord, bool) override {}
    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override
    {
        drawn.push_back({text, x, y, m_font, m_textForegroundColour});
    }
    void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double) override
    {
        drawn.push_back({text, x, y, m_font, m_textForegroundColour});
    }
    bool DoBlit(wxCoord, wxCoord, wxCoord, wxCoord, wxDC*, wxCoord, wxCoord, wxRasterOperationMode,
                bool, wxCoord, wxCoord) override
    {
        return false;
    }
    void DoDrawLines(int, const wxPoint[], wxCoord, wxCoord) override {}
    void DoDrawPolygon(int, const wxPoint[], wxCoord, wxCoord, wxPolygonFillMode) override {}

private:
    int charWidth;
    int lineHeight;
};
}

FixedMetricsDC::FixedMetricsDC(int charWidth, int lineHeight)
    : wxDC(new FixedMetricsDCImpl(this, charWidth, lineHeight))
{
}

const std::vector<FixedMetricsDC::DrawnText>& FixedMetricsDC::GetDrawnTexts() const
{
    return static_cast<const FixedMetricsDCImpl*>(GetImpl())->drawn;
}

const std::vector<FixedMetricsDC::DrawnShape>& FixedMetricsDC::GetDrawnShapes() const
{
    return static_cast<const FixedMetricsDCImpl*>(GetImpl())->shapes;
}

void FixedMetricsDC::ClearDrawnTexts()
{
    static_cast<FixedMetricsDCImpl*>(GetImpl())->drawn.clear();
    static_cast<FixedMetricsDCImpl*>(GetImpl())->shapes.clear();
}
