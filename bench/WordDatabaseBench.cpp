// Opening a word-list editor reads the whole word database, which grows with every puzzle made.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <wx/filefn.h>

#include "bench/BenchRun.h"
#include "bench/BenchWorkingFolder.h"
#include "puzzles/CrosswordDialog.h"
#include "puzzles/WordListFile.h"
#include "puzzles/WordSearchDialog.h"

namespace
{
// A database of n lines in a fresh folder, which becomes the working directory.
class DatabaseFolder
{
public:
    // Writes the whole database in one write, so only the timed loops that follow read the file.
    explicit DatabaseFolder(int lines)
    {
        std::string content;
        for (int i = 0; i < lines; ++i)
        {
            std::string word = "w";
            // Appends the digits of i in base 26, lowest first, as letters; the size check makes i
            // = 0 still give "wa". For example, i = 27 gives 'b' then 'b', so "wbb".
            for (int n = i; n > 0 || word.size() == 1; n /= 26)
                word += static_cast<char>('a' + n % 26);
            content += word + "\tthe clue of " + word + "\r\n";
        }
        std::FILE* file = std::fopen(WordListFile::kDatabaseName, "wb");
        std::fwrite(content.data(), 1, content.size(), file);
        std::fclose(file);
    }

private:
    // Members are built before the constructor body runs, so the fresh folder is already the
    // working directory when the file is written.
    BenchWorkingFolder folder;
};

void BM_OpenCrosswordEditor(benchmark::State& state)
{
    // The database is made before the loop, so each iteration times only the dialog's construction
    // and the fetch of its database view.
    DatabaseFolder database(static_cast<int>(BenchRun::Size(state.range(0))));
    for (auto _ : state)
    {
        CrosswordDialog dialog(nullptr);
        benchmark::DoNotOptimize(dialog.GetDatabaseView());
    }
}
// Target: a 100,000-line database opens an editor in under 300 ms.
BENCHMARK(BM_OpenCrosswordEditor)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_OpenWordSearchEditor(benchmark::State& state)
{
    DatabaseFolder database(static_cast<int>(BenchRun::Size(state.range(0))));
    for (auto _ : state)
    {
        WordSearchDialog dialog(nullptr);
        benchmark::DoNotOptimize(dialog.GetDatabaseView());
    }
}
BENCHMARK(BM_OpenWordSearchEditor)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ReadDatabaseLines(benchmark::State& state)
{
    DatabaseFolder database(static_cast<int>(BenchRun::Size(state.range(0))));
    for (auto _ : state)
    {
        // Fresh containers on each iteration, so every read starts from an empty list.
        std::vector<wxString> lines;
        wxString error;
        WordListFile::ReadLines(WordListFile::kDatabaseName, lines, error);
        int accepted = 0;
        for (wxString const& line : lines)
            accepted += WordListFile::CheckLine(line, 20) == WordListFile::WORD_OK;
        benchmark::DoNotOptimize(accepted);
    }
}
BENCHMARK(BM_ReadDatabaseLines)->Arg(10000)->Unit(benchmark::kMillisecond);
}
