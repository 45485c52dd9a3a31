// Wrapping and measuring a label: done when directions and instructions are added and whenever a
// test question's text is laid out; the wrapping measures its candidate after every character.
#include <benchmark/benchmark.h>

#include "model/Label.h"
#include "model/TextFormatCode.h"
#include "model/TextMeasure.h"

namespace
{
wxString Paragraph(int words)
{
    wxString text = TextFormatCode::Bold("Directions:") + " ";
    for (int i = 0; i < words; ++i)
        text += (i % 3 == 0) ? "measure " : "the ";
    return text;
}

// A paragraph of about 300 characters over the width of a page.
void WrapParagraph(benchmark::State& state)
{
    const wxString text = Paragraph(static_cast<int>(state.range(0)));
    const wxFont font = TextMeasure::DefaultFont();
    for (auto _ : state)
        benchmark::DoNotOptimize(Label::SetLines(text, 760, font));
    state.SetLabel(wxString::Format("%zu characters", text.length()).ToStdString());
}
BENCHMARK(WrapParagraph)->Arg(60)->Arg(240)->Unit(benchmark::kMicrosecond);

// Building a label: wrapping plus measuring its height.
void BuildLabel(benchmark::State& state)
{
    const wxString text = Paragraph(60);
    for (auto _ : state)
    {
        Label label(text, TextMeasure::DefaultFont(), wxSize(770, 30));
        benchmark::DoNotOptimize(label.GetHeight());
    }
}
BENCHMARK(BuildLabel)->Unit(benchmark::kMicrosecond);
}
