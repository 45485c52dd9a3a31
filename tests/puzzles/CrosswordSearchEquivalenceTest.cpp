// The crossword generator scores only the positions where a word crosses an equal letter. Here a
// plain generator that scores every position of the board, as the search was first written,
// runs beside it on the same random sequence: both must make the same puzzle, draw for draw.
#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/CWPlacement.h"
#include "model/RandomSource.h"
#include "puzzles/CrosswordGrid.h"
#include "puzzles/CrosswordPuzzle.h"
#include "support/SampleWordLists.h"

namespace
{
using WordList = CrosswordPuzzle::WordList;

// The board of the plain generator: letters and word ends, nothing else.
class PlainBoard
{
public:
    // Holds one board square: its letter and the flags that Value reads to keep words apart.
    // matched marks a letter already shared by two words, so a third word may not cross it. The
    // four end flags mark where an across or down word begins or ends.
    struct Cell
    {
        char letter = 0;
        bool matched = false;
        bool firstDown = false;
        bool lastDown = false;
        bool firstAcross = false;
        bool lastAcross = false;
        bool hint = false;
    };

    // A fresh board rolls a hint for every cell, column by column, when hints are on.
    PlainBoard(int width, int height, bool hints) : width(width), height(height), cells(width * height)
    {
        // Cells are stored column by column, since At indexes x * height + y. Next is called only
        // when hints is true, because && stops at the first false value. So a board without hints
        // draws nothing, and a board with hints draws width * height numbers. Each cell becomes a
        // hint with one chance in ten.
        for (Cell& cell : cells)
            cell.hint = hints && RandomSource::Next() % 10 == 0;
    }

    // The best board's copy: the letters and placements, every hint rolled again.
    PlainBoard(const PlainBoard& other, bool hints) : PlainBoard(other.width, other.height, false)
    {
        // Delegating with hints false keeps the base board from drawing, so each cell draws at
        // most once here. Only letters are copied, so matched and the end flags of the copy stay
        // false. The copy is only ever read for letters, hints, placements and unplaced words.
        for (size_t i = 0; i < cells.size(); ++i)
        {
            cells[i].letter = other.cells[i].letter;
            cells[i].hint = hints && RandomSource::Next() % 10 == 0;
        }
        placements = other.placements;
        unplaced = other.unplaced;
    }

    // Returns null for any point off the board. Value relies on this to tell an edge from an empty
    // cell.
    const Cell* At(int x, int y) const
    {
        return x < 0 || x >= width || y < 0 || y >= height ? nullptr : &cells[x * height + y];
    }
    // The writable overload reuses the const bounds check through const_cast, so both overloads
    // index identically.
    Cell* At(int x, int y) { return const_cast<Cell*>(static_cast<const PlainBoard*>(this)->At(x, y)); }

    // Writes the word from (x, y) and returns false if it would run past the bottom or right edge
    // or meet a different letter. An equal letter already there becomes matched instead of being
    // rewritten. For example, "cat" across at (3,5) fills (3,5) to (5,5), marks (3,5) firstAcross
    // and marks (5,5) lastAcross.
    bool Fill(const wxString& word, int x, int y, bool down)
    {
        const int n = static_cast<int>(word.length());
        if (down ? y + n > height : x + n > width)
            return false;
        for (int i = 0; i < n; ++i)
        {
            Cell* cell = down ? At(x, y + i) : At(x + i, y);
            const char letter = static_cast<char>(word[i].GetValue());
            if (cell->letter && cell->letter != letter)
                return false;
            if (cell->letter)
                cell->matched = true;
            else
                cell->letter = letter;
        }
        Cell* first = At(x, y);
        Cell* last = down ? At(x, y + n - 1) : At(x + n - 1, y);
        (down ? first->firstDown : first->firstAcross) = true;
        (down ? last->lastDown : last->lastAcross) = true;
        return true;
    }

    // Scores a placement, or returns -1 to refuse it. A crossing letter earns total minus that
    // letter's count, so rarer letters score more: with total 100, crossing an 'e' that appears 12
    // times earns 88. Empty cells earn 0. At least one crossing must earn more than 0, so a list
    // made of one letter never places a second word. Every accepted placement therefore scores at
    // least 1.
    int Value(const wxString& word, int x, int y, bool down, int total, const LetterCounts& counts) const
    {
        const int n = static_cast<int>(word.length());
        int sum = 0;
        bool crosses = false;
        for (int i = 0; i < n; ++i)
        {
            const int kx = down ? x : x + i;
            const int ky = down ? y + i : y;
            const Cell* k = At(kx, ky);
            if (!k)
                return -1;
            const char letter = static_cast<char>(word[i].GetValue());
            const bool holds = k->letter == letter;
            const Cell* next = down ? At(kx, ky + 1) : At(kx + 1, ky);
            // Two existing letters in a row along the word would mean lying on top of a parallel
            // word, so the placement is refused.
            if (holds && next && next->letter)
                return -1;
            const Cell* before = down ? At(kx - 1, ky) : At(kx, ky - 1);
            // The neighbour across the word's direction (left of a down word, above an across
            // word) must not end a crossing-direction word. It also must not hold a letter beside
            // a new letter, or two words would touch side by side.
            if (before && ((down ? before->lastAcross : before->lastDown) || (before->letter && !holds)))
                return -1;
            const Cell* after = down ? At(kx + 1, ky) : At(kx, ky + 1);
            // The same rule applies on the other side (right of a down word, below an across
            // word), here checking for a word that starts there.
            if (after && ((down ? after->firstAcross : after->firstDown) || (after->letter && !holds)))
                return -1;
            int v = 0;
            // A letter already shared by two words may not be crossed again, and a different
            // letter refuses the placement outright.
            if (k->letter)
                v = k->letter != letter || k->matched ? -1 : total - counts[static_cast<size_t>(letter - 'a')];
            if (v < 0)
                return -1;
            if (v > 0)
                crosses = true;
            sum += v;
        }
        const Cell* end = down ? At(x, y + n) : At(x + n, y);
        const Cell* start = down ? At(x, y - 1) : At(x - 1, y);
        // The cells just before the first letter and just after the last must be empty, or the
        // word would run into another.
        if ((end && end->letter) || (start && start->letter) || !crosses)
            return -1;
        return sum;
    }

    // Scans rows outer and columns inner, which is reading order. The strict > keeps the first
    // best position in that order. At one position, down wins a tie with across because of d >= a.
    // A word with no valid position goes to unplaced and returns -1; otherwise the best score,
    // always positive, is returned.
    int FillOptimal(const wxString& word, int total, const LetterCounts& counts)
    {
        int best = -1;
        int bestX = 0;
        int bestY = 0;
        bool down = false;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const int a = Value(word, x, y, false, total, counts);
                const int d = Value(word, x, y, true, total, counts);
                if (std::max(a, d) > best)
                {
                    best = std::max(a, d);
                    bestX = x;
                    bestY = y;
                    down = d >= a;
                }
            }
        if (best < 0)
        {
            unplaced.push_back(word);
            return -1;
        }
        // The return value is not needed here, since Value has already vetted this position.
        Fill(word, bestX, bestY, down);
        Record(bestX, bestY, down, word);
        return best;
    }

    void Record(int x, int y, bool down, const wxString& word)
    {
        CWPlacement key;
        key.x = x;
        key.y = y;
        key.isDown = down;
        placements.emplace(key, word);
    }

    // Returns the largest row index holding a letter, or 0 on an empty board. The caller turns
    // this into the puzzle height.
    int LowestRow() const
    {
        int lowest = 0;
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                if (At(x, y)->letter)
                    lowest = std::max(lowest, y);
        return lowest;
    }

    // Numbers the placements by distance from the corner; an across and a down word starting in
    // one cell share its number.
    CWPlacementMap Numbered() const
    {
        // Numbers follow the placement map's iteration order. The first placement starting at a
        // cell takes the next counter value, and a later placement from the same cell reuses it.
        CWPlacementMap numbered;
        std::map<std::pair<int, int>, int> numbers;
        int counter = 1;
        for (const auto& [key, word] : placements)
        {
            CWPlacement withNumber = key;
            auto found = numbers.find({key.x, key.y});
            if (found == numbers.end())
                found = numbers.emplace(std::make_pair(key.x, key.y), counter++).first;
            withNumber.number = found->second;
            numbered.emplace(withNumber, word);
        }
        return numbered;
    }

    // Word-end flags, cells and placements are all indexed through these dimensions. The board is
    // 34 columns wide and 22 or 40 rows tall.
    int width;
    int height;
    std::vector<Cell> cells;
    CWPlacementMap placements;
    std::vector<wxString> unplaced;
};

// best stays null when every word was left out before any attempt, and height then keeps its value
// of 22 times the row count.
struct PlainPuzzle
{
    std::unique_ptr<PlainBoard> best;
    WordList leftOut;
    int attempts = 0;
    int height = 0;
    long draws = 0;
};

// Indexes by c - 'a', so it expects lowercase a to z letters only.
LetterCounts CountLetters(const std::vector<wxString>& words)
{
    LetterCounts counts{};
    for (const wxString& word : words)
        for (wxUniChar c : word)
            ++counts[static_cast<size_t>(c.GetValue() - 'a')];
    return counts;
}

// The generation as first written: the letter check, then attempts on fresh boards, each
// laying the first word across the middle row and every other word at its best position,
// scored over the whole board.
PlainPuzzle PlainGenerate(const WordList& words, std::uint32_t seed, int minimum, int maximum, bool hints)
{
    // Sorting first makes the letter check and the first attempt independent of the word list's
    // own order. The seed is set before any draw.
    PlainPuzzle result;
    std::vector<wxString> order;
    for (const auto& entry : words)
        order.push_back(entry.first);
    std::sort(order.begin(), order.end(), ltstr());
    RandomSource::Seed(seed);
    // Leaves out a word if none of its letters appears in any remaining word. i stays put after an
    // erase, so later words are checked against the reduced list. With cat, dog, tag and xyz, cat
    // and tag share a and t, and dog shares g with tag. Only xyz is left out with
    // kNoLettersReason.
    for (size_t i = 0; i < order.size();)
    {
        std::vector<wxString> others(order);
        others.erase(others.begin() + static_cast<long>(i));
        const LetterCounts counts = CountLetters(others);
        const wxString& word = order[i];
        if (std::any_of(word.begin(), word.end(), [&](wxUniChar c) { return counts[c.GetValue() - 'a'] > 0; }))
        {
            ++i;
            continue;
        }
        result.leftOut.emplace(word, CrosswordPuzzle::kNoLettersReason);
        order.erase(order.begin() + static_cast<long>(i));
    }
    // Lists of more than 30 words get 40 rows with the first word on row 12; shorter lists get 22
    // rows with the first word on row 7.
    const bool isLong = words.size() > 30;
    const int rows = isLong ? 40 : 22;
    const int middle = isLong ? 12 : 7;
    result.height = 22 * rows;
    // The puzzle starts with an empty board, which rolls its hints too.
    PlainBoard empty(34, rows, hints);
    // The empty board has already drawn its hints, so draws match even when no attempt runs.
    if (order.empty())
    {
        result.draws = RandomSource::DrawCount();
        return result;
    }
    // Letter counts and their total cover the kept words only. Every attempt scores against these
    // same numbers.
    const LetterCounts counts = CountLetters(order);
    const int total = std::accumulate(counts.begin(), counts.end(), 0);
    int bestScore = 0;
    do
    {
        PlainBoard attempt(34, rows, hints);
        // Centres the first word within 30 columns. An 8-letter word starts at (30 - 8) / 2 = 11.
        const int column = (30 - static_cast<int>(order.front().length())) / 2;
        attempt.Fill(order.front(), column, middle, false);
        attempt.Record(column, middle, false, order.front());
        int sum = 0;
        bool isVoid = false;
        for (size_t k = 1; k < order.size(); ++k)
        {
            const int value = attempt.FillOptimal(order[k], total, counts);
            if (value > 0)
                sum += value;
            // After the first attempt, a single unplaceable word voids the whole attempt. The
            // first attempt is never void, so it can be kept with words left out.
            if (value == -1 && result.attempts > 0)
            {
                isVoid = true;
                sum = 0;
            }
        }
        // The program keeps its first attempt whatever it scores.
        if (!isVoid && (sum > bestScore || result.attempts == 0))
        {
            bestScore = sum;
            // Copying the best board draws its hints again, which counts toward the draws compared
            // later.
            result.best = std::make_unique<PlainBoard>(attempt, hints);
        }
        ++result.attempts;
        // Shuffles the whole order for the next attempt, position 0 included, since the swap index
        // ranges over 0 to k. Each attempt therefore draws one number per word after the first.
        for (size_t k = 1; k < order.size(); ++k)
            std::swap(order[k], order[static_cast<size_t>(RandomSource::Next()) % (k + 1)]);
    } while ((!result.best->unplaced.empty() && result.attempts < maximum) || result.attempts < minimum);
    // Height is 22 per used row. A board whose lowest letter sits on row 9 gives 22 * 10 = 220.
    result.height = 22 * (result.best->LowestRow() + 1);
    for (const wxString& word : result.best->unplaced)
        result.leftOut.emplace(word, CrosswordPuzzle::kNotPlacedReason);
    result.draws = RandomSource::DrawCount();
    return result;
}

// The size assertion comes first, so the paired walk cannot step past either map's end. Entries
// are compared in iteration order, and each message names the word.
void ExpectSamePlacements(const CWPlacementMap& expected, const CWPlacementMap& actual)
{
    ASSERT_EQ(expected.size(), actual.size());
    auto e = expected.begin();
    for (auto a = actual.begin(); a != actual.end(); ++a, ++e)
    {
        EXPECT_EQ(e->second, a->second);
        EXPECT_EQ(e->first.x, a->first.x) << a->second;
        EXPECT_EQ(e->first.y, a->first.y) << a->second;
        EXPECT_EQ(e->first.isDown, a->first.isDown) << a->second;
        EXPECT_EQ(e->first.number, a->first.number) << a->second;
    }
}

void ExpectSamePuzzle(const WordList& words, std::uint32_t seed, int minimum, int maximum, bool hints)
{
    SCOPED_TRACE(::testing::Message() << words.size() << " words, seed " << seed << ", hints " << hints);
    // The plain run goes first and the real puzzle is then seeded again with the same value. Both
    // draw counts are read after a run from that seed.
    const PlainPuzzle plain = PlainGenerate(words, seed, minimum, maximum, hints);

    RandomSource::Seed(seed);
    WordList given(words);
    CrosswordPuzzle puzzle(given, CrosswordOptions().MinAttempts(minimum).MaxAttempts(maximum).GiveHints(hints));
    EXPECT_EQ(plain.draws, RandomSource::DrawCount()) << "random numbers drawn";
    EXPECT_EQ(plain.attempts, puzzle.GetAttemptsMade());
    EXPECT_EQ(plain.leftOut, puzzle.GetImpossibleWords());
    EXPECT_EQ(plain.height, puzzle.GetHeight());
    // When every word was left out, there is no board to compare.
    if (!plain.best)
        return;
    const CrosswordGrid& grid = *puzzle.GetGrid();
    ASSERT_EQ(plain.best->width, grid.GetWidth());
    ASSERT_EQ(plain.best->height, grid.GetHeight());
    // Counts every cell whose letter or hint differs, so one assertion reports the total instead
    // of one failure per cell.
    int differences = 0;
    for (int x = 0; x < grid.GetWidth(); ++x)
        for (int y = 0; y < grid.GetHeight(); ++y)
        {
            const PlainBoard::Cell& expected = *plain.best->At(x, y);
            const CrosswordCell& cell = *grid.GetCell(x, y);
            differences += expected.letter != cell.GetLetter() || expected.hint != cell.GetGiveHints();
        }
    EXPECT_EQ(0, differences) << "cells with another letter or hint";
    EXPECT_EQ(plain.best->unplaced, grid.GetUnplacedWords());
    ExpectSamePlacements(plain.best->placements, grid.GetPlacements());
    // Numbering is checked against the plain board's own numbering of its placements.
    ExpectSamePlacements(plain.best->Numbered(), puzzle.GetNumberClueAssociation());
}

}

TEST(CrosswordSearchEquivalenceTest, SamePuzzleAsTheSearchOverEveryPosition)
{
    struct Case
    {
        const char* name;
        WordList words;
        std::vector<std::uint32_t> seeds;
        int minimum;
        int maximum;
        bool hints;
    };
    const Case cases[] = {
        {"animals",
         SampleWordLists::Of({"camel", "dolphin", "elephant", "giraffe", "kangaroo", "koala", "lion", "monkey",
                              "otter", "parrot", "penguin", "rabbit", "tiger", "turtle", "zebra"}),
         {1, 7, 42, 2026, 31337}, 5, 30, false},
        {"animals with hints", SampleWordLists::Of({"camel", "dolphin", "elephant", "giraffe", "koala", "lion",
                                                    "otter", "zebra"}),
         {3, 9}, 4, 20, true},
        // Short words that often find no place: void attempts, and a first attempt that leaves
        // some out.
        {"short and awkward", SampleWordLists::Of({"ox", "ax", "by", "if", "up", "jazz", "quiz", "fizz", "buzz",
                                                   "pyx", "gym"}),
         {5, 6, 8}, 3, 25, false},
        // Words a crossing on their only letter is worth nothing: the first attempt is kept.
        {"one letter", SampleWordLists::Of({"aa", "aaa", "aaaa"}), {2}, 2, 6, false},
        // Words without a partner are left out before any attempt.
        {"no partners", SampleWordLists::Of({"cat", "dog", "tag", "xyz"}), {4}, 2, 8, false},
        {"thirty-one words, the long grid", [] {
             // Erasing from the end keeps the first 31 words, one more than 30, so the long 40-row
             // grid is used.
             WordList words = SampleWordLists::ScienceUnit();
             while (words.size() > 31)
                 words.erase(std::prev(words.end()));
             return words;
         }(),
         {11, 12}, 2, 4, true},
        {"sixty words", SampleWordLists::ScienceUnit(), {21}, 2, 3, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each seed is a separate run with its own trace line, under the case name.
        for (std::uint32_t seed : c.seeds)
            ExpectSamePuzzle(c.words, seed, c.minimum, c.maximum, c.hints);
    }
}

// The search skips whole rows of positions by what the board holds (letters a word cannot cross,
// letters beside a new letter, letters right before or after the word). On boards filled word by
// word from several lists and orders, every word goes where scoring every position of the board
// in reading order puts it, with the same score, and a word that fits nowhere there fits nowhere.
TEST(CrosswordSearchEquivalenceTest, EveryWordGoesWhereScoringEveryPositionPutsIt)
{
    const WordList lists[] = {
        SampleWordLists::Of({"camel", "dolphin", "elephant", "giraffe", "kangaroo", "koala", "lion", "monkey",
                             "otter", "parrot",
                "penguin", "rabbit", "tiger", "turtle", "zebra"}),
        SampleWordLists::Of({"ox", "ax", "by", "if", "up", "jazz", "quiz", "fizz", "buzz", "pyx", "gym"}),
        SampleWordLists::ScienceUnit(),
    };
    int placed = 0;
    int leftOut = 0;
    for (const WordList& list : lists)
        for (std::uint32_t seed : {3u, 14u, 159u})
        {
            SCOPED_TRACE(::testing::Message() << list.size() << " words, seed " << seed);
            std::vector<wxString> order;
            for (const auto& entry : list)
                order.push_back(entry.first);
            // Seeds, then shuffles exactly as an attempt does, so each list starts from an order
            // the generator could reach.
            RandomSource::Seed(seed);
            for (size_t k = 1; k < order.size(); ++k)
                std::swap(order[k], order[static_cast<size_t>(RandomSource::Next()) % (k + 1)]);
            const LetterCounts counts = CountLetters(order);
            const int total = std::accumulate(counts.begin(), counts.end(), 0);
            // Row count follows the same more-than-30 rule as the generator. The first word goes
            // on row 7 in both sizes.
            CrosswordGrid grid(34, list.size() > 30 ? 40 : 22, false);
            grid.FillAcross(order.front(), 5, 7);
            grid.RecordPlacement(5, 7, false, order.front());
            for (size_t k = 1; k < order.size(); ++k)
            {
                const wxString& word = order[k];
                int best = -1;
                CWPlacement expected;
                // Brute force over every position, in reading order and with the same
                // down-wins-ties rule as FillOptimal, using the grid's own scoring.
                for (int y = 0; y < grid.GetHeight(); ++y)
                    for (int x = 0; x < grid.GetWidth(); ++x)
                    {
                        const int across = grid.ValueAcross(word, x, y, total, counts);
                        const int down = grid.ValueDown(word, x, y, total, counts);
                        if (std::max(across, down) > best)
                        {
                            best = std::max(across, down);
                            expected.x = x;
                            expected.y = y;
                            expected.isDown = down >= across;
                        }
                    }
                const size_t before = grid.GetPlacements().size();
                // Asserting stops this test at the first differing score, because later words
                // would land on a board that has already diverged.
                ASSERT_EQ(best, grid.FillOptimal(word, total, counts)) << word;
                // A refused word must leave the placements unchanged and be the last unplaced
                // word.
                if (best < 0)
                {
                    EXPECT_EQ(before, grid.GetPlacements().size()) << word;
                    EXPECT_EQ(word, grid.GetUnplacedWords().back());
                    ++leftOut;
                    continue;
                }
                bool found = false;
                // Searches all placements, because a placement's position in the map depends on
                // its key, not on when it was made.
                for (const auto& [key, at] : grid.GetPlacements())
                    found = found || (at == word && key.x == expected.x && key.y == expected.y &&
                                      key.isDown == expected.isDown);
                EXPECT_TRUE(found) << word << " expected at " << expected.x << "," << expected.y
                                   << (expected.isDown ? " down" : " across");
                ++placed;
            }
        }
    // The boards grew dense enough that words were refused as well as placed.
    EXPECT_GT(placed, 100);
    // Requiring both counts ensures the run covered refusals as well as placements.
    EXPECT_GT(leftOut, 5);
}
