// Opening a word list file in the crossword and word-search editors. A teacher may open a list
// of many thousand words (a dictionary export, a year's vocabulary) to pick from; the editor
// takes it in one pass and names the lines it left out in one message, however long the file.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include "bench/BenchRun.h"
#include "bench/BenchWorkingFolder.h"
#include "bench/FreshProcess.h"
#include "bench/FreshProgram.h"
#include "bench/Spread.h"
#include "puzzles/CrosswordDialog.h"
#include "puzzles/WordListFile.h"
#include "puzzles/WordSearchDialog.h"
#include "shell/MainFrame.h"

namespace
{
// "w" and the line's number in letters (the editors take letters only), a TAB and a clue; one
// line in ten repeats the word of an earlier line, as lists pasted together do.
std::string WordListContent(long lines)
{
    std::string content;
    for (long i = 0; i < lines; ++i)
    {
        const long n = i % 10 == 9 ? i - 5 : i;
        std::string word = "w";
        for (long k = n; k > 0 || word.size() == 1; k /= 26)
            word += static_cast<char>('a' + k % 26);
        content += word + "\tclue " + std::to_string(i) + "\r\n";
    }
    return content;
}

// The file in the bench's folder, written once per size.
std::string WriteWordList(long lines)
{
    const std::string path = "list" + std::to_string(lines) + ".swwl";
    const std::string content = WordListContent(lines);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(content.data(), 1, content.size(), file);
    std::fclose(file);
    return path;
}

// The editor's one message about the file (the lines left out, the list's length) is answered
// with OK; any other dialog is left to the program's own hook, which fails the run.
struct AnswerTheMessage : wxModalDialogHook
{
    AnswerTheMessage() { Register(); }
    ~AnswerTheMessage() override { Unregister(); }
    int Enter(wxDialog* dialog) override
    {
        if (!dynamic_cast<wxMessageDialog*>(dialog))
            return wxID_NONE;
        ++messages;
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
    int messages = 0;
};

enum EditorKind
{
    CROSSWORD,
    WORD_SEARCH
};

std::unique_ptr<WordListEditor> MakeEditor(EditorKind kind, wxWindow* parent = nullptr)
{
    if (kind == CROSSWORD)
        return std::make_unique<CrosswordDialog>(parent);
    return std::make_unique<WordSearchDialog>(parent);
}

double CpuMs()
{
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// The editor is built and shown beforehand; what is measured is what follows the file dialog:
// the file read into the Word List, the message answered and the list shown.
void OpenInShownEditor(WordListEditor& editor, const std::string& path)
{
    editor.ReadInWordList(path, WORD_LIST_FILE);
    editor.GetWordListView()->Update();
    wxTheApp->Yield(true);
}

std::unique_ptr<WordListEditor> ShownEditor(EditorKind kind)
{
    auto editor = MakeEditor(kind);
    editor->Show();
    editor->Update();
    wxTheApp->Yield(true);
    return editor;
}

void OpenWordList(benchmark::State& state, EditorKind kind)
{
    BenchWorkingFolder folder;
    const long lines = BenchRun::Size(state.range(0));
    const std::string path = WriteWordList(lines);
    AnswerTheMessage answer;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto editor = ShownEditor(kind);
        state.ResumeTiming();
        OpenInShownEditor(*editor, path);
        state.PauseTiming();
        benchmark::DoNotOptimize(editor->GetWordList().size());
        editor.reset();
        state.ResumeTiming();
    }
    if (answer.messages != static_cast<int>(state.iterations()))
        state.SkipWithError("the editor did not tell the file's lines in one message");
    state.counters["lines"] = static_cast<double>(lines);
}

void BM_OpenWordListInCrosswordEditor(benchmark::State& state)
{
    OpenWordList(state, CROSSWORD);
}
void BM_OpenWordListInWordSearchEditor(benchmark::State& state)
{
    OpenWordList(state, WORD_SEARCH);
}
// Target: 100,000 lines in under 1 s of CPU in either editor.
BENCHMARK(BM_OpenWordListInCrosswordEditor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWordListInWordSearchEditor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The time per line of the largest list against the smallest's, each the least of several
// opens: 1 when the cost grows with the lines alone.
void WordListFlatness(benchmark::State& state, EditorKind kind)
{
    BenchWorkingFolder folder;
    const long small = 1000;
    const long large = BenchRun::Size(100000);
    const std::string smallPath = WriteWordList(small);
    const std::string largePath = WriteWordList(large);
    AnswerTheMessage answer;
    auto leastPerLine = [kind](const std::string& path, long lines, int repeats) {
        double least = 1e300;
        for (int i = 0; i < repeats; ++i)
        {
            auto editor = ShownEditor(kind);
            const double start = CpuMs();
            OpenInShownEditor(*editor, path);
            least = std::min(least, CpuMs() - start);
        }
        return least / static_cast<double>(lines);
    };
    for (auto _ : state)
    {
        const double smallPerLine = leastPerLine(smallPath, small, BenchRun::Repeats(15));
        const double largePerLine = leastPerLine(largePath, large, BenchRun::Repeats(3));
        state.counters["us_per_line_1k"] = smallPerLine * 1000.0;
        state.counters["us_per_line_100k"] = largePerLine * 1000.0;
        state.counters["per_line_ratio"] = largePerLine / smallPerLine;
    }
}

void BM_WordListOpenFlatnessCrossword(benchmark::State& state)
{
    WordListFlatness(state, CROSSWORD);
}
void BM_WordListOpenFlatnessWordSearch(benchmark::State& state)
{
    WordListFlatness(state, WORD_SEARCH);
}
// Target: a ratio under 1.5.
BENCHMARK(BM_WordListOpenFlatnessCrossword)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordListOpenFlatnessWordSearch)->Iterations(1)->Unit(benchmark::kMillisecond);

// The first list opened after the program starts, against the next one in the same process, in
// a new process each time: the main window started as the program starts, the editor shown over
// it, and "Open Word List" pressed. The file dialog is built and answered with the file, and the
// editor's message about the lines left out is answered, as the teacher answers them; timed from
// the press to the list painted. What the first costs beyond the next is what the program or the
// toolkit does only once, and the teacher meets it every time she starts the program. Target:
// the first under 1 s of processor time (the median of the processes).
//
// The file dialog is the toolkit's: its first is slow to build and to free. Other processes read
// the file alone (the editor's part, without the dialog), reported as "read_alone_...".
const char kFirstWordList[] = "first-word-list";
constexpr int kFirstWordListProcesses = 7;
const char* const kEditorNames[] = {"crossword", "word-search"};
const char kThroughTheButton[] = "button";
const char kReadAlone[] = "read_alone";

// Answers the file dialog with the file and the editor's message with OK, noting the processor
// time when the dialog was built.
struct OpenAnswers : wxModalDialogHook
{
    int Enter(wxDialog* dialog) override
    {
        if (auto* files = dynamic_cast<wxFileDialog*>(dialog))
        {
            files->SetPath(path);
            cpuAtFileDialog = FreshProgram::ProcessCpuMs();
            return wxID_OK;
        }
        if (dynamic_cast<wxMessageDialog*>(dialog))
        {
            ++messages;
            return wxID_OK;
        }
        std::fprintf(stderr, "Unexpected dialog \"%s\"\n", static_cast<const char*>(dialog->GetTitle().utf8_str()));
        unexpected = true;
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

    wxString path;
    double cpuAtFileDialog = 0;
    int messages = 0;
    bool unexpected = false;
};

FreshProcess::Figures FirstAndNextWordList(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 3)
        return {};
    const EditorKind kind = arguments[0] == kEditorNames[CROSSWORD] ? CROSSWORD : WORD_SEARCH;
    const bool throughTheButton = arguments[2] == kThroughTheButton;
    MainFrame* frame = FreshProgram::StartMainWindow();
    OpenAnswers answers;
    answers.path = wxString::FromUTF8(arguments[1]);
    answers.Register();
    FreshProcess::Figures figures;
    FreshProgram::LetWindowsIdle(300);
    for (const std::string which : {"first", "next"})
    {
        auto editor = MakeEditor(kind, frame);
        editor->Show();
        // The editor sits idle a moment, as it does while the teacher reaches for the button.
        FreshProgram::LetWindowsIdle(300);
        const int messagesBefore = answers.messages;
        const double cpu = FreshProgram::ProcessCpuMs();
        const double real = FreshProgram::RealMs();
        if (throughTheButton)
            FreshProgram::PressButton(*editor, ID_OPEN_LIST);
        else
            editor->ReadInWordList(answers.path, WORD_LIST_FILE);
        editor->GetWordListView()->Update();
        wxTheApp->Yield(true);
        figures[which + "_cpu_ms"] = FreshProgram::ProcessCpuMs() - cpu;
        figures[which + "_real_ms"] = FreshProgram::RealMs() - real;
        if (throughTheButton)
            figures[which + "_file_dialog_built_cpu_ms"] = answers.cpuAtFileDialog - cpu;
        if (answers.messages != messagesBefore + 1 || editor->GetWordListView()->GetItemCount() == 0)
            answers.unexpected = true;
        editor->Destroy();
        editor.release();
        FreshProgram::LetWindowsIdle(300);
    }
    answers.Unregister();
    return FreshProgram::Close(frame, figures, answers.unexpected,
                               "The list was not opened as the teacher opens it");
}
const FreshProcess::Registration firstWordList(kFirstWordList, FirstAndNextWordList);

// Save Word List pressed in an editor that has just opened a long list through Open Word List,
// each file dialog answered with a file's name, as the teacher answers it: what she waits for once
// she has picked her words, against the open before it in the same editor (processor time of
// each press, to the list shown or the file written; the median of the iterations). Target: the
// save no slower than the open.
void SaveWordListAfterOpen(benchmark::State& state, EditorKind kind)
{
    BenchWorkingFolder folder;
    const long lines = BenchRun::Size(state.range(0));
    const wxString path = wxGetCwd() + "/" + wxString::FromUTF8(WriteWordList(lines));
    OpenAnswers answers;
    answers.Register();
    std::vector<double> opens;
    std::vector<double> saves;
    bool whole = true;
    for (auto _ : state)
    {
        // The run that only shows every benchmark runs to its end takes one save.
        if (BenchRun::Once() && !saves.empty())
            continue;
        state.PauseTiming();
        auto editor = ShownEditor(kind);
        const wxString saved = wxGetCwd() + wxString::Format("/saved%zu.swwl", saves.size());
        answers.path = path;
        double start = CpuMs();
        FreshProgram::PressButton(*editor, ID_OPEN_LIST);
        editor->GetWordListView()->Update();
        wxTheApp->Yield(true);
        opens.push_back(CpuMs() - start);
        answers.path = saved;
        start = CpuMs();
        state.ResumeTiming();
        FreshProgram::PressButton(*editor, ID_SAVE_LIST);
        wxTheApp->Yield(true);
        state.PauseTiming();
        saves.push_back(CpuMs() - start);
        // The file holds a line for each row of the list.
        std::vector<wxString> written;
        wxString error;
        whole = whole && editor->GetWordListView()->GetRowCount() > 0 &&
                WordListFile::ReadLines(saved, written, error) &&
                written.size() == editor->GetWordListView()->GetRowCount();
        editor.reset();
        wxRemoveFile(saved);
        state.ResumeTiming();
    }
    answers.Unregister();
    if (!whole || answers.unexpected)
        state.SkipWithError("the list was not opened and saved whole as the teacher does it");
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["open_cpu_ms_median"] = Spread::Median(opens);
    state.counters["save_cpu_ms_median"] = Spread::Median(saves);
    state.counters["save_to_open_ratio"] = Spread::Median(saves) / std::max(Spread::Median(opens), 1e-3);
}

void BM_SaveWordListAfterOpenCrossword(benchmark::State& state)
{
    SaveWordListAfterOpen(state, CROSSWORD);
}
void BM_SaveWordListAfterOpenWordSearch(benchmark::State& state)
{
    SaveWordListAfterOpen(state, WORD_SEARCH);
}
BENCHMARK(BM_SaveWordListAfterOpenCrossword)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveWordListAfterOpenWordSearch)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);

void FirstWordListInNewProcess(benchmark::State& state, EditorKind kind)
{
    BenchWorkingFolder folder;
    const std::string path = WriteWordList(BenchRun::Size(100000));
    const std::string absolute = (wxGetCwd() + "/" + wxString::FromUTF8(path)).utf8_string();
    FreshProcess::Series values;
    for (auto _ : state)
    {
        for (int i = 0; i < BenchRun::Repeats(kFirstWordListProcesses); ++i)
        {
            for (const std::string mode : {kThroughTheButton, kReadAlone})
            {
                // The test run shows the part runs to its end; a second process of it, started
                // as slowly as a checked build starts, would show nothing more.
                if (BenchRun::Once() && mode == kReadAlone)
                    continue;
                std::string why;
                if (!FreshProcess::RunEach(kFirstWordList, {kEditorNames[kind], absolute, mode}, 1, values, why,
                                           mode == kReadAlone ? mode + "_" : std::string()))
                {
                    state.SkipWithError(why.c_str());
                    return;
                }
            }
        }
    }
    for (const auto& [name, list] : values)
        state.counters[name + "_median"] = Spread::Median(list);
    state.counters["first_cpu_ms_max"] = *std::max_element(values["first_cpu_ms"].begin(), values["first_cpu_ms"].end());
}

void FirstWordListInNewProcessCrossword(benchmark::State& state)
{
    FirstWordListInNewProcess(state, CROSSWORD);
}
void FirstWordListInNewProcessWordSearch(benchmark::State& state)
{
    FirstWordListInNewProcess(state, WORD_SEARCH);
}
BENCHMARK(FirstWordListInNewProcessCrossword)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstWordListInNewProcessWordSearch)->Iterations(1)->Unit(benchmark::kMillisecond);
}
