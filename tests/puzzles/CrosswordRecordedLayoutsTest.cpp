// Crossword layouts recorded from the generator as it stood before its board was made flat and
// its hopeless attempts were cut short. Each row is a word list, a seed and the attempts asked
// for, with what the generation decided: the attempts made, the random numbers drawn and a
// fingerprint of the whole result (every cell's letter, hint and number, the placements in order
// with their numbers, the left-out words with their reasons, the height). A teacher who makes a
// puzzle from the same list and seed gets the same puzzle, draw for draw, at every quality.
#include <cstdint>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "model/RandomSource.h"
#include "puzzles/CrosswordGrid.h"
#include "puzzles/CrosswordPuzzle.h"
#include "support/SampleWordLists.h"

namespace
{
using WordList = CrosswordPuzzle::WordList;


WordList FirstOf(const WordList& words, size_t count)
{
    WordList first;
    for (auto it = words.begin(); it != words.end() && first.size() < count; ++it)
        first.insert(*it);
    return first;
}

const std::map<std::string, WordList>& Lists()
{
    static const std::map<std::string, WordList> lists = {
        {"animals",
         SampleWordLists::Of({"camel", "dolphin", "elephant", "giraffe", "kangaroo", "koala", "lion", "monkey",
                              "otter", "parrot", "penguin", "rabbit", "tiger", "turtle", "zebra"})},
        {"forty animals",
         SampleWordLists::Of({"elephant", "giraffe", "zebra",    "lion",     "tiger",   "monkey",   "kangaroo",
                              "penguin",  "dolphin", "rabbit",   "turtle",   "parrot",  "camel",    "koala",
                              "otter",    "beaver",  "cheetah",  "hippo",    "rhino",   "gorilla",  "panda",
                              "walrus",   "octopus", "squirrel", "ostrich",  "flamingo", "buffalo", "leopard",
                              "hedgehog", "raccoon", "moose",    "coyote",   "lobster", "pelican",  "jaguar",
                              "antelope", "badger",  "donkey",   "falcon",   "iguana"})},
        // Short words that often find no place: void attempts, and a first attempt that leaves
        // some out and stays the best, so every attempt up to the maximum runs.
        {"short and awkward", SampleWordLists::Of({"ox", "ax", "by", "if", "up", "jazz", "quiz", "fizz", "buzz",
                                                   "pyx", "gym"})},
        {"science", SampleWordLists::ScienceUnit()},
        {"thirty-one science", FirstOf(SampleWordLists::ScienceUnit(), 31)},
        {"thirty science", FirstOf(SampleWordLists::ScienceUnit(), 30)},
    };
    return lists;
}

// FNV-1a, 64 bits: a fingerprint, not a safeguard.
std::uint64_t Fingerprint(const std::string& text)
{
    std::uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : text)
    {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Everything the generation decided, as text.
std::string Outcome(CrosswordPuzzle& puzzle)
{
    std::ostringstream out;
    out << "height " << puzzle.GetHeight() << '\n';
    for (const auto& [word, reason] : puzzle.GetImpossibleWords())
        out << "left out " << word << ": " << reason << '\n';
    const CrosswordGrid& grid = *puzzle.GetGrid();
    for (const auto& [key, word] : grid.GetPlacements())
        out << "placed " << key.x << ',' << key.y << (key.isDown ? " down " : " across ") << word << '\n';
    for (const wxString& word : grid.GetUnplacedWords())
        out << "unplaced " << word << '\n';
    for (const auto& [key, word] : puzzle.GetNumberClueAssociation())
        out << "numbered " << key.number << ' ' << key.x << ',' << key.y << (key.isDown ? " down " : " across ")
            << word << '\n';
    out << "board " << grid.GetWidth() << 'x' << grid.GetHeight() << '\n';
    for (int y = 0; y < grid.GetHeight(); ++y)
    {
        for (int x = 0; x < grid.GetWidth(); ++x)
        {
            const CrosswordCell& cell = *grid.GetCell(x, y);
            out << (cell.GetLetter() ? cell.GetLetter() : '.') << (cell.GetGiveHints() ? '!' : ' ')
                << cell.GetNumber() << (cell.GetIsDark() ? '#' : ' ');
        }
        out << '\n';
    }
    return out.str();
}

struct Recorded
{
    const char* list;
    std::uint32_t seed;
    int minimum;
    int maximum;
    bool hints;
    int attempts;
    long draws;
    std::uint64_t fingerprint;
};

// The qualities the preferences offer (50, 100 before they are first confirmed, 500 and 1500,
// each with a maximum 1000 above), with and without hints, and the few attempts of a puzzle
// read from a file.
const Recorded kRecorded[] = {
    {"animals", 1, 100, 1100, false, 100, 1400, 0x0ad71e15d1192f63ull},
    {"animals", 2, 50, 1050, true, 50, 43336, 0xce90b05622ddbf5cull},
    {"animals", 3, 500, 1500, false, 500, 7000, 0xac29f181bc84e2d1ull},
    {"animals", 4, 10, 1000, false, 10, 140, 0x66c95ead9882d46full},
    {"forty animals", 5, 50, 1050, false, 50, 1950, 0x3e8fb7e5c8a308f4ull},
    {"forty animals", 6, 100, 1100, true, 100, 146700, 0x2760984169868b3dull},
    {"forty animals", 7, 500, 1500, false, 500, 19500, 0xb664d9f5cbb2ec54ull},
    {"short and awkward", 8, 50, 1050, false, 1050, 10500, 0x4010d828797901daull},
    {"short and awkward", 9, 100, 1100, true, 1100, 835296, 0x2fbde619cf89289aull},
    {"science", 10, 1500, 2500, false, 1500, 88500, 0xa1d9596fb1657ff4ull},
    {"science", 11, 1500, 2500, true, 1500, 2135300, 0xc1438003f1b1d857ull},
    {"science", 12, 500, 1500, false, 500, 29500, 0x52bb596848403984ull},
    {"science", 13, 50, 1050, false, 50, 2950, 0x76822fa827a5f3a0ull},
    {"science", 14, 100, 1100, false, 100, 5900, 0x59ed8f9c227a6b73ull},
    {"science", 15, 10, 1000, true, 10, 18270, 0xa9a76f14ff230efeull},
    {"thirty-one science", 16, 500, 1500, false, 500, 15000, 0xe2b76090953c193bull},
    {"thirty-one science", 17, 100, 1100, true, 100, 141720, 0xce334643a8e7df18ull},
    {"thirty science", 18, 500, 1500, false, 500, 14500, 0x98bd33413fd7d197ull},
    {"thirty science", 19, 1500, 2500, true, 1500, 1169988, 0x78c38ec6fa74adaaull},
};
}

TEST(CrosswordRecordedLayoutsTest, EveryListAndSeedMakesTheRecordedPuzzle)
{
    for (const Recorded& r : kRecorded)
    {
        WordList words = Lists().at(r.list);
        RandomSource::Seed(r.seed);
        CrosswordPuzzle puzzle(words,
                               CrosswordOptions().MinAttempts(r.minimum).MaxAttempts(r.maximum).GiveHints(r.hints));
        const long draws = RandomSource::DrawCount();
        const std::uint64_t fingerprint = Fingerprint(Outcome(puzzle));
        // What to write into the table, should a deliberate change of the layouts ever need it.
        std::ostringstream row;
        row << "{\"" << r.list << "\", " << r.seed << ", " << r.minimum << ", " << r.maximum << ", "
            << (r.hints ? "true" : "false") << ", " << puzzle.GetAttemptsMade() << ", " << draws << ", 0x" << std::hex
            << std::setw(16) << std::setfill('0') << fingerprint << "ull},";
        SCOPED_TRACE(row.str());
        EXPECT_EQ(r.attempts, puzzle.GetAttemptsMade());
        EXPECT_EQ(r.draws, draws);
        EXPECT_EQ(r.fingerprint, fingerprint);
    }
}
