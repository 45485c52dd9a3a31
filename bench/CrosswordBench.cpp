// Generating a crossword: the teacher waits for it behind the progress dialog, and the
// preferences ask for 50 to 2500 attempts.
#include <benchmark/benchmark.h>
#include <map>

#include <wx/string.h>

#include "model/RandomSource.h"
#include "puzzles/CrosswordGrid.h"
#include "puzzles/CrosswordPuzzle.h"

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

// One generation of a fixed number of attempts (minimum = maximum), progress dialog included.
void GenerateCrossword(benchmark::State& state)
{
    std::map<wxString, wxString> words = Words(static_cast<int>(state.range(0)));
    const int attempts = static_cast<int>(state.range(1));
    RandomSource::Seed(1);
    for (auto _ : state)
    {
        CrosswordPuzzle puzzle(words, attempts, attempts, false);
        benchmark::DoNotOptimize(puzzle.GetGrid());
    }
    state.counters["attempts/s"] =
        benchmark::Counter(static_cast<double>(attempts) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(GenerateCrossword)->Args({15, 100})->Args({40, 100})->Args({15, 1000})->Unit(benchmark::kMillisecond);
}
