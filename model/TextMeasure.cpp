#include "model/TextMeasure.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/pen.h>

#include "model/FixedMetricsDC.h"
#include "model/Question.h"

namespace
{
FixedMetricsDC* fixedContext = nullptr;
unsigned metricsVersion = 0;

wxMemoryDC& RealContext()
{
    // Made once and kept to the end: measuring happens after every keystroke in the dialogs, and
    // a memory context outliving the toolkit's clean-up must not be destroyed after it.
    static wxMemoryDC* context = nullptr;
    if (!context)
    {
        static wxBitmap* bitmap = new wxBitmap(16, 16, 24);
        context = new wxMemoryDC(*bitmap);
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
