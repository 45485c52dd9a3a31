#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "model/RandomSource.h"
#include "puzzles/WordSearch.h"
#include "puzzles/WordSearchGrid.h"

namespace
{
// Sixty words of up to 25 letters, the most the word-search editor accepts.
std::map<wxString, wxString> EditorSizedList(size_t letters)
{
    std::map<wxString, wxString> words;
    for (int i = 0; i < 60; ++i)
    {
        std::string word(letters, 'a');
        for (size_t k = 0, n = static_cast<size_t>(i) * 7919; k < word.size(); ++k, n = n * 31 + 17)
            word[k] = static_cast<char>('a' + n % 26);
        words[word] = "";
    }
    return words;
}
}

// The usual case: sixty short words in the preferred 30 by 20 grid.
static void BM_WordSearchSixtyShortWords(benchmark::State& state)
{
    const auto words = EditorSizedList(6);
    RandomSource::Seed(1);
    for (auto _ : state)
    {
        WordSearch puzzle(words,
                          WordSearchOptions().Columns(30).Rows(20));
        benchmark::DoNotOptimize(puzzle.GetGrid());
    }
}
BENCHMARK(BM_WordSearchSixtyShortWords)->Unit(benchmark::kMillisecond);

// The worst list the editor makes: sixty 25-letter words from the smallest grid, which grows to
// its limit and gives up within its try budget.
static void BM_WordSearchSixtyLongestWordsFromTheSmallestGrid(benchmark::State& state)
{
    const auto words = EditorSizedList(25);
    RandomSource::Seed(1);
    for (auto _ : state)
    {
        WordSearch puzzle(words,
                          WordSearchOptions().Columns(10).Rows(10));
        benchmark::DoNotOptimize(puzzle.GetGrid());
    }
}
BENCHMARK(BM_WordSearchSixtyLongestWordsFromTheSmallestGrid)->Unit(benchmark::kMillisecond);

// Drawing the largest grid a file may hold (50 by 50; a generated one stops at its page) with its
// answers, as every repaint of the page does. Target: under 16 ms.
static void BM_WordSearchDrawFiftyByFiftyWithAnswers(benchmark::State& state)
{
    const auto words = EditorSizedList(8);
    RandomSource::Seed(2);
    WordSearchGrid grid(WordSearchOptions().Columns(50).Rows(50));
    for (const auto& entry : words)
        grid.PlaceWord(entry.first);
    grid.FillHoles();
    wxBitmap bitmap(1300, 1300, 24);
    wxMemoryDC dc(bitmap);
    for (auto _ : state)
    {
        // What WordSearch::Draw does with its answer shown.
        grid.Draw(dc, 1.0, 10, 10);
        grid.CircleWords(dc, 10, 10);
    }
}
BENCHMARK(BM_WordSearchDrawFiftyByFiftyWithAnswers)->Unit(benchmark::kMillisecond);
