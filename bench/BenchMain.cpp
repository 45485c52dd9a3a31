// The benchmark program: starts the toolkit (drawing needs it; run under Xvfb without a
// display) and runs every benchmark of this folder. "--once" runs each once without measuring
// (the test run); a benchmark that reports an error fails the program, as one that aborts does.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>
#include <cstdlib>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/modalhook.h>

#include "bench/BenchRun.h"
#include "bench/FreshProcess.h"
#include "kinds/KindTable.h"

namespace
{
// A toolkit assertion is a fault, as in the tests: the run ends here with it, instead of
// waiting for a click in a box nobody sees.
void AbortOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                   const wxString& message)
{
    std::fprintf(stderr, "%s:%d: %s: toolkit assertion \"%s\" failed: %s\n", static_cast<const char*>(file.utf8_str()),
                 line, static_cast<const char*>(function.utf8_str()), static_cast<const char*>(condition.utf8_str()),
                 static_cast<const char*>(message.utf8_str()));
    std::abort();
}

// No benchmark asks anything of a user: a dialog that still comes up is answered with Cancel, and
// the run fails.
struct UnexpectedDialogs : wxModalDialogHook
{
    int Enter(wxDialog* dialog) override
    {
        std::fprintf(stderr, "Unexpected dialog \"%s\"\n", static_cast<const char*>(dialog->GetTitle().utf8_str()));
        ++count;
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
    int count = 0;
};

// Shows the runs as the chosen format does and notes whether any reported an error: the library
// itself still ends with success then.
class ErrorNotingReporter : public benchmark::BenchmarkReporter
{
public:
    explicit ErrorNotingReporter(benchmark::BenchmarkReporter* shown)
        : shown(shown), holdRuns(dynamic_cast<benchmark::ConsoleReporter*>(shown) == nullptr)
    {
    }

    bool ReportContext(const Context& context) override { return shown->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.error_occurred)
            {
                failed = true;
                std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
            }
        if (holdRuns)
            held.insert(held.end(), runs.begin(), runs.end());
        else
            shown->ReportRuns(runs);
    }
    void Finalize() override
    {
        if (!held.empty())
            shown->ReportRuns(held);
        shown->Finalize();
    }

    bool Failed() const { return failed; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> shown;
    // The library's CSV table takes its columns from the first benchmark it is shown and aborts
    // on a counter it has no column for; benchmarks count different things, so a file format is
    // shown all runs at once, when every counter is known. The console shows each as it ends.
    bool holdRuns;
    std::vector<Run> held;
    bool failed = false;
};
}

int main(int argc, char** argv)
{
    BenchRun::ReadOnceFlag(argc, argv);
    std::vector<char*> arguments(argv, argv + argc);
    char shortest[] = "--benchmark_min_time=0";
    if (BenchRun::Once())
        arguments.insert(arguments.begin() + 1, shortest);
    arguments.push_back(nullptr);
    int count = static_cast<int>(arguments.size()) - 1;
    char** words = arguments.data();

    wxSetAssertHandler(AbortOnAssert);
    KindTable::Install();
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(count, words))
    {
        std::fprintf(stderr, "Cannot start the toolkit (is there a display?)\n");
        return 2;
    }
    wxInitAllImageHandlers();
    UnexpectedDialogs unexpected;
    unexpected.Register();
    int status = 0;
    if (!FreshProcess::RunPartIfAsked(count, words, status))
    {
        benchmark::Initialize(&count, words);
        if (benchmark::ReportUnrecognizedArguments(count, words))
            status = 2;
        else
        {
            ErrorNotingReporter reporter(benchmark::CreateDefaultDisplayReporter());
            // The library only warns when its filter takes nothing; a misspelt name would then
            // pass without measuring anything.
            if (benchmark::RunSpecifiedBenchmarks(&reporter) == 0)
            {
                std::fprintf(stderr, "No benchmark matches the filter \"%s\"; nothing was measured.\n",
                             benchmark::GetBenchmarkFilter().c_str());
                status = 1;
            }
            else
                status = reporter.Failed() ? 1 : 0;
        }
        benchmark::Shutdown();
    }
    unexpected.Unregister();
    if (unexpected.count > 0)
        status = 1;
    wxEntryCleanup();
    return status;
}
