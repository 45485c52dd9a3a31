#include "model/TextMeasure.h"

#include <cairo.h>
#include <cmath>
#include <wx/brush.h>
#include <wx/pen.h>

#include "model/FixedMetricsDC.h"
#include "model/PageDC.h"
#include "model/PageText.h"
#include "model/Question.h"

namespace
{
FixedMetricsDC* fixedContext = nullptr;
unsigned metricsVersion = 0;

PageDC& RealContext()
{
    // Made once and kept to the end: measuring happens after every keystroke in the dialogs. It
    // measures on the page's own basis, never the screen's, so a document lays out the same on
    // every desktop.
    static PageDC* context = nullptr;
    if (!context)
    {
        static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 16, 16);
        static cairo_t* cr = cairo_create(surface);
        context = new PageDC(cr);
    }
    return *context;
}
}

wxDC& TextMeasure::Context(const wxFont& font)
{
    wxDC& dc = fixedContext ? static_cast<wxDC&>(*fixedContext) : static_cast<wxDC&>(RealContext());
    dc.SetFont(font.IsOk() ? font : DefaultFont());
    return dc;
}

wxSize TextMeasure::Extent(const wxString& text, const wxFont& font)
{
    wxCoord w = 0, h = 0;
    Context(font).GetTextExtent(text, &w, &h);
    return wxSize(w, h);
}

double TextMeasure::ExactWidth(const wxString& text, const wxFont& font)
{
    if (fixedContext)
        return Width(text, font);
    return PageText::Width(text, font.IsOk() ? font : DefaultFont());
}

int TextMeasure::UnkeptWidth(const wxString& text, const wxFont& font)
{
    if (fixedContext)
        return Width(text, font);
    // The page context rounds the same unrounded width to its extent.
    return static_cast<int>(std::lround(ExactWidth(text, font)));
}

wxRect TextMeasure::Ink(const wxString& text, const wxFont& font)
{
    if (fixedContext)
        return text.empty() ? wxRect() : wxRect(wxPoint(0, 0), Extent(text, font));
    return PageText::Ink(text, font.IsOk() ? font : DefaultFont());
}

wxRect TextMeasure::Drawn(const std::function<void(wxDC&)>& draw)
{
    wxDC& dc = Context(DefaultFont());
    dc.SetTextForeground(*wxBLACK);
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.ResetBoundingBox();
    draw(dc);
    const wxRect box(dc.MinX(), dc.MinY(), dc.MaxX() - dc.MinX(), dc.MaxY() - dc.MinY());
    // Whatever font the drawing left behind, the next measurement selects its own.
    dc.SetFont(DefaultFont());
    return box;
}

wxFont TextMeasure::DefaultFont()
{
    return Question::DefaultFont();
}

unsigned TextMeasure::MetricsVersion()
{
    return metricsVersion;
}

void TextMeasure::ForgetKept()
{
    // Whatever was kept under the present metrics is measured anew.
    ++metricsVersion;
    PageText::ForgetKept();
}

TextMeasure::FixedMetrics::FixedMetrics(int charWidth, int lineHeight)
    : dc(new FixedMetricsDC(charWidth, lineHeight))
{
    fixedContext = dc.get();
    ++metricsVersion;
}

TextMeasure::FixedMetrics::~FixedMetrics()
{
    fixedContext = nullptr;
    ++metricsVersion;
}
