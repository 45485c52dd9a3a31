#include <benchmark/benchmark.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "kinds/algebra/Equation.h"
#include "model/RandomSource.h"
#include "model/TextMeasure.h"

// One new equation as the options dialog builds its samples at every click: the text generated,
// parsed and measured once. The argument is the format.
static void BM_GenerateEquation(benchmark::State& state)
{
    RandomSource::Seed(1);
    const int type = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        Equation q(EquationOptions().Type(type).Min(1).Max(99).Fractions(true).Negative(true));
        benchmark::DoNotOptimize(q.GetHeight());
    }
}
BENCHMARK(BM_GenerateEquation)->DenseRange(0, 5);

// Drawing one two-step fraction equation with its answer, as every repaint of a page does.
static void BM_DrawEquationWithAnswer(benchmark::State& state)
{
    RandomSource::Seed(3);
    Equation q(EquationOptions().Type(4).Min(1).Max(49).Fractions(true).Negative(true));
    q.SetShowAnswer(true);
    wxBitmap bitmap(Equation::kWidth, 200, 24);
    wxMemoryDC dc(bitmap);
    dc.SetFont(TextMeasure::DefaultFont());
    for (auto _ : state)
        q.Draw(dc, 1.0, 0, 0);
}
BENCHMARK(BM_DrawEquationWithAnswer);
