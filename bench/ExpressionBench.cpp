#include <benchmark/benchmark.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "kinds/algebra/Expression.h"

namespace
{
// The longest text of whole units (and the last one) within the length.
wxString Repeated(const wxString& unit, const wxString& last, int length = Expression::kMaxTypedLength)
{
    wxString text;
    while (text.length() + unit.length() + last.length() <= size_t(length))
        text += unit;
    return text + last;
}

// The longest accepted text of units wrapped around one another: "1/(1/(...x...))".
wxString Nested(const wxString& open, const wxString& middle)
{
    wxString text = middle;
    while (text.length() + open.length() + 1 <= size_t(Expression::kMaxTypedLength))
        text = open + text + ")";
    return text;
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
    state.counters["characters"] = static_cast<double>(typed.length());
}
}

// A custom equation of the usual length.
static void BM_TypesetTypicalEquation(benchmark::State& state)
{
    TypesetTyped(state, "2(x+1)^2 - 3/4x = (x-1)/(x+2) + 5");
}
BENCHMARK(BM_TypesetTypicalEquation)->Unit(benchmark::kMillisecond);

// The longest accepted text as a chain of divisions: every level asks for the heights of the
// levels it stands on.
static void BM_TypesetLongestFractionChain(benchmark::State& state)
{
    TypesetTyped(state, Repeated("2/", "3"));
}
BENCHMARK(BM_TypesetLongestFractionChain)->Unit(benchmark::kMillisecond);

// The longest accepted text as fractions nested in their denominators.
static void BM_TypesetLongestNestedDenominators(benchmark::State& state)
{
    TypesetTyped(state, Nested("1/(", "x"));
}
BENCHMARK(BM_TypesetLongestNestedDenominators)->Unit(benchmark::kMillisecond);

// The longest accepted text, as powers of fractions.
static void BM_TypesetLongestPowerChain(benchmark::State& state)
{
    TypesetTyped(state, Repeated("(1/2)^", "2"));
}
BENCHMARK(BM_TypesetLongestPowerChain)->Unit(benchmark::kMillisecond);

// Half as long a chain of each kind: typesetting grows in proportion to the length of the text,
// so each takes about half the time of the longest.
static void BM_TypesetHalfFractionChain(benchmark::State& state)
{
    TypesetTyped(state, Repeated("2/", "3", Expression::kMaxTypedLength / 2));
}
BENCHMARK(BM_TypesetHalfFractionChain)->Unit(benchmark::kMillisecond);

static void BM_TypesetHalfPowerChain(benchmark::State& state)
{
    TypesetTyped(state, Repeated("(1/2)^", "2", Expression::kMaxTypedLength / 2));
}
BENCHMARK(BM_TypesetHalfPowerChain)->Unit(benchmark::kMillisecond);
