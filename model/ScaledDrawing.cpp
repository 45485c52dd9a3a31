/*
 * Hands a drawing callback a wxDC whose implementation passes every call on to the target with
 * positions and sizes rescaled about an origin. ScaledDC only installs a ScaledDCImpl, which wxDC
 * owns and deletes. The impl keeps the unscaled font, pen, brush, colours and background mode in
 * its own members, so the drawing code reads back what it set, while the target holds the same
 * state with its font scaled. Text is measured on the target in the unscaled font, so the item
 * lays itself out as at full size. When Draw returns, the target gets its original font back.
 */
#include "model/ScaledDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/image.h>

#include "model/PaintlessDCImpl.h"

namespace
{
// Passes every drawing call on to the target with its coordinates and sizes scaled about the
// origin; measuring calls go to the target unscaled.
class ScaledDCImpl : public PaintlessDCImpl
{
public:
    // Starts from the target's current state, so the drawing code finds it unchanged. targetFont
    // keeps the target's own font for the destructor, and only then does the target switch to the
    // scaled copy.
    ScaledDCImpl(wxDC* owner, wxDC& target, const wxPoint& origin, double scale)
        : PaintlessDCImpl(owner), target(target), origin(origin), scale(scale)
    {
        m_font = target.GetFont();
        m_pen = target.GetPen();
        m_brush = target.GetBrush();
        m_textForegroundColour = target.GetTextForeground();
        m_textBackgroundColour = target.GetTextBackground();
        m_backgroundMode = target.GetBackgroundMode();
        targetFont = m_font;
        if (m_font.IsOk())
            target.SetFont(Scaled(m_font));
    }

    ~ScaledDCImpl() override
    {
        // The target gets back the font it came with.
        if (targetFont.IsOk())
            target.SetFont(targetFont);
    }

    ScaledDCImpl(const ScaledDCImpl&) = delete;
    ScaledDCImpl& operator=(const ScaledDCImpl&) = delete;

    bool CanDrawBitmap() const override { return target.CanDrawBitmap(); }
    void DoGetSize(int* w, int* h) const override { target.GetSize(w, h); }
    wxSize GetPPI() const override { return target.GetPPI(); }

    // m_font keeps the unscaled font for measuring, while the target draws with the scaled one.
    void SetFont(const wxFont& font) override
    {
        m_font = font;
        if (font.IsOk())
            target.SetFont(Scaled(font));
    }
    void SetPen(const wxPen& pen) override
    {
        m_pen = pen;
        target.SetPen(pen);
    }
    void SetBrush(const wxBrush& brush) override
    {
        m_brush = brush;
        target.SetBrush(brush);
    }
    void SetTextForeground(const wxColour& colour) override
    {
        m_textForegroundColour = colour;
        target.SetTextForeground(colour);
    }
    void SetTextBackground(const wxColour& colour) override
    {
        m_textBackgroundColour = colour;
        target.SetTextBackground(colour);
    }
    void SetBackgroundMode(int mode) override
    {
        m_backgroundMode = mode;
        target.SetBackgroundMode(mode);
    }

    // Measured through DoGetTextExtent, so the height is the one the item sees at full size.
    wxCoord GetCharHeight() const override
    {
        wxCoord height = 0;
        DoGetTextExtent("x", nullptr, &height, nullptr, nullptr, nullptr);
        return height;
    }
    wxCoord GetCharWidth() const override
    {
        wxCoord width = 0;
        DoGetTextExtent("x", &width, nullptr, nullptr, nullptr, nullptr);
        return width;
    }
    // A valid font passed in is measured as given. Otherwise m_font, the unscaled font, is passed,
    // because the target itself holds the scaled one. With neither, null lets the target use its
    // own font.
    void DoGetTextExtent(const wxString& text, wxCoord* x, wxCoord* y, wxCoord* descent, wxCoord* externalLeading,
                         const wxFont* font) const override
    {
        const wxFont* measured = font && font->IsOk() ? font : (m_font.IsOk() ? &m_font : nullptr);
        target.GetTextExtent(text, x, y, descent, externalLeading, measured);
    }
    // This call takes no font argument, so the target briefly gets the unscaled font. The scaled
    // font must go back afterwards, or the next text drawn would come out at full size.
    bool DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const override
    {
        if (!m_font.IsOk())
            return target.GetPartialTextExtents(text, widths);
        target.SetFont(m_font);
        const bool measured = target.GetPartialTextExtents(text, widths);
        target.SetFont(Scaled(m_font));
        return measured;
    }

    // A clip rectangle is scaled like a drawn one: its corner through X and Y, its sides through
    // Length.
    void DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override
    {
        target.SetClippingRegion(X(x), Y(y), Length(w), Length(h));
    }
    void DestroyClippingRegion() override { target.DestroyClippingRegion(); }

    void DoDrawPoint(wxCoord x, wxCoord y) override { target.DrawPoint(X(x), Y(y)); }
    void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override
    {
        target.DrawLine(X(x1), Y(y1), X(x2), Y(y2));
    }
    void DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc, wxCoord yc) override
    {
        target.DrawArc(X(x1), Y(y1), X(x2), Y(y2), X(xc), Y(yc));
    }
    void DoDrawEllipticArc(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double sa, double ea) override
    {
        target.DrawEllipticArc(X(x), Y(y), Length(w), Length(h), sa, ea);
    }
    void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override
    {
        target.DrawRectangle(X(x), Y(y), Length(w), Length(h));
    }
    // The corner radius is a length and shrinks with the rectangle.
    void DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double radius) override
    {
        target.DrawRoundedRectangle(X(x), Y(y), Length(w), Length(h), radius * scale);
    }
    void DoDrawEllipse(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override
    {
        target.DrawEllipse(X(x), Y(y), Length(w), Length(h));
    }
    // The bitmap is resampled to its scaled size, each side at least one pixel. For example, 10
    // pixels at scale 0.04 rounds to 0, and 1 is used instead.
    void DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool useMask) override
    {
        if (!bitmap.IsOk())
            return;
        const wxImage image =
            bitmap.ConvertToImage().Scale(std::max(1, Length(bitmap.GetWidth())),
                                          std::max(1, Length(bitmap.GetHeight())), wxIMAGE_QUALITY_HIGH);
        target.DrawBitmap(wxBitmap(image), X(x), Y(y), useMask);
    }
    // Only the position is scaled here; the text's size comes from the scaled font already set on
    // the target.
    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override { target.DrawText(text, X(x), Y(y)); }
    void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) override
    {
        target.DrawRotatedText(text, X(x), Y(y), angle);
    }
    // The offsets dx and dy are added before scaling, so they shrink with the points, and the
    // target then gets no offset.
    void DoDrawLines(int n, const wxPoint points[], wxCoord dx, wxCoord dy) override
    {
        const std::vector<wxPoint> moved = Moved(n, points, dx, dy);
        target.DrawLines(n, moved.data());
    }
    void DoDrawPolygon(int n, const wxPoint points[], wxCoord dx, wxCoord dy, wxPolygonFillMode mode) override
    {
        const std::vector<wxPoint> moved = Moved(n, points, dx, dy);
        target.DrawPolygon(n, moved.data(), 0, 0, mode);
    }
#if wxUSE_SPLINES
    void DoDrawSpline(const wxPointList* points) override
    {
        std::vector<wxPoint> moved;
        for (const wxPoint* p : *points)
            moved.emplace_back(X(p->x), Y(p->y));
        target.DrawSpline(static_cast<int>(moved.size()), moved.data());
    }
#endif

private:
    // The origin maps to itself. For example, with origin.x 100 and scale 0.5, x 300 gives 100 +
    // lround(100) = 200.
    int X(wxCoord x) const { return origin.x + static_cast<int>(std::lround((x - origin.x) * scale)); }
    int Y(wxCoord y) const { return origin.y + static_cast<int>(std::lround((y - origin.y) * scale)); }
    // Sizes have no origin; lround rounds halves away from zero.
    int Length(wxCoord length) const { return static_cast<int>(std::lround(length * scale)); }

    std::vector<wxPoint> Moved(int n, const wxPoint points[], wxCoord dx, wxCoord dy) const
    {
        std::vector<wxPoint> moved;
        for (int i = 0; i < n; ++i)
            moved.emplace_back(X(points[i].x + dx), Y(points[i].y + dy));
        return moved;
    }

    // For example, a 12-point font at scale 0.75 becomes 9 points.
    wxFont Scaled(const wxFont& font) const
    {
        wxFont scaled = font;
        scaled.SetFractionalPointSize(font.GetFractionalPointSize() * scale);
        return scaled;
    }

    wxDC& target;
    wxPoint origin;
    double scale;
    // The target's font when the wrapper was made. It is restored in the destructor; when it is
    // invalid, nothing is restored.
    wxFont targetFont;
};

class ScaledDC : public wxDC
{
public:
    ScaledDC(wxDC& target, const wxPoint& origin, double scale)
        : wxDC(new ScaledDCImpl(this, target, origin, scale))
    {
    }
};
}

// The scaled context lives only for this call, and the callback must not keep it. On return, its
// destruction gives the target back its font.
void ScaledDrawing::Draw(wxDC& target, const wxPoint& origin, double scale, const std::function<void(wxDC&)>& draw)
{
    ScaledDC scaled(target, origin, scale);
    draw(scaled);
}
