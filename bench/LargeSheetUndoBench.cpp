// A big math sheet in the main window, regenerated again and again: what each regenerate leaves
// in the undo history, and what one Undo or Redo costs when every item of the sheet changed
// between the two states (the whole sheet comes back). The interactive steps, and the history's
// tidying in the idle moments between them, must stay within a frame (16 ms of processor time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>

#include <wx/filefn.h>

#include "bench/BenchRun.h"
#include "bench/BenchWorkingFolder.h"
#include "bench/IntegerSheet.h"
#include "bench/ProcessMemory.h"
#include "shell/FrameCommandId.h"
#include "shell/MainFrame.h"
#include "shell/UndoHistory.h"
#include "shell/WorksheetCreator.h"

namespace
{
const char kFile[] = "large.swd";

// The sheet's size: as asked, or, for the run that only shows every benchmark runs to its end,
// a sheet small enough to generate in the sanitized build.
int Questions(const benchmark::State& state)
{
    return BenchRun::Once() ? 100 : static_cast<int>(state.range(0));
}

// The sheet saved, opened in a main window, and closed with the window at the end.
class OpenSheet
{
public:
    explicit OpenSheet(int questions)
    {
        if (!SaveIntegerSheet(kFile, questions, 9, error))
            return;
        frame = new MainFrame("Slatewise 1.0", wxPoint(25, 25), wxSize(1024, 768));
        WorksheetCreator::ShowMainWindow(*frame);
        if (!frame->OpenFile(wxGetCwd() + "/" + kFile))
            error = "the sheet could not be opened";
    }
    ~OpenSheet()
    {
        if (!frame)
            return;
        // Unsaved changes are dropped without the save question.
        frame->CloseCurrentFile();
        frame->Destroy();
        wxTheApp->Yield(true);
    }
    OpenSheet(const OpenSheet&) = delete;
    OpenSheet& operator=(const OpenSheet&) = delete;

    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }

    BenchWorkingFolder folder;
    MainFrame* frame = nullptr;
    wxString error;
};

// Heap the history takes for each regenerate of the whole sheet (the live sheet stays the same
// size: each regenerate replaces every item).
void RegenerateLargeSheet(benchmark::State& state)
{
    OpenSheet sheet(Questions(state));
    if (!sheet.error.empty())
    {
        state.SkipWithError(sheet.error.utf8_str());
        return;
    }
    // Once untimed, so what the first regenerate sets up for good is not counted.
    sheet.Command(ID_REGENERATE);
    const int regenerates = BenchRun::Repeats(10);
    double before = 0;
    double after = 0;
    for (auto _ : state)
    {
        before = ProcessMemory::HeapInUseMegabytes();
        for (int r = 0; r < regenerates; ++r)
            sheet.Command(ID_REGENERATE);
        after = ProcessMemory::HeapInUseMegabytes();
    }
    state.counters["heap_MB_per_regenerate"] = (after - before) / regenerates;
    state.counters["steps"] = static_cast<double>(sheet.frame->GetHistory().Size());
}
BENCHMARK(RegenerateLargeSheet)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

double ThreadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The idle moments after a step, as they come between two key presses, until the history has
// nothing left to tidy; the longest, in processor time.
double IdleUntilSettled(OpenSheet& sheet)
{
    double longest = 0;
    do
    {
        const double start = ThreadCpuMilliseconds();
        wxTheApp->Yield(true);
        longest = std::max(longest, ThreadCpuMilliseconds() - start);
    } while (!sheet.frame->GetHistory().IsSettled());
    return longest;
}

// One Undo (or Redo) between two regenerates of the whole sheet, in processor time, walking
// through the history as a teacher pressing the key again and again does, with the idle moments
// between the presses (not counted, but the longest is reported: it must not hold up a key press
// either). At either end the walk turns back, uncounted.
void StepThroughRegenerates(benchmark::State& state, int measured, int back)
{
    OpenSheet sheet(Questions(state));
    if (!sheet.error.empty())
    {
        state.SkipWithError(sheet.error.utf8_str());
        return;
    }
    for (int r = 0; r < BenchRun::Repeats(6); ++r)
        sheet.Command(ID_REGENERATE);
    const UndoHistory& history = sheet.frame->GetHistory();
    auto canMeasure = [&]() { return measured == ID_UNDO ? history.CanUndo() : history.CanRedo(); };
    double longestIdle = IdleUntilSettled(sheet);
    for (auto _ : state)
    {
        if (!canMeasure())
        {
            state.PauseTiming();
            while (measured == ID_UNDO ? history.CanRedo() : history.CanUndo())
            {
                sheet.Command(back);
                IdleUntilSettled(sheet);
            }
            state.ResumeTiming();
        }
        sheet.Command(measured);
        state.PauseTiming();
        longestIdle = std::max(longestIdle, IdleUntilSettled(sheet));
        state.ResumeTiming();
    }
    state.counters["idle_cpu_ms_max"] = longestIdle;
}

void UndoLargeSheet(benchmark::State& state)
{
    StepThroughRegenerates(state, ID_UNDO, ID_REDO);
}
BENCHMARK(UndoLargeSheet)->Arg(10000)->Unit(benchmark::kMillisecond);

void RedoLargeSheet(benchmark::State& state)
{
    StepThroughRegenerates(state, ID_REDO, ID_UNDO);
}
BENCHMARK(RedoLargeSheet)->Arg(10000)->Unit(benchmark::kMillisecond);
}
