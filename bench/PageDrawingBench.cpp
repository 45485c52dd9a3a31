// Drawing one full page into a memory drawing context, as the page view does on every repaint.
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "kinds/basic/Arithmetic.h"
#include "model/Document.h"
#include "model/Page.h"
#include "model/RandomSource.h"

namespace
{
// A first page full of stacked integer additions under the heading: 45 questions.
void DrawFullPage(benchmark::State& state)
{
    RandomSource::Seed(1);
    Document document("bench.swd", 1);
    document.SetProjID(PROJECT_MATH);
    document.AddHeading({"Adding", "Math 7", "Friday, March 6, 2026"});
    for (int i = 0; i < 45; ++i)
    {
        document.Add(new Arithmetic(ArithmeticOptions().Operation(OPERATION_ADDITION).Min(100).Max(999)));
    }
    document.SetLayout();
    Page* page = document.GetPage(1);
    wxBitmap bitmap(Page::kWidth, Page::kHeight, 24);
    wxMemoryDC dc(bitmap);
    for (auto _ : state)
    {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        page->Draw(dc);
    }
    state.counters["cells"] = page->GetNumCells();
}
BENCHMARK(DrawFullPage)->Unit(benchmark::kMillisecond);
}
