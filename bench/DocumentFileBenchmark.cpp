// Saving and reading a document of 300 items: a heading, 296 plain questions and three pictures.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <vector>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "model/Document.h"
#include "model/DocumentReader.h"
#include "model/Heading.h"
#include "model/Image.h"
#include "model/Question.h"
#include "model/RecordWriter.h"

namespace
{
constexpr int kItems = 300;
constexpr int kPictures = 3;

struct Sample
{
    Document document;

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
    void Add(Question* item) { document.Add(item); }
};

// A document file in a fresh folder, removed with it at the end of the scope.
struct TemporaryFile
{
    TemporaryFile()
    {
        char templ[] = "/tmp/slatewise-bench-XXXXXX";
        const char* made = mkdtemp(templ);
        folder = made ? made : "/tmp";
        path = folder + "/bench.swd";
    }
    ~TemporaryFile()
    {
        wxRemoveFile(path);
        wxRmdir(folder);
    }
    wxString folder;
    wxString path;
};


void SaveDocument(benchmark::State& state)
{
    Sample sample;
    TemporaryFile file;
    const wxString& path = file.path;
    for (auto _ : state)
    {
        wxString error;
        if (!sample.document.Save(path, &error))
            state.SkipWithError(error.utf8_str());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(wxFileName::GetSize(path).GetValue()));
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
    TemporaryFile file;
    const wxString& path = file.path;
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
        DocumentReader::DiscardItems(document);
        state.ResumeTiming();
    }
}
}

BENCHMARK(SaveDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteDocumentBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadDocument)->Unit(benchmark::kMillisecond);
