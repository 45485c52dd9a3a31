// Memory of a teacher's long session: a sheet of 1000 integer questions opened in the main
// window, regenerated range(0) times (each kept in the undo history, as the design asks) and
// closed with the Close command, in a process of its own, so that what an earlier benchmark left
// with the allocator does not count. Reports the heap in use and the resident size before the
// sheet was opened, after the regenerates and after Close: once closed, the process should give
// back to the system what the sheet and its history took.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>

#include <wx/dialog.h>
#include <wx/filefn.h>
#include <wx/modalhook.h>

#include "bench/BenchRun.h"
#include "bench/BenchWorkingFolder.h"
#include "bench/FreshProcess.h"
#include "bench/IntegerSheet.h"
#include "bench/ProcessMemory.h"
#include "model/RandomSource.h"
#include "shell/FrameCommandId.h"
#include "shell/MainFrame.h"
#include "shell/WorksheetCreator.h"

namespace
{
constexpr int kQuestions = 1000;
const char kPart[] = "regenerate-and-close";
const char kFile[] = "sheet.swd";

void Command(MainFrame& frame, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(&frame);
    frame.ProcessWindowEvent(event);
}

// Answers the save question at Close with No, as a teacher who is done with the sheet.
struct DiscardChanges : wxModalDialogHook
{
    int Enter(wxDialog*) override { return wxID_NO; }
    void Exit(wxDialog*) override {}
};

FreshProcess::Figures RegenerateAndCloseInMainWindow(const std::vector<std::string>& arguments)
{
    const wxString path = arguments.at(0);
    const int regenerates = std::stoi(arguments.at(1));
    auto* frame = new MainFrame("Slatewise 1.0", wxPoint(25, 25), wxSize(1024, 768));
    WorksheetCreator::ShowMainWindow(*frame);
    RandomSource::Seed(7);

    FreshProcess::Figures figures;
    const double heapBefore = ProcessMemory::HeapInUseMegabytes();
    figures["rss_MB_before_open"] = ProcessMemory::ResidentMegabytes();
    if (!frame->OpenFile(path))
        return {};
    for (int r = 0; r < regenerates; ++r)
    {
        Command(*frame, ID_REGENERATE);
        wxTheApp->Yield(true);
    }
    figures["heap_MB_after_regenerates"] = ProcessMemory::HeapInUseMegabytes() - heapBefore;
    figures["rss_MB_after_regenerates"] = ProcessMemory::ResidentMegabytes();
    {
        DiscardChanges discard;
        discard.Register();
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t startCpu = std::clock();
        Command(*frame, ID_CLOSE);
        figures["close_ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        figures["close_cpu_ms"] = 1000.0 * static_cast<double>(std::clock() - startCpu) / CLOCKS_PER_SEC;
        discard.Unregister();
    }
    if (frame->GetDocument())
        return {};
    figures["heap_MB_after_close"] = ProcessMemory::HeapInUseMegabytes() - heapBefore;
    figures["rss_MB_after_close"] = ProcessMemory::ResidentMegabytes();
    figures["rss_MB_kept_after_close"] = figures["rss_MB_after_close"] - figures["rss_MB_before_open"];
    frame->Destroy();
    wxTheApp->Yield(true);
    return figures;
}
const FreshProcess::Registration registration(kPart, RegenerateAndCloseInMainWindow);

void RegenerateAndClose(benchmark::State& state)
{
    BenchWorkingFolder folder;
    wxString error;
    if (!SaveIntegerSheet(kFile, kQuestions, 7, error))
    {
        state.SkipWithError(error.utf8_str());
        return;
    }
    const std::string path = (wxGetCwd() + "/" + kFile).utf8_string();
    FreshProcess::Figures figures;
    for (auto _ : state)
    {
        std::string why;
        const int regenerates = BenchRun::Repeats(static_cast<int>(state.range(0)));
        figures = FreshProcess::Run(kPart, {path, std::to_string(regenerates)}, why);
        if (figures.empty())
        {
            state.SkipWithError(why.c_str());
            return;
        }
    }
    for (const auto& [name, value] : figures)
        state.counters[name] = value;
}
BENCHMARK(RegenerateAndClose)->Arg(20)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);
}
