// The question database grows by one record for every confirmed test-question dialog, and the
// question bank reads all of it each time it opens: a teacher's collection of years may hold a
// hundred thousand questions. Every append must stay quick however large the file has grown.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include <wx/filefn.h>
#include <wx/listctrl.h>

#include "bench/BenchRun.h"
#include "bench/BenchWorkingFolder.h"
#include "model/RecordWriter.h"
#include "quiz/CustomQuestion.h"
#include "quiz/DatabaseDialog.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/QuestionDatabase.h"
#include "quiz/TrueFalseQuestion.h"

namespace
{
// One question of each typed kind, as the dialogs make them.
std::vector<std::unique_ptr<Question>> Samples()
{
    std::vector<std::unique_ptr<Question>> samples;
    samples.push_back(std::make_unique<CustomQuestion>(
        TextQuestionFields().Text("Explain why the moon shows phases as it orbits the earth.").Description(""),
        "The sunlit half is seen from changing angles."));
    samples.push_back(
        std::make_unique<TrueFalseQuestion>(TextQuestionFields().Text("Mars has two moons.").Description(""), true));
    std::vector<wxString> choices = {"Paris", "Lyon", "Marseille", "Nice", "Lille"};
    samples.push_back(std::make_unique<MultipleChoiceQuestion>(TextQuestionFields().Text("What is the capital of France?"),
                                                               MultipleChoiceAnswers().Choices(choices).Correct(0)));
    MatchingQuestion::Pairs pairs = {{"cat", "kitten"}, {"dog", "puppy"}, {"cow", "calf"}, {"horse", "foal"}};
    samples.push_back(std::make_unique<MatchingQuestion>(TextQuestionFields().Text("Match each animal with its young."),
                                                         pairs));
    return samples;
}

// A database of about the given size (in records or bytes) in a fresh folder, which becomes the
// working directory. Descriptions differ, with one in fifty repeated by a later record, as edits
// of a question do.
class DatabaseFolder
{
public:
    DatabaseFolder(size_t records, size_t bytes)
    {
        auto samples = Samples();
        RecordWriter file;
        for (size_t i = 0; (records && i < records) || (bytes && file.GetSize() < bytes); ++i)
        {
            Question& question = *samples[i % samples.size()];
            const size_t topic = i % 50 == 49 ? i - 7 : i;
            question.SetDescription(wxString::Format("Question %zu of unit %zu", topic, topic % 37));
            question.Save(file);
        }
        std::FILE* out = std::fopen(QuestionDatabase::kFileName, "wb");
        std::fwrite(file.GetBytes().data(), 1, file.GetSize(), out);
        std::fclose(out);
    }

private:
    BenchWorkingFolder folder;
};

// The bank dialog opens: the whole file read, one entry per description, the list filled.
void BM_OpenQuestionBank(benchmark::State& state)
{
    DatabaseFolder database(static_cast<size_t>(BenchRun::Size(state.range(0))), 0);
    for (auto _ : state)
    {
        DatabaseDialog dialog(nullptr);
        benchmark::DoNotOptimize(dialog.GetBankList()->GetItemCount());
    }
}
BENCHMARK(BM_OpenQuestionBank)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The records alone, without the dialog.
void BM_ReadQuestionDatabase(benchmark::State& state)
{
    DatabaseFolder database(static_cast<size_t>(BenchRun::Size(state.range(0))), 0);
    for (auto _ : state)
    {
        std::vector<std::unique_ptr<Question>> questions;
        QuestionDatabase().Read(questions);
        benchmark::DoNotOptimize(questions.size());
    }
}
BENCHMARK(BM_ReadQuestionDatabase)->Arg(100000)->Unit(benchmark::kMillisecond);

// One confirmed question dialog adds its question to a database of the given size in bytes.
void BM_AppendToQuestionDatabase(benchmark::State& state)
{
    DatabaseFolder database(0, static_cast<size_t>(state.range(0)));
    auto samples = Samples();
    Question& question = *samples[0];
    question.SetDescription("A new question");
    for (auto _ : state)
        benchmark::DoNotOptimize(QuestionDatabase().Append(question));
}
BENCHMARK(BM_AppendToQuestionDatabase)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
}
