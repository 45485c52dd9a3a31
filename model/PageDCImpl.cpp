/*
 * Carries out each drawing call of a PageDC directly on a cairo context, in page pixels, with
 * texts laid out and measured by PageText so that every output matches. Shapes build a cairo path
 * and then go through Fills, Stroke or FillThenStroke, which read the current brush and pen. Each
 * call also widens the bounding box by the corners it covers. Clipping regions push cairo states,
 * counted in clips, which are popped by DestroyClippingRegion or by the destructor. Sizes always
 * report the fixed Letter page.
 */
#include "model/PageDCImpl.h"

#include <cmath>

#include <cairo.h>
#include <pango/pangocairo.h>
#include <wx/bitmap.h>
#include <wx/icon.h>

#include "model/Page.h"
#include "model/PageText.h"

namespace
{
constexpr double kDegrees = M_PI / 180.0;
}

PageDCImpl::PageDCImpl(wxDC* owner, cairo_t* cr)
    : PaintlessDCImpl(owner), cr(cr)
{
    m_ok = cr != nullptr;
    m_font = wxNullFont;
    // A page is black ink on white paper on every output. The context beneath comes with the
    // desktop theme's colours (a window's, light text under a dark theme), which would hide
    // whatever an item draws without choosing a colour of its own.
    m_pen = *wxBLACK_PEN;
    m_brush = *wxWHITE_BRUSH;
    m_backgroundBrush = *wxWHITE_BRUSH;
    m_textForegroundColour = *wxBLACK;
    m_textBackgroundColour = *wxWHITE;
    m_backgroundMode = wxBRUSHSTYLE_TRANSPARENT;
}

PageDCImpl::~PageDCImpl()
{
    // Pops every clip save still pushed, so the cairo state is back to where it was when it was
    // handed over.
    for (; clips > 0; --clips)
        cairo_restore(cr);
}

void PageDCImpl::DoGetSize(int* width, int* height) const
{
    Page::ReportSize(width, height);
}

void PageDCImpl::DoGetSizeMM(int* width, int* height) const
{
    Page::ReportSizeMM(width, height);
}

wxCoord PageDCImpl::GetCharHeight() const
{
    // The height and width of "x" in the current font stand for a character's.
    return PageText::Extent("x", m_font).y;
}

wxCoord PageDCImpl::GetCharWidth() const
{
    return PageText::Extent("x", m_font).x;
}

void PageDCImpl::DoGetTextExtent(const wxString& text, wxCoord* x, wxCoord* y, wxCoord* descent,
                                 wxCoord* externalLeading, const wxFont* font) const
{
    // A font that is passed in and valid takes precedence over the context's font.
    PageText::Report(text, font && font->IsOk() ? *font : m_font, x, y, descent, externalLeading);
}

bool PageDCImpl::DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const
{
    widths.clear();
    for (size_t i = 1; i <= text.length(); ++i)
        widths.push_back(static_cast<int>(std::lround(PageText::Width(text.Left(i), m_font))));
    return true;
}

void PageDCImpl::SetColour(const wxColour& colour)
{
    // Channels run from 0 to 255 in wx and from 0 to 1 in cairo: 255 becomes 1.0 and 128 becomes
    // about 0.502.
    cairo_set_source_rgba(cr, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0,
                          colour.Alpha() / 255.0);
}

bool PageDCImpl::Strokes() const
{
    return m_pen.IsOk() && m_pen.GetStyle() != wxPENSTYLE_TRANSPARENT;
}

bool PageDCImpl::Fills() const
{
    return m_brush.IsOk() && m_brush.GetStyle() != wxBRUSHSTYLE_TRANSPARENT;
}

double PageDCImpl::Nudge() const
{
    const int width = m_pen.IsOk() ? std::max(1, m_pen.GetWidth()) : 1;
    // A line of odd width centred on a whole coordinate covers half pixels on each side. Shifting
    // it by half a pixel puts a 1-pixel line exactly on one row of pixels. A pen width of 0 counts
    // as 1 and is nudged as well.
    return width % 2 == 1 ? 0.5 : 0.0;
}

void PageDCImpl::Stroke()
{
    if (!Strokes())
    {
        // With no pen the path is dropped, so it does not carry over into the next shape.
        cairo_new_path(cr);
        return;
    }
    SetColour(m_pen.GetColour());
    // A pen of width 0 still draws a line one pixel wide.
    cairo_set_line_width(cr, std::max(1, m_pen.GetWidth()));
    switch (m_pen.GetCap())
    {
    case wxCAP_BUTT:
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        break;
    case wxCAP_PROJECTING:
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        break;
    // Any other cap, round included, draws round ends.
    default:
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        break;
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void PageDCImpl::FillThenStroke()
{
    if (Fills())
    {
        SetColour(m_brush.GetColour());
        // fill_preserve keeps the path, so Stroke can outline the same shape after filling.
        cairo_fill_preserve(cr);
    }
    Stroke();
}

void PageDCImpl::Finish(wxCoord x, wxCoord y, wxCoord w, wxCoord h)
{
    FillThenStroke();
    CalcBoundingBox(x, y);
    CalcBoundingBox(x + w, y + h);
}

bool PageDCImpl::FirstThree(const wxPointList* points, wxPoint (&first)[3])
{
    // Fewer than three points, or no list at all, gives false and the caller draws nothing.
    if (!points || points->GetCount() < 3)
        return false;
    auto node = points->GetFirst();
    for (wxPoint& point : first)
    {
        point = *node->GetData();
        node = node->GetNext();
    }
    return true;
}

void PageDCImpl::Clear()
{
    // Painting covers the whole clip area in the background colour; the save and restore put the
    // current source colour back afterwards.
    cairo_save(cr);
    SetColour(m_backgroundBrush.IsOk() ? m_backgroundBrush.GetColour() : *wxWHITE);
    cairo_paint(cr);
    cairo_restore(cr);
}

void PageDCImpl::DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord w, wxCoord h)
{
    wxDCImpl::DoSetClippingRegion(x, y, w, h);
    // Each clip is a saved state intersected with the rectangle, so clips nest and can only narrow
    // the area.
    cairo_save(cr);
    ++clips;
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
}

void PageDCImpl::DestroyClippingRegion()
{
    // Every pushed clip state is popped, removing all clipping at once.
    for (; clips > 0; --clips)
        cairo_restore(cr);
    wxDCImpl::DestroyClippingRegion();
}

void PageDCImpl::DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2)
{
    const double n = Nudge();
    cairo_move_to(cr, x1 + n, y1 + n);
    cairo_line_to(cr, x2 + n, y2 + n);
    Stroke();
    CalcBoundingBox(x1, y1);
    CalcBoundingBox(x2, y2);
}

void PageDCImpl::DoDrawPoint(wxCoord x, wxCoord y)
{
    if (!Strokes())
        return;
    SetColour(m_pen.GetColour());
    cairo_rectangle(cr, x, y, 1, 1);
    cairo_fill(cr);
    CalcBoundingBox(x, y);
}

void PageDCImpl::DoDrawLines(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset)
{
    if (n < 2)
        return;
    const double nudge = Nudge();
    cairo_move_to(cr, points[0].x + xoffset + nudge, points[0].y + yoffset + nudge);
    for (int i = 1; i < n; ++i)
        cairo_line_to(cr, points[i].x + xoffset + nudge, points[i].y + yoffset + nudge);
    Stroke();
    for (int i = 0; i < n; ++i)
        CalcBoundingBox(points[i].x + xoffset, points[i].y + yoffset);
}

void PageDCImpl::DoDrawPolygon(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                               wxPolygonFillMode fillStyle)
{
    if (n < 2)
        return;
    // wxWINDING_RULE maps to cairo's winding rule, and every other mode maps to even-odd.
    cairo_set_fill_rule(cr, fillStyle == wxWINDING_RULE ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
    cairo_move_to(cr, points[0].x + xoffset, points[0].y + yoffset);
    for (int i = 1; i < n; ++i)
        cairo_line_to(cr, points[i].x + xoffset, points[i].y + yoffset);
    cairo_close_path(cr);
    FillThenStroke();
    for (int i = 0; i < n; ++i)
        CalcBoundingBox(points[i].x + xoffset, points[i].y + yoffset);
}

void PageDCImpl::DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc, wxCoord yc)
{
    const double radius = std::hypot(x1 - xc, y1 - yc);
    if (radius == 0.0)
        return;
    const double from = std::atan2(y1 - yc, x1 - xc);
    // When the start and end points are the same, the arc runs once around the whole circle.
    const double to = (x1 == x2 && y1 == y2) ? from - 2 * M_PI : std::atan2(y2 - yc, x2 - xc);
    cairo_new_path(cr);
    // Counter-clockwise on the page, which is clockwise in cairo's downward y.
    cairo_arc_negative(cr, xc, yc, radius, from, to);
    // A filled arc is closed through the centre, making a pie slice; an unfilled one is only
    // stroked.
    if (Fills())
    {
        cairo_line_to(cr, xc, yc);
        cairo_close_path(cr);
    }
    FillThenStroke();
    CalcBoundingBox(xc - static_cast<int>(radius), yc - static_cast<int>(radius));
    CalcBoundingBox(xc + static_cast<int>(radius), yc + static_cast<int>(radius));
}

void PageDCImpl::DoDrawEllipticArc(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double sa, double ea)
{
    if (w <= 0 || h <= 0)
        return;
    cairo_new_path(cr);
    cairo_save(cr);
    // The unit circle is scaled into the ellipse. The path is built in that space, and the state
    // is restored before stroking so that the pen keeps its width rather than being stretched.
    cairo_translate(cr, x + w / 2.0, y + h / 2.0);
    cairo_scale(cr, w / 2.0, h / 2.0);
    if (Fills())
        cairo_move_to(cr, 0, 0);
    // The angles are negated because wx counts degrees counter-clockwise while cairo's y runs
    // downward: sa 0 and ea 90 go from the rightmost point to the top.
    cairo_arc_negative(cr, 0, 0, 1, -sa * kDegrees, -ea * kDegrees);
    if (Fills())
        cairo_close_path(cr);
    cairo_restore(cr);
    Finish(x, y, w, h);
}

void PageDCImpl::DoDrawRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height)
{
    if (width <= 0 || height <= 0)
        return;
    if (Fills())
    {
        SetColour(m_brush.GetColour());
        cairo_rectangle(cr, x, y, width, height);
        cairo_fill(cr);
    }
    if (Strokes())
    {
        // The outline lies inside the rectangle, as on the toolkit's contexts.
        const double n = Nudge();
        // With a 1-pixel pen, a 10 by 10 rectangle at (0, 0) is outlined along 0.5 to 9.5 on each
        // axis.
        cairo_rectangle(cr, x + n, y + n, width - 2 * n, height - 2 * n);
        Stroke();
    }
    CalcBoundingBox(x, y);
    CalcBoundingBox(x + width, y + height);
}

void PageDCImpl::DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height, double radius)
{
    if (width <= 0 || height <= 0)
        return;
    if (radius < 0)
        radius = -radius * std::min(width, height);
    radius = std::min(radius, std::min(width, height) / 2.0);
    const double n = Nudge();
    const double left = x + n, top = y + n, right = x + width - n, bottom = y + height - n;
    cairo_new_path(cr);
    // Four quarter arcs, clockwise on the page starting at the top-right corner; cairo joins them
    // with straight lines, which form the sides.
    cairo_arc(cr, right - radius, top + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, right - radius, bottom - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, left + radius, bottom - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, left + radius, top + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    Finish(x, y, width, height);
}

void PageDCImpl::DoDrawEllipse(wxCoord x, wxCoord y, wxCoord width, wxCoord height)
{
    if (width <= 0 || height <= 0)
        return;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x + width / 2.0, y + height / 2.0);
    cairo_scale(cr, width / 2.0, height / 2.0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    Finish(x, y, width, height);
}

#if wxUSE_SPLINES
void PageDCImpl::DoDrawSpline(const wxPointList* points)
{
    wxPoint p[3];
    if (!FirstThree(points, p))
        return;
    const wxPoint &p0 = p[0], &p1 = p[1], &p2 = p[2];
    // The same curve the PDF draws: from the first point to the third, pulled by the second and
    // by the midpoint of the second and third.
    cairo_move_to(cr, p0.x, p0.y);
    cairo_curve_to(cr, p1.x, p1.y, (p1.x + p2.x) * 0.5, (p1.y + p2.y) * 0.5, p2.x, p2.y);
    Stroke();
    CalcBoundingBox(p0.x, p0.y);
    CalcBoundingBox(p1.x, p1.y);
    CalcBoundingBox(p2.x, p2.y);
}
#endif

void PageDCImpl::DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool useMask)
{
    if (!bitmap.IsOk())
        return;
    // The save and restore keep anything the bitmap sets on cr from reaching later drawing.
    cairo_save(cr);
    bitmap.Draw(cr, x, y, useMask, &m_textForegroundColour, &m_textBackgroundColour);
    cairo_restore(cr);
    CalcBoundingBox(x, y);
    CalcBoundingBox(x + bitmap.GetWidth(), y + bitmap.GetHeight());
}

void PageDCImpl::DoDrawIcon(const wxIcon& icon, wxCoord x, wxCoord y)
{
    // An icon is drawn as a bitmap with its mask applied.
    DoDrawBitmap(icon, x, y, true);
}

void PageDCImpl::DrawLayoutAt(const wxString& text, wxCoord x, wxCoord y, double angle)
{
    if (text.empty())
        return;
    // The layout uses the context's font, the same one that Extent measures below.
    PangoLayout* layout = PageText::LaidOut(text, m_font);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // wx gives the angle in degrees counter-clockwise, while cairo turns clockwise in radians
    // under downward y, so the angle is negated: 90 makes the text read upward.
    if (angle != 0.0)
        cairo_rotate(cr, -angle * kDegrees);
    SetColour(m_textForegroundColour.IsOk() ? m_textForegroundColour : *wxBLACK);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, layout);
    // The current point set by move_to is cleared, so the next shape starts a fresh path.
    cairo_new_path(cr);
    cairo_restore(cr);
    const wxSize extent = PageText::Extent(text, m_font);
    CalcBoundingBox(x, y);
    CalcBoundingBox(x + extent.x, y + extent.y);
}

void PageDCImpl::DoDrawText(const wxString& text, wxCoord x, wxCoord y)
{
    DrawLayoutAt(text, x, y, 0.0);
}

void PageDCImpl::DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle)
{
    DrawLayoutAt(text, x, y, angle);
}
