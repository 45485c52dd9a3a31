// A big mixed sheet in the main window (LargeSheet), regenerated again and again: what each
// regenerate leaves in the undo history, and what one Undo or Redo costs, with the repaint that
// follows on the screen, when every item of the sheet changed between the two states (the whole
// sheet comes back). A teacher presses the key with idle moments between the presses, where the history
// tidies itself, or holds it down, and the presses come faster than the idle moments: each press
// must stay within a frame (16 ms of processor time; 32 for a held key), and so must each idle
// moment.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/BenchRun.h"
#include "bench/LargeSheet.h"
#include "bench/ProcessMemory.h"
#include "shell/FrameCommandId.h"

namespace
{
// As many regenerates as a teacher makes trying versions of a sheet.
constexpr int kRegenerates = 10;

// Heap the history takes for each regenerate of the whole sheet (the live sheet stays the same
// size: each regenerate replaces every item).
void RegenerateLargeSheet(benchmark::State& state)
{
    LargeSheet sheet(LargeSheet::Items(state.range(0)));
    if (!sheet.Opened(state))
        return;
    // Once untimed, so what the first regenerate sets up for good is not counted.
    sheet.Command(ID_REGENERATE);
    sheet.Idle();
    const int regenerates = BenchRun::Repeats(10);
    double before = 0;
    double after = 0;
    for (auto _ : state)
    {
        before = ProcessMemory::HeapInUseMegabytes();
        for (int r = 0; r < regenerates; ++r)
        {
            sheet.Command(ID_REGENERATE);
            sheet.Idle();
        }
        after = ProcessMemory::HeapInUseMegabytes();
    }
    state.counters["heap_MB_per_regenerate"] = (after - before) / regenerates;
    state.counters["steps"] = static_cast<double>(sheet.History().Size());
}
BENCHMARK(RegenerateLargeSheet)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

// One Undo (or Redo) between two regenerates of the whole sheet, with its repaint, in processor
// time, walking through the history as a teacher pressing the key again and again does. With
// `idle`, the idle moments come between the presses (not counted, but the longest is reported:
// it must not hold up a key press either); without, the presses follow each other as a held key
// sends them, and the heap the history holds beyond its settled size is reported. At either end
// the walk turns back, uncounted.
void StepThroughRegenerates(benchmark::State& state, int measured, int back, bool idle)
{
    LargeSheet sheet(LargeSheet::Items(state.range(0)));
    if (!sheet.Opened(state))
        return;
    for (int r = 0; r < BenchRun::Repeats(kRegenerates); ++r)
        sheet.Command(ID_REGENERATE);
    const UndoHistory& history = sheet.History();
    auto canMeasure = [&]() { return measured == ID_UNDO ? history.CanUndo() : history.CanRedo(); };
    // What the regenerates left for the idle moments (the windows that showed their progress
    // closed, the window painted): not an idle moment after an Undo or Redo, so told apart.
    const double idleAfterRegenerates = sheet.Idle();
    double longestIdle = 0;
    const double settledHeap = ProcessMemory::HeapInUseMegabytes();
    double heapBeyond = 0;
    std::vector<double> presses;
    int unpainted = 0;
    for (auto _ : state)
    {
        // The run that only shows every benchmark runs to its end takes one press: its walk is
        // one step long, and each further iteration would turn back through it.
        if (BenchRun::Once() && !presses.empty())
            continue;
        if (!canMeasure())
        {
            state.PauseTiming();
            longestIdle = std::max(longestIdle, sheet.Idle());
            while (measured == ID_UNDO ? history.CanRedo() : history.CanUndo())
                sheet.Command(back);
            sheet.Idle();
            state.ResumeTiming();
        }
        const long paintsBefore = sheet.Paints();
        const double start = LargeSheet::CpuMilliseconds();
        sheet.Command(measured);
        sheet.Repaint();
        presses.push_back(LargeSheet::CpuMilliseconds() - start);
        unpainted += sheet.Paints() == paintsBefore;
        state.PauseTiming();
        if (idle)
            longestIdle = std::max(longestIdle, sheet.Idle());
        else
            heapBeyond = std::max(heapBeyond, ProcessMemory::HeapInUseMegabytes() - settledHeap);
        state.ResumeTiming();
    }
    if (unpainted > 0)
        state.SkipWithError("a press left the page view unpainted");
    // The mean the benchmark reports leans on how many of the walk's dearer presses (the first
    // after it turns back) its iterations happen to take; the median press does not.
    std::sort(presses.begin(), presses.end());
    if (!presses.empty())
    {
        state.counters["press_cpu_ms_median"] = presses[presses.size() / 2];
        state.counters["press_cpu_ms_max"] = presses.back();
    }
    state.counters["idle_after_regenerates_cpu_ms"] = idleAfterRegenerates;
    if (idle)
        state.counters["idle_cpu_ms_max"] = longestIdle;
    else
    {
        // What a held key left to tidy, in the idle moments once it is let go.
        state.counters["idle_after_cpu_ms_max"] = sheet.Idle();
        state.counters["heap_MB_beyond_settled_max"] = heapBeyond;
    }
}

void UndoLargeSheet(benchmark::State& state)
{
    StepThroughRegenerates(state, ID_UNDO, ID_REDO, true);
}
BENCHMARK(UndoLargeSheet)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

void RedoLargeSheet(benchmark::State& state)
{
    StepThroughRegenerates(state, ID_REDO, ID_UNDO, true);
}
BENCHMARK(RedoLargeSheet)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

void UndoLargeSheetHeldKey(benchmark::State& state)
{
    StepThroughRegenerates(state, ID_UNDO, ID_REDO, false);
}
// Three walks through the history each: how many of the dearer first presses after a turn the
// figures hold does not depend on how many iterations the run happens to choose.
BENCHMARK(UndoLargeSheetHeldKey)->Arg(10000)->Arg(30000)->Iterations(3 * kRegenerates)->Unit(benchmark::kMillisecond);

void RedoLargeSheetHeldKey(benchmark::State& state)
{
    StepThroughRegenerates(state, ID_REDO, ID_UNDO, false);
}
BENCHMARK(RedoLargeSheetHeldKey)->Arg(10000)->Arg(30000)->Iterations(3 * kRegenerates)->Unit(benchmark::kMillisecond);
}
