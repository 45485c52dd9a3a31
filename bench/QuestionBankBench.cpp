// The question database grows by one record for every confirmed test-question dialog, and the
// question bank reads all of it each time it opens: a teacher's collection of years may hold a
// hundred thousand questions. Every append must stay quick however large the file has grown.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/listctrl.h>

#include "bench/BenchRun.h"
#include "bench/BenchWorkingFolder.h"
#include "bench/FreshProcess.h"
#include "bench/FreshProgram.h"
#include "bench/Spread.h"
#include "model/RecordWriter.h"
#include "quiz/CustomQuestion.h"
#include "quiz/DatabaseDialog.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/QuestionDatabase.h"
#include "quiz/TrueFalseQuestion.h"
#include "shell/MainFrame.h"

namespace
{
// One question of each typed kind, as the dialogs make them, with texts of the length a teacher
// types: a question of a sentence or two, often with a bold lead, answers of a few words to a
// sentence, five to six pairs to match.
std::vector<std::unique_ptr<Question>> Samples()
{
    std::vector<std::unique_ptr<Question>> samples;
    samples.push_back(std::make_unique<CustomQuestion>(
        TextQuestionFields().Text("\x02" "bShort answer.\x02" "/b  Explain why the moon shows phases as it orbits the "
                                  "earth, and say which phase we see when the moon lies between the earth and the sun."),
        "The sun always lights half of the moon; as the moon orbits, we see changing parts of that lit half. Between "
        "the earth and the sun its lit half faces away from us: a new moon."));
    samples.push_back(std::make_unique<TrueFalseQuestion>(
        TextQuestionFields().Text("Mars has two small moons, Phobos and Deimos, which are thought to be captured "
                                  "asteroids."),
        true));
    std::vector<wxString> choices = {"Paris, on the Seine", wxString::FromUTF8("Lyon, where the Rh\xC3\xB4ne meets the Sa\xC3\xB4ne"),
                                     "Marseille, on the Mediterranean", "Bordeaux, on the Garonne",
                                     "none of these cities"};
    samples.push_back(std::make_unique<MultipleChoiceQuestion>(
        TextQuestionFields().Text("\x02" "bGeography.\x02" "/b  Which city has been the capital of France since the "
                                  "tenth century, apart from a few short periods?"),
        MultipleChoiceAnswers().Choices(choices).Correct(0)));
    MatchingQuestion::Pairs pairs = {{"photosynthesis", "how plants make sugar from light, water and carbon dioxide"},
                                     {"respiration", "how cells release the energy stored in sugar"},
                                     {"transpiration", "water leaving a plant through its leaves"},
                                     {"germination", "a seed beginning to grow"},
                                     {"pollination", "pollen carried to the female part of a flower"},
                                     {"dispersal", "seeds carried away from the parent plant"}};
    samples.push_back(std::make_unique<MatchingQuestion>(
        TextQuestionFields().Text("\x02" "bMatching.\x02" "/b  Write the letter of the description beside each "
                                  "process. Each description is used once."),
        pairs));
    return samples;
}

// Whether a later record repeats a description, as an edit of a question does; a bank closed
// with OK or Cancel keeps one record of each.
enum Repeats
{
    SOME_REPEATED,
    NONE_REPEATED
};

// A database of about the given size (in records or bytes) in a fresh folder, which becomes the
// working directory. Descriptions differ, with one in fifty repeated by a later record unless
// none are.
class DatabaseFolder
{
public:
    DatabaseFolder(size_t records, size_t bytes, Repeats repeats = SOME_REPEATED)
    {
        auto samples = Samples();
        RecordWriter file;
        for (size_t i = 0; (records && i < records) || (bytes && file.GetSize() < bytes); ++i)
        {
            Question& question = *samples[i % samples.size()];
            const size_t topic = repeats == SOME_REPEATED && i % 50 == 49 ? i - 7 : i;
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

// Whether the file at path is no longer the one stat saw: replaced (a new inode) or written.
bool Changed(const char* path, const struct stat& before)
{
    struct stat now;
    if (stat(path, &now) != 0)
        return true;
    return now.st_ino != before.st_ino || now.st_size != before.st_size || now.st_mtim.tv_sec != before.st_mtim.tv_sec ||
           now.st_mtim.tv_nsec != before.st_mtim.tv_nsec;
}

// Cancel in a bank where nothing was changed, read from a file of one record a description (as
// every OK or Cancel leaves it): the file is the same whether it is written or not. Target:
// nothing written, and well under the open's own time.
void BM_CancelUnchangedQuestionBank(benchmark::State& state)
{
    DatabaseFolder database(static_cast<size_t>(BenchRun::Size(state.range(0))), 0, NONE_REPEATED);
    long rewritten = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto dialog = std::make_unique<DatabaseDialog>(nullptr);
        struct stat before;
        stat(QuestionDatabase::kFileName, &before);
        state.ResumeTiming();
        FreshProgram::PressButton(*dialog, DatabaseDialog::ID_CANCEL);
        state.PauseTiming();
        rewritten += Changed(QuestionDatabase::kFileName, before);
        dialog.reset();
        state.ResumeTiming();
    }
    state.counters["rewritten"] = benchmark::Counter(static_cast<double>(rewritten), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CancelUnchangedQuestionBank)->Arg(100000)->Unit(benchmark::kMillisecond);

// The first bank opened after the program starts, against the next one in the same process, in
// a new process each time: the main window started as the program starts, then the bank built
// over it, shown and painted, as "Add Question from Database" opens it; then Cancel with nothing
// changed. The file holds one record a description, as every OK or Cancel leaves it. What the first costs beyond the next is what the program or the toolkit does only
// once, and the teacher meets it every time she starts the program. Target: the first open under
// 0.5 s of processor time (the median of the processes).
const char kFirstBank[] = "first-question-bank";
constexpr int kFirstBankProcesses = 7;

FreshProcess::Figures FirstAndNextBank(const std::vector<std::string>&)
{
    MainFrame* frame = FreshProgram::StartMainWindow();
    FreshProcess::Figures figures;
    FreshProgram::LetWindowsIdle(300);
    bool unexpected = false;
    for (const std::string which : {"first", "next"})
    {
        double cpu = FreshProgram::ProcessCpuMs();
        double real = FreshProgram::RealMs();
        auto* dialog = new DatabaseDialog(frame);
        // Built (the file read and listed), then shown and painted.
        figures[which + "_build_cpu_ms"] = FreshProgram::ProcessCpuMs() - cpu;
        dialog->Show();
        dialog->Update();
        wxTheApp->Yield(true);
        figures[which + "_open_cpu_ms"] = FreshProgram::ProcessCpuMs() - cpu;
        figures[which + "_open_real_ms"] = FreshProgram::RealMs() - real;
        if (dialog->GetBankSize() == 0)
            unexpected = true;
        // The teacher looks, and changes her mind.
        FreshProgram::LetWindowsIdle(300);
        struct stat before;
        stat(QuestionDatabase::kFileName, &before);
        cpu = FreshProgram::ProcessCpuMs();
        real = FreshProgram::RealMs();
        FreshProgram::PressButton(*dialog, DatabaseDialog::ID_CANCEL);
        figures[which + "_cancel_cpu_ms"] = FreshProgram::ProcessCpuMs() - cpu;
        figures[which + "_cancel_real_ms"] = FreshProgram::RealMs() - real;
        figures[which + "_cancel_rewrote"] = Changed(QuestionDatabase::kFileName, before) ? 1 : 0;
        dialog->Destroy();
        FreshProgram::LetWindowsIdle(300);
    }
    return FreshProgram::Close(frame, figures, unexpected,
                               "The bank did not list the database's questions");
}
const FreshProcess::Registration firstBank(kFirstBank, FirstAndNextBank);

void FirstQuestionBankInNewProcess(benchmark::State& state)
{
    DatabaseFolder database(static_cast<size_t>(BenchRun::Size(100000)), 0, NONE_REPEATED);
    FreshProcess::Series values;
    for (auto _ : state)
    {
        std::string why;
        if (!FreshProcess::RunEach(kFirstBank, {}, BenchRun::Repeats(kFirstBankProcesses), values, why))
        {
            state.SkipWithError(why.c_str());
            return;
        }
    }
    for (const auto& [name, list] : values)
        state.counters[name + "_median"] = Spread::Median(list);
    state.counters["first_open_cpu_ms_max"] =
        *std::max_element(values["first_open_cpu_ms"].begin(), values["first_open_cpu_ms"].end());
}
BENCHMARK(FirstQuestionBankInNewProcess)->Iterations(1)->Unit(benchmark::kMillisecond);
}
