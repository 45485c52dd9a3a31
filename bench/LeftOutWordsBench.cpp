// The list of words a new puzzle left out. A puzzle made in the editors leaves out at most a few
// of its 60 words, but one read from a document holds what its file holds; the list is filled
// once, from the puzzle's map, and must grow with its words alone.
#include <benchmark/benchmark.h>
#include <map>
#include <wx/listctrl.h>
#include <wx/string.h>

#include "bench/BenchRun.h"
#include "puzzles/LeftOutWordsDialog.h"

namespace
{
void BM_ShowLeftOutWords(benchmark::State& state)
{
    std::map<wxString, wxString> words;
    const long count = BenchRun::Size(state.range(0));
    for (long i = 0; i < count; ++i)
        words[wxString::Format("w%ld", i)] = "No place on the grid crosses a word already placed.";
    for (auto _ : state)
    {
        LeftOutWordsDialog warning(nullptr, words);
        benchmark::DoNotOptimize(warning.GetList()->GetItemCount());
    }
    state.counters["words"] = static_cast<double>(count);
}
BENCHMARK(BM_ShowLeftOutWords)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}
