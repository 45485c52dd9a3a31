/*
 * Provides a wxDC that paints nothing and records a box for each drawing call. A RecordingDCImpl
 * plugs into wxDC, turns every drawing call into a Mark, and measures text through a PageDC on a
 * small cairo image surface. Shapes pass through Shape, which drops those whose pen and brush are
 * both transparent. Every mark then passes through Add, which cuts it to the current clipping box
 * or drops it when it lies wholly outside. RecordingDC reads and clears the impl's marks, and
 * Outside lists marks that leave a given box.
 */
#include "support/RecordingDC.h"

#include <algorithm>
#include <cmath>
#include <cairo.h>
#include <wx/bitmap.h>
#include <wx/icon.h>

#include "model/PageDC.h"
#include "model/PaintlessDCImpl.h"

namespace
{
// The bounding box of n points, shifted by (dx, dy). Width is right minus left with no +1, so a
// horizontal line from (0,0) to (5,0) gives width 5 and height 0. The caller must pass n of at
// least 1, because points[0] is always read.
wxRect BoxOf(const wxPoint* points, int n, wxCoord dx, wxCoord dy)
{
    int left = points[0].x, right = points[0].x, top = points[0].y, bottom = points[0].y;
    for (int i = 1; i < n; ++i)
    {
        left = std::min(left, points[i].x);
        right = std::max(right, points[i].x);
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    return wxRect(left + dx, top + dy, right - left, bottom - top);
}

// Turns negative sizes into positive ones by moving the origin: x=10, w=-4 becomes x=6, w=4.
wxRect Normalised(wxCoord x, wxCoord y, wxCoord w, wxCoord h)
{
    if (w < 0)
    {
        x += w;
        w = -w;
    }
    if (h < 0)
    {
        y += h;
        h = -h;
    }
    return wxRect(x, y, w, h);
}

class RecordingDCImpl : public PaintlessDCImpl
{
public:
    // Texts are measured as every output of a page measures them.
    explicit RecordingDCImpl(wxDC* owner)
        : PaintlessDCImpl(owner),
          surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 16, 16)),
          cr(cairo_create(surface)),
          measure(cr)
    {
    }
    // The context is destroyed before the surface it was created on.
    ~RecordingDCImpl() override
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }

    // Every mark recorded, in drawing order; RecordingDC reads and clears it directly.
    std::vector<RecordingDC::Mark> marks;

    bool CanDrawBitmap() const override { return true; }
    // The font is stored even when invalid, but only a valid font is passed on to the measuring
    // context.
    void SetFont(const wxFont& font) override
    {
        m_font = font;
        if (font.IsOk())
            measure.SetFont(font);
    }

    wxCoord GetCharHeight() const override { return measure.GetCharHeight(); }
    wxCoord GetCharWidth() const override { return measure.GetCharWidth(); }
    void DoGetTextExtent(const wxString& text, wxCoord* x, wxCoord* y, wxCoord* descent,
                         wxCoord* externalLeading, const wxFont* font) const override
    {
        measure.GetTextExtent(text, x, y, descent, externalLeading, font);
    }
    bool DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const override
    {
        return measure.GetPartialTextExtents(text, widths);
    }

    // What is drawn is cut to the clipping box, as the toolkit cuts it.
    void DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override
    {
        // Nested clipping calls narrow the box. With a clip at (0,0,10,10), a call with
        // (5,5,10,10) leaves (5,5,5,5).
        const wxRect box = Normalised(x, y, w, h);
        clip = clipped ? clip.Intersect(box) : box;
        clipped = true;
    }
    void DestroyClippingRegion() override
    {
        // Clears the recording's own flag as well as the base class's region, so later marks are
        // no longer cut.
        clipped = false;
        wxDCImpl::DestroyClippingRegion();
    }
    // A point is recorded as a zero-size box at its position.
    void DoDrawPoint(wxCoord x, wxCoord y) override { Shape(RecordingDC::Mark::SHAPE, wxRect(x, y, 0, 0)); }
    void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override
    {
        const wxPoint ends[] = {wxPoint(x1, y1), wxPoint(x2, y2)};
        Shape(RecordingDC::Mark::LINE, BoxOf(ends, 2, 0, 0));
    }
    void DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc, wxCoord yc) override
    {
        // The whole circle through the ends: an arc never leaves it.
        const double dx = x1 - xc, dy = y1 - yc;
        // The radius is rounded up. With ends at (3,4) and centre (0,0), r is 5 and the box is
        // (-5,-5,10,10).
        const int r = static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy)));
        Shape(RecordingDC::Mark::SHAPE, wxRect(xc - r, yc - r, 2 * r, 2 * r));
    }
    void DoDrawEllipticArc(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double, double) override
    {
        Shape(RecordingDC::Mark::SHAPE, Normalised(x, y, w, h));
    }
    void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override
    {
        Shape(RecordingDC::Mark::SHAPE, Normalised(x, y, w, h));
    }
    void DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double) override
    {
        Shape(RecordingDC::Mark::SHAPE, Normalised(x, y, w, h));
    }
    void DoDrawEllipse(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override
    {
        Shape(RecordingDC::Mark::SHAPE, Normalised(x, y, w, h));
    }
#if wxUSE_SPLINES
    void DoDrawSpline(const wxPointList* points) override
    {
        // The curve itself, as the toolkit draws it, not the hull of its control points.
        std::vector<wxPoint> copy;
        for (const wxPoint* point : *points)
            copy.push_back(*point);
        if (copy.empty())
            return;
        // The bounding box is reset so that only this spline's points are recorded.
        measure.ResetBoundingBox();
        measure.DrawSpline(static_cast<int>(copy.size()), copy.data());
        Shape(RecordingDC::Mark::LINE,
              wxRect(measure.MinX(), measure.MinY(), measure.MaxX() - measure.MinX(), measure.MaxY() - measure.MinY()));
    }
#endif
    // Recorded as a zero-size box at the point, not as the lines across the whole area.
    void DoCrossHair(wxCoord x, wxCoord y) override { Shape(RecordingDC::Mark::LINE, wxRect(x, y, 0, 0)); }
    void DoDrawIcon(const wxIcon& icon, wxCoord x, wxCoord y) override
    {
        Shape(RecordingDC::Mark::PICTURE, wxRect(x, y, icon.GetWidth(), icon.GetHeight()));
    }
    void DoDrawBitmap(const wxBitmap& picture, wxCoord x, wxCoord y, bool) override
    {
        Shape(RecordingDC::Mark::PICTURE, wxRect(x, y, picture.GetWidth(), picture.GetHeight()));
    }
    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override
    {
        // Empty texts leave no mark.
        if (text.empty())
            return;
        wxCoord w = 0, h = 0;
        measure.GetMultiLineTextExtent(text, &w, &h);
        Add({RecordingDC::Mark::TEXT, wxRect(x, y, w, h), text, m_textForegroundColour});
    }
    void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) override
    {
        if (text.empty())
            return;
        wxCoord w = 0, h = 0;
        measure.GetMultiLineTextExtent(text, &w, &h);
        // The corners of the extent turned about (x, y), counter-clockwise as the toolkit turns.
        const double radians = angle * M_PI / 180.0;
        const double c = std::cos(radians), s = std::sin(radians);
        wxPoint corners[4];
        const double px[] = {0, double(w), 0, double(w)};
        const double py[] = {0, 0, double(h), double(h)};
        for (int i = 0; i < 4; ++i)
            corners[i] = wxPoint(x + static_cast<int>(std::lround(px[i] * c + py[i] * s)),
                                 y + static_cast<int>(std::lround(-px[i] * s + py[i] * c)));
        Add({RecordingDC::Mark::TEXT, BoxOf(corners, 4, 0, 0), text, m_textForegroundColour});
    }
    bool DoBlit(wxCoord x, wxCoord y, wxCoord w, wxCoord h, wxDC*, wxCoord, wxCoord, wxRasterOperationMode,
                bool, wxCoord, wxCoord) override
    {
        // A blit is recorded as a picture over its destination rectangle; the source is ignored.
        Shape(RecordingDC::Mark::PICTURE, Normalised(x, y, w, h));
        return true;
    }
    bool DoStretchBlit(wxCoord x, wxCoord y, wxCoord w, wxCoord h, wxDC*, wxCoord, wxCoord, wxCoord, wxCoord,
                       wxRasterOperationMode, bool, wxCoord, wxCoord) override
    {
        Shape(RecordingDC::Mark::PICTURE, Normalised(x, y, w, h));
        return true;
    }
    void DoDrawLines(int n, const wxPoint points[], wxCoord dx, wxCoord dy) override
    {
        // The guard is needed because BoxOf reads the first point unconditionally.
        if (n > 0)
            Shape(RecordingDC::Mark::LINE, BoxOf(points, n, dx, dy));
    }
    void DoDrawPolygon(int n, const wxPoint points[], wxCoord dx, wxCoord dy, wxPolygonFillMode) override
    {
        if (n > 0)
            Shape(RecordingDC::Mark::SHAPE, BoxOf(points, n, dx, dy));
    }

private:
    // Pictures are always kept. A line needs a visible pen, and a shape needs a visible pen or a
    // visible brush. The colour is the pen's colour, or a default wxColour when the pen is not
    // valid.
    void Shape(RecordingDC::Mark::Kind kind, const wxRect& box)
    {
        // A transparent pen and brush draw nothing.
        const bool penShows = m_pen.IsOk() && m_pen.GetStyle() != wxPENSTYLE_TRANSPARENT;
        const bool brushShows = kind == RecordingDC::Mark::SHAPE && m_brush.IsOk() &&
                                m_brush.GetStyle() != wxBRUSHSTYLE_TRANSPARENT;
        if (kind != RecordingDC::Mark::PICTURE && !penShows && !brushShows)
            return;
        Add({kind, box, wxString(), m_pen.IsOk() ? m_pen.GetColour() : wxColour()});
    }

    void Add(RecordingDC::Mark mark)
    {
        // Example with the clip at (0,0,10,10): a mark at (5,10,4,0) keeps width 4 and height 0 on
        // the bottom edge. A mark starting at x=12 gives a left of 12 and a right of 10, so it is
        // dropped.
        if (clipped)
        {
            // Edges count as inside: a line along the clipping box's edge has no height.
            const int left = std::max(mark.box.x, clip.x);
            const int top = std::max(mark.box.y, clip.y);
            const int right = std::min(mark.box.x + mark.box.width, clip.x + clip.width);
            const int bottom = std::min(mark.box.y + mark.box.height, clip.y + clip.height);
            if (left > right || top > bottom)
                return;
            mark.box = wxRect(left, top, right - left, bottom - top);
        }
        marks.push_back(mark);
    }

    bool clipped = false;
    wxRect clip;
    cairo_surface_t* surface;
    cairo_t* cr;
    // Mutable because the const measuring overrides call into it.
    mutable PageDC measure;
};
}

// The wxDC takes the impl; the cast in GetMarks relies on this constructor always installing a
// RecordingDCImpl.
RecordingDC::RecordingDC() : wxDC(new RecordingDCImpl(this)) {}

const std::vector<RecordingDC::Mark>& RecordingDC::GetMarks() const
{
    return static_cast<const RecordingDCImpl*>(GetImpl())->marks;
}

void RecordingDC::ClearMarks()
{
    static_cast<RecordingDCImpl*>(GetImpl())->marks.clear();
}

wxString RecordingDC::Outside(const std::vector<Mark>& marks, const wxRect& box)
{
    // Indexed by Kind, so this order must match the enum's order.
    static const char* const kKinds[] = {"text", "line", "shape", "picture"};
    wxString report;
    for (const Mark& mark : marks)
    {
        const wxRect& m = mark.box;
        if (m.x >= box.x && m.y >= box.y && m.x + m.width <= box.x + box.width &&
            m.y + m.height <= box.y + box.height)
            continue;
        // Positions are reported relative to the box's origin. For a box at (10,10) and a mark at
        // (5,20), the report says "at (-5, 10)".
        report += wxString::Format("%s \"%s\" at (%d, %d) size %d x %d is outside (%d, %d) size %d x %d\n",
                                   kKinds[mark.kind], mark.text, m.x - box.x, m.y - box.y, m.width, m.height,
                                   0, 0, box.width, box.height);
    }
    return report;
}
