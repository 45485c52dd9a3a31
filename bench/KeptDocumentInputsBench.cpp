// The inputs kept from the document reader's fuzzing (the seeds, and what the fuzzing found slow
// or failing), each taken through what the fuzz target does with it: read as opening a file does,
// laid out, written, read back, every page drawn with its answers, and exported to PDF. Each is a
// file of a few kilobytes at most; every one should take well under a second.
//
// BM_KeptDocumentInput/NAME times one input warm (the toolkit's fonts and the program's measures
// of earlier runs at hand); first_cpu_ms is its first run in a new process of its own, where
// nothing was measured before, and after_smallest_cpu_ms its first run in a new process after the
// smallest document (a heading alone, smallest_first_cpu_ms), which pays what the process does
// once for whatever document comes first. BM_KeptDocumentInputs runs every kept input once in
// this process and gives the slowest. Target: under 100 ms each, warm and after the smallest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>

#include "bench/BenchRun.h"
#include "bench/FreshProcess.h"
#include "fuzz/DocumentTrial.h"

namespace
{
const char kKeptInput[] = "kept-document-input";

std::vector<std::string> KeptInputs()
{
    std::vector<std::string> paths;
    for (const char* folder : {"/fuzz/corpus/document", "/tests/fixtures/reader"})
    {
        const wxString path = wxString(SLATEWISE_SOURCE_DIR) + folder;
        wxDir dir(path);
        wxString name;
        for (bool more = dir.IsOpened() && dir.GetFirst(&name, wxEmptyString, wxDIR_FILES); more;
             more = dir.GetNext(&name))
            paths.push_back(std::string((path + "/" + name).utf8_str()));
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<unsigned char> Bytes(const std::string& path)
{
    std::vector<unsigned char> bytes;
    wxFile file(wxString::FromUTF8(path));
    if (!file.IsOpened())
        return bytes;
    bytes.resize(static_cast<size_t>(file.Length()));
    if (file.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        bytes.clear();
    return bytes;
}

double CpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

bool Ran(DocumentTrial::Outcome outcome)
{
    return outcome == DocumentTrial::Outcome::Passed || outcome == DocumentTrial::Outcome::Refused;
}

// The smallest document there is: a heading alone.
const char kSmallest[] = "/fuzz/corpus/document/kind-02-heading.swd";

// In a new process: the input's first run there, as the first document of the process or after
// the smallest document (whose run pays what the process does for the first document it meets:
// the fonts found and loaded, the PDF writer started).
FreshProcess::Figures FirstRun(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 2)
        return {};
    const std::vector<unsigned char> bytes = Bytes(arguments[0]);
    const bool afterSmallest = arguments[1] == "after-smallest";
    FreshProcess::Figures figures;
    if (afterSmallest)
    {
        const std::vector<unsigned char> smallest = Bytes(std::string(SLATEWISE_SOURCE_DIR) + kSmallest);
        const double start = CpuMs();
        if (smallest.empty() || !Ran(DocumentTrial::Run(smallest.data(), smallest.size())))
            return {};
        figures["smallest_first_cpu_ms"] = CpuMs() - start;
    }
    const double start = CpuMs();
    if (bytes.empty() || !Ran(DocumentTrial::Run(bytes.data(), bytes.size())))
        return {};
    figures[afterSmallest ? "after_smallest_cpu_ms" : "first_cpu_ms"] = CpuMs() - start;
    return figures;
}
const FreshProcess::Registration firstRun(kKeptInput, FirstRun);

void BM_KeptDocumentInput(benchmark::State& state, const char* name)
{
    const std::string path = std::string(SLATEWISE_SOURCE_DIR) + "/fuzz/corpus/document/" + name;
    const std::vector<unsigned char> bytes = Bytes(path);
    if (bytes.empty())
    {
        state.SkipWithError(("no input at " + path).c_str());
        return;
    }
    for (auto _ : state)
        if (!Ran(DocumentTrial::Run(bytes.data(), bytes.size())))
        {
            state.SkipWithError("the input failed as the fuzz target runs it");
            return;
        }
    FreshProcess::Series series;
    std::string why;
    for (const char* order : {"first", "after-smallest"})
        if (!FreshProcess::RunEach(kKeptInput, {path, order}, BenchRun::Repeats(5), series, why))
        {
            state.SkipWithError(why.c_str());
            return;
        }
    for (const auto& [name, values] : series)
        state.counters[name + "_max"] = *std::max_element(values.begin(), values.end());
}
// The two that the fuzzing once found working for seconds on a long run without a blank.
BENCHMARK_CAPTURE(BM_KeptDocumentInput, slow_wrap_slow_unit, "slow-wrap-slow-unit.swd")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeptDocumentInput, slow_wrap_timeout, "slow-wrap-timeout.swd")->Unit(benchmark::kMillisecond);

void BM_KeptDocumentInputs(benchmark::State& state)
{
    const std::vector<std::string> paths = KeptInputs();
    for (auto _ : state)
    {
        double slowest = 0;
        std::string slowestName;
        for (const std::string& path : paths)
        {
            const std::vector<unsigned char> bytes = Bytes(path);
            const double start = CpuMs();
            if (!Ran(DocumentTrial::Run(bytes.data(), bytes.size())))
            {
                state.SkipWithError(("the input failed as the fuzz target runs it: " + path).c_str());
                return;
            }
            const double took = CpuMs() - start;
            if (took > slowest)
            {
                slowest = took;
                slowestName = wxFileName(wxString::FromUTF8(path)).GetFullName().ToStdString();
            }
        }
        state.counters["slowest_cpu_ms"] = slowest;
        state.counters["inputs"] = static_cast<double>(paths.size());
        state.SetLabel("slowest: " + slowestName);
    }
}
BENCHMARK(BM_KeptDocumentInputs)->Iterations(1)->Unit(benchmark::kMillisecond);
}
