#include <benchmark/benchmark.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "kinds/algebra/Expression.h"

namespace
{
wxString Repeated(const wxString& unit, const wxString& last)
{
    wxString text;
    while (text.length() + unit.length() + last.length() <= size_t(Expression::kMaxTypedLength))
        text += unit;
    return text + last;
}

// Normalise, parse and typeset a text on a page-sized memory context, as the equation editor's
// preview does after every keystroke.
void TypesetTyped(benchmark::State& state, const wxString& typed)
{
    wxBitmap bitmap(800, 400, 24);
    wxMemoryDC dc(bitmap);
    for (auto _ : state)
    {
        dc.SetFont(wxFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS)));
        Expression tree(Expression::CheckSyntax(typed));
        benchmark::DoNotOptimize(tree.Draw(dc, 1.0, 10, 100));
    }
}
}

// A custom equation of the usual length.
static void BM_TypesetTypicalEquation(benchmark::State& state)
{
    TypesetTyped(state, "2(x+1)^2 - 3/4x = (x-1)/(x+2) + 5");
}
BENCHMARK(BM_TypesetTypicalEquation)->Unit(benchmark::kMillisecond);

// The longest accepted text, as fractions nested to the right: every level measures the levels
// below it again.
static void BM_TypesetLongestFractionChain(benchmark::State& state)
{
    TypesetTyped(state, Repeated("2/", "3"));
}
BENCHMARK(BM_TypesetLongestFractionChain)->Unit(benchmark::kMillisecond);

// The longest accepted text, as powers of fractions.
static void BM_TypesetLongestPowerChain(benchmark::State& state)
{
    TypesetTyped(state, Repeated("(1/2)^", "2"));
}
BENCHMARK(BM_TypesetLongestPowerChain)->Unit(benchmark::kMillisecond);
