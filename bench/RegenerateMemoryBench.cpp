// Memory of a teacher's long session: a sheet of 1000 integer questions regenerated range(0) times,
// each time recorded in the undo history as the main window does, and then closed. Reports the heap
// in use after the regenerates (the undo history keeps every version) and what is still in use once
// the sheet and its history are gone.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "kinds/basic/Arithmetic.h"
#include "model/Document.h"
#include "model/RandomSource.h"
#include "shell/UndoHistory.h"

namespace
{
constexpr int kQuestions = 1000;
constexpr double kMegabyte = 1024.0 * 1024.0;

double HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

void RegenerateAndClose(benchmark::State& state)
{
    double grown = 0;
    double left = 0;
    for (auto _ : state)
    {
        RandomSource::Seed(7);
        const double start = HeapInUse();
        auto* sheet = new Document("bench.swd", 1);
        sheet->SetProjID(PROJECT_MATH);
        sheet->AddHeading("Review", "Math 7", "", 1, true, true);
        for (int i = 0; i < kQuestions; ++i)
            sheet->Add(new Arithmetic(i % 4, 999, 10, false, false));
        auto* history = new UndoHistory;
        history->Record(*sheet);
        for (int r = 0; r < state.range(0); ++r)
        {
            sheet->Regenerate();
            history->Record(*sheet);
        }
        grown = HeapInUse() - start;
        // Closing, as the main window does: the document goes, then its history.
        delete sheet;
        history->Clear();
        delete history;
        left = HeapInUse() - start;
    }
    state.counters["heap_MB_after_regenerates"] = grown / kMegabyte;
    state.counters["heap_MB_after_close"] = left / kMegabyte;
}
BENCHMARK(RegenerateAndClose)->Arg(20)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);
}
