/*
 * Measures text with fixed metrics and records what is drawn instead of painting it. The
 * constructor gives the wxDC a FixedMetricsDCImpl, and the getters cast GetImpl() back to that
 * type to reach its two record lists. Texts go to drawn. Lines, ellipses and splines go to shapes,
 * each with the brush and font current at that moment. Most calls also grow the bounding box
 * through CalcBoundingBox.
 */
#include "model/FixedMetricsDC.h"

#include "model/PaintlessDCImpl.h"

namespace
{
class FixedMetricsDCImpl : public PaintlessDCImpl
{
public:
    FixedMetricsDCImpl(wxDC* owner, int charWidth, int lineHeight)
        : PaintlessDCImpl(owner), charWidth(charWidth), lineHeight(lineHeight)
    {
    }

    std::vector<FixedMetricsDC::DrawnText> drawn;
    std::vector<FixedMetricsDC::DrawnShape> shapes;

    wxCoord GetCharHeight() const override { return lineHeight; }
    wxCoord GetCharWidth() const override { return charWidth; }
    // The font argument is ignored. Width is the wxString length times charWidth, so "abc" at
    // charWidth 7 measures 21 wide and lineHeight high. Descent and leading are zero, so a text's
    // top and baseline coincide.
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

    void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override
    {
        CalcBoundingBox(x1, y1, x2, y2);
        shapes.push_back({FixedMetricsDC::DrawnShape::LINE, {wxPoint(x1, y1), wxPoint(x2, y2)}, m_brush, m_font});
    }
    // A rectangle only grows the bounding box; it is not added to shapes.
    void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override { CalcBoundingBox(x, y, x + w, y + h); }
    void DoDrawEllipse(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override
    {
        CalcBoundingBox(x, y, x + w, y + h);
        // The second point holds the width and height, not a corner. For example, (10, 20, 30, 40)
        // is stored as (10, 20) and (30, 40).
        shapes.push_back({FixedMetricsDC::DrawnShape::ELLIPSE, {wxPoint(x, y), wxPoint(w, h)}, m_brush, m_font});
    }
#if wxUSE_SPLINES
    void DoDrawSpline(const wxPointList* points) override
    {
        FixedMetricsDC::DrawnShape spline{FixedMetricsDC::DrawnShape::SPLINE, {}, m_brush, m_font};
        for (const wxPoint* point : *points)
        {
            spline.points.push_back(*point);
            CalcBoundingBox(point->x, point->y);
        }
        shapes.push_back(spline);
    }
#endif
    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override
    {
        // Empty text leaves the bounding box alone but is still recorded, so tests can see that it
        // was drawn.
        if (!text.empty())
            CalcBoundingBox(x, y, x + static_cast<wxCoord>(text.length()) * charWidth, y + lineHeight);
        drawn.push_back({text, x, y, m_font, m_textForegroundColour});
    }
    // The angle is dropped and the bounding box is not grown; the text is recorded as if drawn
    // unrotated.
    void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double) override
    {
        drawn.push_back({text, x, y, m_font, m_textForegroundColour});
    }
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

// Both lists are emptied, despite the name.
void FixedMetricsDC::ClearDrawnTexts()
{
    static_cast<FixedMetricsDCImpl*>(GetImpl())->drawn.clear();
    static_cast<FixedMetricsDCImpl*>(GetImpl())->shapes.clear();
}
