#include "model/TextMeasure.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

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
