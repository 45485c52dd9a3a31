// Generating a crossword: the teacher waits for it behind the progress dialog, and the
// preferences ask for 50 to 2500 attempts.
#include <benchmark/benchmark.h>
#include <map>

#include <cstdio>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/string.h>

#include "bench/BenchRun.h"
#include "bench/FreshProcess.h"
#include "bench/FreshProgram.h"
#include "bench/Spread.h"
#include "model/RandomSource.h"
#include "puzzles/CrosswordDialog.h"
#include "puzzles/CrosswordGrid.h"
#include "puzzles/CrosswordPuzzle.h"
#include "model/Document.h"
#include "shell/FirstPaint.h"
#include "shell/MainFrame.h"
#include "shell/NewWorksheetDialog.h"
#include "shell/ProgressWindow.h"
#include "shell/ProjectOptions.h"
#include "shell/PreferencesData.h"
#include "shell/TopicChooser.h"
#include "shell/TopicCommands.h"
#include "shell/TopicList.h"
#include "shell/Viewer.h"
#include "tests/support/SampleWordLists.h"

namespace
{
std::map<wxString, wxString> Words(int count)
{
    static const char* const kWords[] = {
        "elephant", "giraffe", "zebra",   "lion",     "tiger",    "monkey",  "kangaroo", "penguin",
        "dolphin",  "rabbit",  "turtle",  "parrot",   "camel",    "koala",   "otter",    "beaver",
        "cheetah",  "hippo",   "rhino",   "gorilla",  "panda",    "walrus",  "octopus",  "squirrel",
        "ostrich",  "flamingo", "buffalo", "leopard", "hedgehog", "raccoon", "moose",    "coyote",
        "lobster",  "pelican", "jaguar",  "antelope", "badger",   "donkey",  "falcon",   "iguana"};
    std::map<wxString, wxString> words;
    for (int i = 0; i < count; ++i)
        words.emplace(kWords[i], "clue");
    return words;
}

// Every generation benchmark reports the same two figures, under the same names and units, so
// that every output format of the library can hold them: the attempts a generation made, and
// attempts a second.
void CountAttempts(benchmark::State& state, long attempts)
{
    const double made = static_cast<double>(attempts);
    state.counters["attempts"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
    state.counters["attempts_per_second"] = benchmark::Counter(made, benchmark::Counter::kIsRate);
}

// One generation of a fixed number of attempts (minimum = maximum), progress dialog included.
void GenerateCrossword(benchmark::State& state)
{
    std::map<wxString, wxString> words = Words(static_cast<int>(state.range(0)));
    const int attempts = static_cast<int>(state.range(1));
    RandomSource::Seed(1);
    long made = 0;
    for (auto _ : state)
    {
        ProgressWindow progress = ProgressWindow::ForCrossword();
        CrosswordPuzzle puzzle(words, CrosswordOptions().MinAttempts(attempts).MaxAttempts(attempts), &progress);
        made += puzzle.GetAttemptsMade();
        benchmark::DoNotOptimize(puzzle.GetGrid());
    }
    CountAttempts(state, made);
}
BENCHMARK(GenerateCrossword)->Args({15, 100})->Args({40, 100})->Args({15, 1000})->Unit(benchmark::kMillisecond);

// What the teacher waits for with the longest list at the best quality ("Excellent": at least
// 1500 attempts, at most 2500), as the topic list builds it. Target: under 0.1 s.
void GenerateSixtyWordCrosswordExcellent(benchmark::State& state)
{
    std::map<wxString, wxString> words = SampleWordLists::ScienceUnit();
    std::uint32_t seed = 1;
    long made = 0;
    for (auto _ : state)
    {
        RandomSource::Seed(seed++);
        ProgressWindow progress = ProgressWindow::ForCrossword();
        CrosswordPuzzle puzzle(words, CrosswordOptions().Quality(QUALITY_EXCELLENT), &progress);
        made += puzzle.GetAttemptsMade();
        benchmark::DoNotOptimize(puzzle.GetGrid());
    }
    CountAttempts(state, made);
}
BENCHMARK(GenerateSixtyWordCrosswordExcellent)->Unit(benchmark::kMillisecond);

// A short list at the default quality: the attempts take a few milliseconds, so what remains is
// the progress dialog's own cost. Target: nothing measurable beside the attempts.
void GenerateTenWordCrosswordWithItsProgressDialog(benchmark::State& state)
{
    std::map<wxString, wxString> words = Words(10);
    RandomSource::Seed(3);
    long made = 0;
    for (auto _ : state)
    {
        ProgressWindow progress = ProgressWindow::ForCrossword();
        CrosswordPuzzle puzzle(words, CrosswordOptions().Quality(QUALITY_AVERAGE), &progress);
        made += puzzle.GetAttemptsMade();
        benchmark::DoNotOptimize(puzzle.GetGrid());
    }
    CountAttempts(state, made);
}
BENCHMARK(GenerateTenWordCrosswordWithItsProgressDialog)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first crossword after the program starts, against the next one on the same words, in a
// new process: the main window built and shown as the program starts, a new crossword document,
// and the crossword made from the topic list as the teacher makes it. Timed from the word list's answer
// to the page painted with the puzzle: what the first costs beyond the next is what the program
// or the toolkit does only once, and the teacher waits for it. Target: under 20 ms of processor
// time.
const char kFirstCrossword[] = "first-crossword";
constexpr int kFirstCrosswordProcesses = 7;
constexpr int kFirstCrosswordWords = 20;
constexpr int kCrosswordKindRow = 2;
constexpr int kPaintTimeoutMs = 5000;

// The teacher's answers: a crossword document, then the word list. The list is handed over as
// the editor's Create Puzzle hands it (without adding its words to the teacher's word database),
// and the clock starts there.
struct CrosswordTeacher : wxModalDialogHook
{
    int Enter(wxDialog* dialog) override
    {
        if (auto* kinds = dynamic_cast<NewWorksheetDialog*>(dialog))
        {
            kinds->GetProjectList()->SetItemState(kCrosswordKindRow, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            wxCommandEvent create(wxEVT_BUTTON, NewWorksheetDialog::ID_CREATE);
            create.SetEventObject(kinds->FindWindow(NewWorksheetDialog::ID_CREATE));
            kinds->ProcessWindowEvent(create);
            return kinds->GetReturnCode();
        }
        if (auto* editor = dynamic_cast<CrosswordDialog*>(dialog))
        {
            // The next time the editor opens with the puzzle's own list: it is put in anew.
            editor->GetWordListView()->DeleteAllItems();
            editor->GetWordList().clear();
            editor->SetWordList(words);
            cpuAtAnswer = FreshProgram::ProcessCpuMs();
            realAtAnswer = FreshProgram::RealMs();
            return wxID_OK;
        }
        std::fprintf(stderr, "Unexpected dialog \"%s\"\n", static_cast<const char*>(dialog->GetTitle().utf8_str()));
        unexpected = true;
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

    std::map<wxString, wxString> words;
    double cpuAtAnswer = 0;
    double realAtAnswer = 0;
    bool unexpected = false;
};

FreshProcess::Figures FirstAndNextCrossword(const std::vector<std::string>&)
{
    // Started as the program starts: the main window built behind the splash, then shown.
    MainFrame* frame = FreshProgram::StartMainWindow();
    CrosswordTeacher teacher;
    teacher.words = Words(kFirstCrosswordWords);
    teacher.Register();
    frame->CreateNewDocument();
    FreshProcess::Figures figures;
    if (frame->GetDocument() && !teacher.unexpected)
    {
        // The window sits idle a moment, as it does while the teacher picks the crossword.
        FreshProgram::LetWindowsIdle(300);
        for (const std::string which : {"first", "next"})
        {
            RandomSource::Seed(5);
            frame->GetTopicPanel()->GetTopicList()->GetCommands().HandleCrossword();
            FirstPaint::Wait(*frame->GetViewer(), kPaintTimeoutMs);
            figures[which + "_cpu_ms"] = FreshProgram::ProcessCpuMs() - teacher.cpuAtAnswer;
            figures[which + "_real_ms"] = FreshProgram::RealMs() - teacher.realAtAnswer;
            FreshProgram::LetWindowsIdle(300);
        }
    }
    teacher.Unregister();
    return FreshProgram::Close(frame, figures, teacher.unexpected || !figures.count("next_cpu_ms"),
                               "The crossword was not made as the teacher makes it");
}
const FreshProcess::Registration firstCrossword(kFirstCrossword, FirstAndNextCrossword);

void FirstCrosswordInNewProcess(benchmark::State& state)
{
    std::vector<double> first, next, firstReal, nextReal;
    for (auto _ : state)
    {
        for (int i = 0; i < BenchRun::Repeats(kFirstCrosswordProcesses); ++i)
        {
            std::string why;
            FreshProcess::Figures figures = FreshProcess::Run(kFirstCrossword, {}, why);
            if (figures.empty())
            {
                state.SkipWithError(why.c_str());
                return;
            }
            first.push_back(figures["first_cpu_ms"]);
            next.push_back(figures["next_cpu_ms"]);
            firstReal.push_back(figures["first_real_ms"]);
            nextReal.push_back(figures["next_real_ms"]);
        }
    }
    state.counters["first_cpu_ms_median"] = Spread::Median(first);
    state.counters["next_cpu_ms_median"] = Spread::Median(next);
    const Spread::Beyond extra = Spread::Difference(first, next);
    state.counters["extra_cpu_ms_min"] = extra.min;
    state.counters["extra_cpu_ms_median"] = extra.median;
    state.counters["extra_real_ms_median"] = Spread::Difference(firstReal, nextReal).median;
}
BENCHMARK(FirstCrosswordInNewProcess)->Iterations(1)->Unit(benchmark::kMillisecond);
}
