// Saving and reading a document of 300 items: a heading, 296 plain questions and three pictures.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <vector>

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>

#include "model/Document.h"
#include "model/Heading.h"
#include "model/Image.h"
#include "model/Question.h"
#include "model/RecordWriter.h"
#include "shell/DocumentReader.h"

namespace
{
constexpr int kItems = 300;
constexpr int kPictures = 3;

struct Sample
{
    Document document;
    std::vector<std::unique_ptr<Question>> items;

    Sample()
    {
        document.SetName("Benchmark");
        document.SetProjID(PROJECT_MATH);
        Add(new Heading());
        for (int i = 1; i < kItems - kPictures; ++i)
            Add(new Question(i));
        for (int i = 0; i < kPictures; ++i)
        {
            wxImage picture(300, 200);
            picture.SetRGB(wxRect(0, 0, 300, 200), 40 * i, 100, 200);
            Add(new Image(picture));
        }
    }
    ~Sample()
    {
        // The document's destructor still touches its items.
        for (int i = document.GetNumCells(); i >= 1; --i)
            document.Remove(document.GetQuestion(i));
        for (int i = document.GetNumImages(); i >= 1; --i)
            document.Remove(document.GetImage(i));
    }
    void Add(Question* item)
    {
        items.emplace_back(item);
        document.Add(item);
    }
};

wxString TemporaryPath()
{
    char templ[] = "/tmp/slatewise-bench-XXXXXX";
    const char* dir = mkdtemp(templ);
    return wxString(dir ? dir : "/tmp") + "/bench.swd";
}

void DeleteItems(Document& document)
{
    std::vector<Question*> items;
    for (int i = 1; i <= document.GetNumCells(); ++i)
        items.push_back(document.GetQuestion(i));
    for (int i = 1; i <= document.GetNumImages(); ++i)
        items.push_back(document.GetImage(i));
    for (Question* item : items)
        document.Remove(item);
    for (Question* item : items)
        delete item;
}

void SaveDocument(benchmark::State& state)
{
    Sample sample;
    const wxString path = TemporaryPath();
    for (auto _ : state)
    {
        wxString error;
        if (!sample.document.Save(path, &error))
            state.SkipWithError(error.utf8_str());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(wxFileName::GetSize(path).GetValue()));
    wxRemoveFile(path);
}

void WriteDocumentBytes(benchmark::State& state)
{
    Sample sample;
    for (auto _ : state)
    {
        RecordWriter file;
        sample.document.WriteTo(file);
        benchmark::DoNotOptimize(file.GetBytes().data());
    }
}

void ReadDocument(benchmark::State& state)
{
    Sample sample;
    const wxString path = TemporaryPath();
    wxString error;
    if (!sample.document.Save(path, &error))
    {
        state.SkipWithError(error.utf8_str());
        return;
    }
    for (auto _ : state)
    {
        Document document;
        if (!DocumentReader::ReadFile(path, document))
            state.SkipWithError("the document could not be read");
        state.PauseTiming();
        DeleteItems(document);
        state.ResumeTiming();
    }
    wxRemoveFile(path);
}
}

BENCHMARK(SaveDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteDocumentBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadDocument)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Items hold fonts, which the toolkit makes only with a display (run under xvfb-run).
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
