// Saving, reading and opening documents as a teacher has them: a test of typed questions whose
// texts are about 130 characters, every one different, so that reading wraps real text.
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
#include "model/RandomSource.h"
#include "model/RecordWriter.h"
#include "model/TextFormatCode.h"
#include "model/TextMeasure.h"
#include "quiz/CustomQuestion.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/TrueFalseQuestion.h"

namespace
{
constexpr int kPictures = 3;

const char* const kWords[] = {"which",     "of",        "the",        "following", "describes",  "how",
                              "water",     "moves",     "through",    "a",         "plant",      "during",
                              "photosynthesis",         "when",       "sunlight",  "is",         "strongest",
                              "explain",   "your",      "answer",     "using",     "evidence",   "from",
                              "experiment", "in",       "class",      "and",       "compare",    "it",
                              "with",      "results",   "another",    "group",     "temperature", "changes",
                              "Mississippi", "river",   "delta",      "formed",    "over",       "thousands",
                              "years",     "because",   "sediment",   "settles",   "where",      "current",
                              "slows",     "what",      "would",      "happen",    "if",         "rainfall"};

// A question of about length characters, begun in bold as the dialogs' text box writes it.
wxString QuestionText(int length)
{
    wxString text = TextFormatCode::Bold(wxString::Format("Question %d:", RandomSource::Next() % 100)) + " ";
    while (static_cast<int>(text.length()) < length)
        text += wxString(kWords[RandomSource::Next() % (sizeof(kWords) / sizeof(kWords[0]))]) + " ";
    text.Trim();
    text += "?";
    return text;
}

// A test of the typed kinds in turn, with a heading and three pictures.
struct Sample
{
    Document document;

    explicit Sample(int count)
    {
        RandomSource::Seed(11);
        document.SetName("Benchmark");
        document.SetProjID(PROJECT_TEST);
        Add(new Heading());
        for (int i = 1; i < count - kPictures; ++i)
        {
            const wxString text = QuestionText(130);
            if (i % 3 == 0)
                Add(new CustomQuestion(TextQuestionFields().Text(text).Description("open"), QuestionText(60)));
            else if (i % 3 == 1)
                Add(new TrueFalseQuestion(TextQuestionFields().Text(text).Description("true or false"), i % 2 == 0));
            else
            {
                std::vector<wxString> choices;
                for (int k = 0; k < MultipleChoiceQuestion::kChoices; ++k)
                    choices.push_back(QuestionText(25));
                Add(new MultipleChoiceQuestion(TextQuestionFields().Text(text).Description("choice"),
                                               MultipleChoiceAnswers().Choices(choices).Correct(i % 5)));
            }
        }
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
    Sample sample(300);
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
    Sample sample(300);
    for (auto _ : state)
    {
        RecordWriter file;
        sample.document.WriteTo(file);
        benchmark::DoNotOptimize(file.GetBytes().data());
    }
}

void ReadDocument(benchmark::State& state)
{
    Sample sample(300);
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

// Saving the test and reading it back, in processor time: what saving and opening again costs.
void SaveAndReadDocument(benchmark::State& state)
{
    Sample sample(static_cast<int>(state.range(0)));
    TemporaryFile file;
    for (auto _ : state)
    {
        wxString error;
        if (!sample.document.Save(file.path, &error))
            state.SkipWithError(error.utf8_str());
        Document document;
        if (!DocumentReader::ReadFile(file.path, document))
            state.SkipWithError("the document could not be read");
        state.PauseTiming();
        DocumentReader::DiscardItems(document);
        state.ResumeTiming();
    }
}

// Opening a document: reading every item and laying the pages out, as the main window does
// before it shows the first page. Cold: as the first document a program opens, before any word
// of its font was measured (the words measured are kept while the program runs).
void OpenDocument(benchmark::State& state, bool cold)
{
    TemporaryFile file;
    {
        Sample sample(static_cast<int>(state.range(0)));
        wxString error;
        if (!sample.document.Save(file.path, &error))
        {
            state.SkipWithError(error.utf8_str());
            return;
        }
    }
    for (auto _ : state)
    {
        if (cold)
        {
            state.PauseTiming();
            // Swapping the metrics forgets every width kept.
            { TextMeasure::FixedMetrics forget(10, 16); }
            state.ResumeTiming();
        }
        Document document;
        if (!DocumentReader::ReadFile(file.path, document))
            state.SkipWithError("the document could not be read");
        document.SetLayout();
        benchmark::DoNotOptimize(document.GetNumPages());
        state.PauseTiming();
        DocumentReader::DiscardItems(document);
        state.ResumeTiming();
    }
}
}

BENCHMARK(SaveDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteDocumentBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAndReadDocument)->Arg(300)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDocument, Warm, false)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenDocument, Cold, true)->Arg(1000)->Unit(benchmark::kMillisecond);
