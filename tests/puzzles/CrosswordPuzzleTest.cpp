// The crossword generator: every word it places is readable in the grid and touches no other
// word, words it cannot use are listed with their reason, and a generation always ends.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/toplevel.h>

#include "kinds/basic/KindRecordTest.h"
#include "model/ProgressReporter.h"
#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "puzzles/CrosswordGrid.h"
#include "puzzles/CrosswordPuzzle.h"
#include "puzzles/WordListFile.h"
#include "support/TestSupport.h"

namespace
{
using WordList = CrosswordPuzzle::WordList;

WordList Animals()
{
    return {{"camel", "Has a hump"},          {"dolphin", "Clever sea mammal"}, {"elephant", "Has a trunk"},
            {"giraffe", "Tallest animal"},    {"kangaroo", "Hops in Australia"}, {"koala", "Eats eucalyptus"},
            {"lion", "King of the jungle"},   {"monkey", "Swings in trees"},    {"otter", "Floats on its back"},
            {"parrot", "Can learn to talk"},  {"penguin", "Bird that swims"},   {"rabbit", "Long ears"},
            {"tiger", "Striped big cat"},     {"turtle", "Carries its shell"},  {"zebra", "Striped horse"}};
}

WordList Numbered(int count)
{
    // Words that share letters, so none is left out by the letter check.
    WordList words;
    const char* stems[] = {"star", "stone", "rain", "train", "tree", "sea", "note", "ant", "net", "era"};
    for (int i = 0; i < count; ++i)
        words.emplace(wxString(stems[i % 10]) + wxString(static_cast<char>('a' + i / 10), 1 + i % 3), "clue");
    return words;
}

std::unique_ptr<CrosswordPuzzle> Generate(WordList words, std::uint32_t seed, int minimum = 10, int maximum = 200,
                                          bool hints = false)
{
    RandomSource::Seed(seed);
    return std::make_unique<CrosswordPuzzle>(
        words, CrosswordOptions().MinAttempts(minimum).MaxAttempts(maximum).GiveHints(hints));
}

wxString ReadAt(const CrosswordGrid& grid, const CWPlacement& key, size_t length)
{
    wxString read;
    for (size_t i = 0; i < length; ++i)
    {
        const int step = static_cast<int>(i);
        const CrosswordCell* cell = key.isDown ? grid.GetCell(key.x, key.y + step) : grid.GetCell(key.x + step, key.y);
        read += cell && cell->GetIsFilled() ? wxString(cell->GetLetter(), 1) : wxString("?");
    }
    return read;
}

bool FilledAt(const CrosswordGrid& grid, int x, int y)
{
    const CrosswordCell* cell = grid.GetCell(x, y);
    return cell && cell->GetIsFilled();
}

// Every placed word reads from its first cell, nothing stands right before or after it, every
// letter on the board belongs to a placed word, and every word of the list is either placed
// or listed as left out.
void ExpectSoundPuzzle(CrosswordPuzzle& puzzle)
{
    const CrosswordGrid& grid = *puzzle.GetGrid();
    std::set<std::pair<int, int>> covered;
    std::set<wxString> placed;
    for (const auto& [key, word] : grid.GetPlacements())
    {
        SCOPED_TRACE(word.ToStdString());
        EXPECT_EQ(word, ReadAt(grid, key, word.length()));
        const int n = static_cast<int>(word.length());
        if (key.isDown)
        {
            EXPECT_FALSE(FilledAt(grid, key.x, key.y - 1));
            EXPECT_FALSE(FilledAt(grid, key.x, key.y + n));
        }
        else
        {
            EXPECT_FALSE(FilledAt(grid, key.x - 1, key.y));
            EXPECT_FALSE(FilledAt(grid, key.x + n, key.y));
        }
        for (int i = 0; i < n; ++i)
            covered.emplace(key.isDown ? key.x : key.x + i, key.isDown ? key.y + i : key.y);
        EXPECT_TRUE(placed.insert(word).second) << "placed twice";
    }
    for (int x = 0; x < grid.GetWidth(); ++x)
        for (int y = 0; y < grid.GetHeight(); ++y)
            if (FilledAt(grid, x, y))
                EXPECT_EQ(1u, covered.count({x, y})) << "a stray letter at " << x << "," << y;
    // Each word is placed (lower-cased) or left out; only a word repeating another in other
    // letter case is left out while its first spelling is placed.
    const wxString repeated = WordListFile::Reason(WordListFile::WORD_LISTED, CrosswordPuzzle::kMaxWordLength);
    for (const auto& [word, clue] : puzzle.GetWordsAndClues())
    {
        const auto left = puzzle.GetImpossibleWords().find(word);
        const bool isPlaced = placed.count(WordListFile::LowerLetters(word)) == 1;
        if (left == puzzle.GetImpossibleWords().end())
            EXPECT_TRUE(isPlaced) << word;
        else if (left->second != repeated)
            EXPECT_FALSE(isPlaced) << word;
    }
    EXPECT_EQ(22 * grid.FindHeight(), puzzle.GetHeight());
    EXPECT_EQ(748, puzzle.GetWidth());
}

double Distance(const CWPlacement& key)
{
    return std::sqrt(static_cast<double>(key.x * key.x + key.y * key.y));
}
}

TEST(CrosswordPuzzleTest, GeneratedGridsHoldReadableWordsOverSeveralSeeds)
{
    for (std::uint32_t seed : {1u, 7u, 42u, 2026u})
    {
        SCOPED_TRACE(seed);
        auto puzzle = Generate(Animals(), seed);
        ExpectSoundPuzzle(*puzzle);
        // A list this size always fits.
        EXPECT_TRUE(puzzle->GetImpossibleWords().empty());
        EXPECT_EQ(15u, puzzle->GetGrid()->GetPlacements().size());
        EXPECT_GE(puzzle->GetAttemptsMade(), 10);
        EXPECT_LE(puzzle->GetAttemptsMade(), 200);
        EXPECT_FALSE(puzzle->GetIsSelectable());
    }
}

TEST(CrosswordPuzzleTest, CluesAreNumberedByDistanceFromTheCorner)
{
    auto puzzle = Generate(Animals(), 11);
    const CWPlacementMap& numbered = puzzle->GetNumberClueAssociation();
    ASSERT_EQ(puzzle->GetGrid()->GetPlacements().size(), numbered.size());
    double lastDistance = -1;
    int highest = 0;
    std::map<std::pair<int, int>, int> cellNumbers;
    for (const auto& [key, word] : numbered)
    {
        EXPECT_GE(Distance(key), lastDistance);
        lastDistance = Distance(key);
        const auto cell = std::make_pair(key.x, key.y);
        if (cellNumbers.count(cell))
        {
            EXPECT_EQ(cellNumbers[cell], key.number) << "one start cell, one number";
        }
        else
        {
            EXPECT_EQ(highest + 1, key.number) << word;
            highest = key.number;
            cellNumbers[cell] = key.number;
        }
        EXPECT_EQ(key.number, puzzle->GetGrid()->GetCell(key.x, key.y)->GetNumber());
    }
}

TEST(CrosswordPuzzleTest, WordsWithoutACommonLetterAreLeftOutBeforeAnyAttempt)
{
    WordList words = {{"cat", "meows"}, {"dog", "barks"}};
    auto puzzle = Generate(words, 1);
    EXPECT_EQ((WordList{{"cat", CrosswordPuzzle::kNoLettersReason}, {"dog", CrosswordPuzzle::kNoLettersReason}}),
              puzzle->GetImpossibleWords());
    EXPECT_EQ(0, puzzle->GetAttemptsMade());
    EXPECT_EQ(0, RandomSource::DrawCount());
    EXPECT_EQ(34, puzzle->GetGrid()->GetWidth());
    EXPECT_EQ(22, puzzle->GetGrid()->GetHeight());
    EXPECT_TRUE(puzzle->GetGrid()->GetPlacements().empty());
    EXPECT_EQ(484, puzzle->GetHeight());
    EXPECT_EQ(words, puzzle->GetWordsAndClues());

    // dog shares its g with tag, so all three stay.
    words.emplace("tag", "you're it");
    auto three = Generate(words, 1);
    EXPECT_TRUE(three->GetImpossibleWords().empty());
    ExpectSoundPuzzle(*three);

    // Of four words, the two that share a d stay.
    WordList chain = {{"abcd", ""}, {"wxyz", ""}, {"dqqq", ""}, {"mnop", ""}};
    auto chained = Generate(chain, 1);
    EXPECT_EQ(2u, chained->GetImpossibleWords().size());
    EXPECT_EQ(1u, chained->GetImpossibleWords().count("wxyz"));
    EXPECT_EQ(1u, chained->GetImpossibleWords().count("mnop"));
}

TEST(CrosswordPuzzleTest, ListSizeChoosesTheGridAndTheFirstWordsRow)
{
    struct Case
    {
        int words;
        int rows;
        int row;
    } cases[] = {{30, 22, 7}, {31, 40, 12}};
    for (const Case& c : cases)
    {
        auto puzzle = Generate(Numbered(c.words), 3, 1, 1);
        EXPECT_EQ(c.rows, puzzle->GetGrid()->GetHeight()) << c.words;
        EXPECT_EQ(c.row, puzzle->GetMiddleRow()) << c.words;
        ExpectSoundPuzzle(*puzzle);
    }
}

TEST(CrosswordPuzzleTest, FirstAttemptCentresTheLongestWordOnThirtyColumns)
{
    struct Case
    {
        const char* longest;
        int column;
    } cases[] = {{"abcdefghij", 10}, {"abcdefghijklmnopqrst", 5}, {"ab", 14}};
    for (const Case& c : cases)
    {
        WordList words = {{c.longest, ""}, {"ba", ""}};
        auto puzzle = Generate(words, 5, 1, 1);
        EXPECT_EQ(1, puzzle->GetAttemptsMade());
        bool found = false;
        for (const auto& [key, word] : puzzle->GetGrid()->GetPlacements())
            if (word == c.longest)
            {
                found = true;
                EXPECT_EQ(c.column, key.x) << c.longest;
                EXPECT_EQ(7, key.y);
                EXPECT_FALSE(key.isDown);
            }
        EXPECT_TRUE(found) << c.longest;
    }
}

TEST(CrosswordPuzzleTest, AttemptsStayBetweenTheMinimumAndTheMaximum)
{
    // Every word fits at once: the generation stops at the minimum.
    auto easy = Generate(Animals(), 8, 12, 60);
    EXPECT_EQ(12, easy->GetAttemptsMade());

    // Crossings on the only letter of the list are worth nothing, so no word can be added to
    // the first: the generation runs to the maximum, keeps the first attempt and reports the
    // rest.
    WordList same = {{"aaa", ""}, {"aa", ""}, {"aaaa", ""}};
    auto never = Generate(same, 8, 5, 40);
    EXPECT_EQ(40, never->GetAttemptsMade());
    EXPECT_EQ((WordList{{"aa", CrosswordPuzzle::kNotPlacedReason}, {"aaa", CrosswordPuzzle::kNotPlacedReason}}),
              never->GetImpossibleWords());
    ExpectSoundPuzzle(*never);
    EXPECT_EQ(8 * 22, never->GetHeight());

    // A minimum above the maximum still ends.
    auto odd = Generate(Animals(), 8, 30, 3);
    EXPECT_EQ(30, odd->GetAttemptsMade());
}

// Stands in for the program's progress dialog: keeps every report it is handed, and whether a
// window came up meanwhile.
class RecordedProgress : public ProgressReporter
{
public:
    struct Heard
    {
        int done;
        int total;
    };

    void Report(int done, int total) override
    {
        reports.push_back({done, total});
        windowsMeanwhile = std::max(windowsMeanwhile, wxTopLevelWindows.GetCount());
    }

    std::vector<Heard> reports;
    size_t windowsMeanwhile = 0;
};

// A generation reports to the progress it is handed, in order and within the range, from
// (0, total) to the end it runs up to, and keeps none of it when it is done; it opens no window
// of its own.
TEST(CrosswordPuzzleTest, ReportsItsProgressToItsCallbackWithoutAnyWindow)
{
    struct Case
    {
        const char* name;
        int minimum;
        int maximum;
        int total;
    };
    // The range is the most attempts, at least one; after the last attempt the progress runs to
    // the thousandth attempt's mark, or the end of a shorter range.
    for (const Case& c :
         {Case{"short range", 10, 100, 100}, Case{"long range", 5, 2000, 2000}, Case{"no attempts allowed", 1, 0, 1}})
    {
        SCOPED_TRACE(c.name);
        const size_t windowsBefore = wxTopLevelWindows.GetCount();
        RecordedProgress progress;
        RandomSource::Seed(5);
        CrosswordPuzzle puzzle(Animals(), CrosswordOptions().MinAttempts(c.minimum).MaxAttempts(c.maximum), &progress);
        const auto& reports = progress.reports;
        ASSERT_GE(reports.size(), 2u);
        EXPECT_EQ(0, reports.front().done);
        int previous = 0;
        for (const RecordedProgress::Heard& report : reports)
        {
            EXPECT_EQ(c.total, report.total);
            EXPECT_GE(report.done, previous);
            EXPECT_LE(report.done, report.total);
            previous = report.done;
        }
        EXPECT_EQ(std::min(std::max(puzzle.GetAttemptsMade() + 1, 1000), c.total), reports.back().done);
        EXPECT_EQ(windowsBefore, progress.windowsMeanwhile);
        // Made anew without a progress, the puzzle tells the old one nothing.
        const size_t heard = reports.size();
        std::unique_ptr<Question> fresh(puzzle.Regenerate());
        EXPECT_EQ(heard, reports.size()) << "the progress outlived the generation";
    }
}

// Making the puzzle anew reports, as making it did, to the progress it is handed; a list left
// with no usable word is made without a report.
TEST(CrosswordPuzzleTest, RegeneratingReportsAndAListWithoutCrossingsDoesNot)
{
    RecordedProgress made;
    RecordedProgress remade;
    RandomSource::Seed(6);
    auto puzzle =
        std::make_unique<CrosswordPuzzle>(Animals(), CrosswordOptions().MinAttempts(3).MaxAttempts(20), &made);
    std::unique_ptr<Question> fresh(puzzle->RegenerateReporting(&remade));
    EXPECT_FALSE(made.reports.empty());
    ASSERT_FALSE(remade.reports.empty());
    EXPECT_EQ(0, remade.reports.front().done);
    EXPECT_EQ(20, remade.reports.back().total);

    RecordedProgress none;
    CrosswordPuzzle lonely(WordList{{"cat", ""}, {"dog", ""}}, CrosswordOptions(), &none);
    EXPECT_EQ(2u, lonely.GetImpossibleWords().size());
    EXPECT_TRUE(none.reports.empty());
}

TEST(CrosswordPuzzleTest, HintsShowAboutOneFilledCellInTen)
{
    auto puzzle = Generate(Animals(), 4);
    auto hinted = [&] {
        int count = 0;
        int filled = 0;
        const CrosswordGrid& grid = *puzzle->GetGrid();
        for (int x = 0; x < grid.GetWidth(); ++x)
            for (int y = 0; y < grid.GetHeight(); ++y)
            {
                filled += grid.GetCell(x, y)->GetIsFilled();
                count += grid.GetCell(x, y)->GetGiveHints();
            }
        return std::make_pair(count, filled);
    };
    EXPECT_EQ(0, hinted().first);
    {
        // Every roll a multiple of ten: every filled cell, and only those, shows its letter.
        std::vector<int> zeros(2000, 0);
        TestSupport::ScriptedRandom random(zeros);
        puzzle->SetGiveHints(true);
        const auto [count, filled] = hinted();
        EXPECT_EQ(filled, count);
        EXPECT_EQ(static_cast<size_t>(filled), random.Used());
    }
    EXPECT_TRUE(puzzle->GetGiveHints());
    puzzle->SetGiveHints(false);
    EXPECT_EQ(0, hinted().first);
}

namespace
{
// The grid as the puzzle and the document see it: placements, left-out words and every cell with
// its letter, hint, number, crossing, word ends and darkness.
std::string Described(const CrosswordPuzzle& puzzle)
{
    std::ostringstream out;
    const CrosswordGrid& grid = *puzzle.GetGrid();
    for (const auto& [key, word] : grid.GetPlacements())
        out << key.number << ' ' << key.x << ',' << key.y << (key.isDown ? " down " : " across ") << word << '\n';
    for (const wxString& word : grid.GetUnplacedWords())
        out << "unplaced " << word << '\n';
    for (int y = 0; y < grid.GetHeight(); ++y)
    {
        for (int x = 0; x < grid.GetWidth(); ++x)
        {
            const CrosswordCell& cell = *grid.GetCell(x, y);
            out << (cell.GetLetter() ? cell.GetLetter() : '.') << (cell.GetGiveHints() ? '!' : ' ')
                << cell.GetNumber() << (cell.GetIsDark() ? '#' : ' ') << (cell.GetIsMatched() ? '+' : ' ')
                << cell.GetIsFirstDown() << cell.GetIsLastDown() << cell.GetIsFirstAcross() << cell.GetIsLastAcross()
                << ' ';
        }
        out << '\n';
    }
    return out.str();
}
}

// The copy the preferences put in place of an open puzzle: the puzzle keeps its hints (the undo
// history holds it), and the copy differs from it in its hints alone, rolled as the puzzle itself
// would roll them.
TEST(CrosswordPuzzleTest, AHintsCopyDiffersInItsHintsAloneAndLeavesThePuzzleAsItWas)
{
    WordList words = Animals();
    words.emplace("qwx", "no letter to cross");
    auto puzzle = Generate(words, 4, 10, 200, true);
    ASSERT_FALSE(puzzle->GetImpossibleWords().empty());
    // Numbered as a document numbers it for its clues.
    puzzle->GetNumberClueAssociation();
    const std::string before = Described(*puzzle);
    for (const bool hints : {true, false})
    {
        SCOPED_TRACE(hints ? "hints on" : "hints off");
        RandomSource::Seed(8);
        std::unique_ptr<Question> made(puzzle->WithHintsRolled(hints));
        auto* copy = dynamic_cast<CrosswordPuzzle*>(made.get());
        ASSERT_NE(nullptr, copy);
        ASSERT_NE(puzzle->GetGrid(), copy->GetGrid());
        EXPECT_EQ(before, Described(*puzzle)) << "the puzzle itself rolled its hints";
        const std::string copied = Described(*copy);
        EXPECT_NE(before, copied);
        EXPECT_EQ(hints, copy->GetGiveHints());
        EXPECT_EQ(puzzle->GetWordsAndClues(), copy->GetWordsAndClues());
        EXPECT_EQ(puzzle->GetImpossibleWords(), copy->GetImpossibleWords());
        EXPECT_EQ(puzzle->GetWidth(), copy->GetWidth());
        EXPECT_EQ(puzzle->GetHeight(), copy->GetHeight());
        // A copy regenerated later tries as hard as the puzzle would.
        EXPECT_EQ(10, copy->GetMinAttempts());
        EXPECT_EQ(200, copy->GetMaxAttempts());

        auto same = Generate(words, 4, 10, 200, true);
        same->GetNumberClueAssociation();
        RandomSource::Seed(8);
        same->SetGiveHints(hints);
        EXPECT_EQ(Described(*same), copied);
    }
}

TEST(CrosswordPuzzleTest, RegenerateUsesTheWholeListAgain)
{
    WordList words = {{"cat", ""}, {"tag", ""}, {"dog", ""}, {"xyz", "no partner"}};
    auto puzzle = Generate(words, 2, 10, 50, true);
    ASSERT_EQ(1u, puzzle->GetImpossibleWords().count("xyz"));
    std::unique_ptr<Question> fresh(puzzle->Regenerate());
    auto* again = dynamic_cast<CrosswordPuzzle*>(fresh.get());
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(words, again->GetWordsAndClues());
    EXPECT_EQ(1u, again->GetImpossibleWords().count("xyz"));
    EXPECT_TRUE(again->GetGiveHints());
    EXPECT_EQ(10, again->GetMinAttempts());
    EXPECT_EQ(50, again->GetMaxAttempts());
    ExpectSoundPuzzle(*again);

    // The new puzzle outlives the old one.
    auto* old = new CrosswordPuzzle(words, CrosswordOptions().MinAttempts(1).MaxAttempts(2));
    std::unique_ptr<Question> replaced(old->Regenerate());
    delete old;
    EXPECT_NE(nullptr, dynamic_cast<CrosswordPuzzle*>(replaced.get()));
}

TEST(CrosswordPuzzleTest, WordsNoGridCanHoldAreLeftOutNotWrittenOutsideIt)
{
    // Such words come only from a damaged or foreign file; the editor never makes them. Their
    // reasons are checked in WordsFromFilesTest.
    WordList words = {{"", ""},
                      {"Cat", ""},
                      {wxString::FromUTF8("caf\xc3\xa9"), ""},
                      {wxString('a', 31), ""},
                      {wxString('c', 30) , ""},
                      {"cat", ""},
                      {"act", ""}};
    auto puzzle = Generate(words, 9, 1, 20);
    for (const wxString& bad : {wxString(""), wxString::FromUTF8("caf\xc3\xa9"), wxString('a', 31),
                                wxString('c', 30), wxString("cat")})
        EXPECT_EQ(1u, puzzle->GetImpossibleWords().count(bad)) << bad;
    EXPECT_EQ(0u, puzzle->GetImpossibleWords().count("Cat")) << "lower-cased, it is the list's first cat";
    ExpectSoundPuzzle(*puzzle);
}

TEST(CrosswordPuzzleTest, PuzzleWithoutAGridDrawsNothing)
{
    CrosswordPuzzle empty;
    EXPECT_EQ(nullptr, empty.GetGrid());
    EXPECT_TRUE(empty.GetNumberClueAssociation().empty());
    wxBitmap bitmap(200, 200, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        empty.Draw(dc, 1.0, 0, 0);
    }
    const wxImage image = bitmap.ConvertToImage();
    for (int y = 0; y < 200; y += 7)
        for (int x = 0; x < 200; x += 7)
            ASSERT_EQ(255, image.GetRed(x, y));
}

namespace
{
std::string Options(Question& question)
{
    auto& puzzle = dynamic_cast<CrosswordPuzzle&>(question);
    std::ostringstream out;
    for (const auto& [word, clue] : puzzle.GetWordsAndClues())
        out << word << "=" << clue << ";";
    out << " hints " << puzzle.GetGiveHints() << " attempts " << puzzle.GetMinAttempts() << "-"
        << puzzle.GetMaxAttempts();
    return out.str();
}

// The attempts are not stored: a puzzle read back regenerates with 10 to 1000.
std::string OptionsAfterRead(Question& question)
{
    auto& puzzle = dynamic_cast<CrosswordPuzzle&>(question);
    std::ostringstream out;
    for (const auto& [word, clue] : puzzle.GetWordsAndClues())
        out << word << "=" << clue << ";";
    out << " hints " << puzzle.GetGiveHints() << " attempts 10-1000";
    return out.str();
}

const KindRecordCase kCrosswordCases[] = {
    {"Animals",
     [] {
         WordList words = Animals();
         return new CrosswordPuzzle(words, CrosswordOptions().MinAttempts(2).MaxAttempts(30));
     },
     &Options, &OptionsAfterRead},
    {"WithHintsAndLeftOutWords",
     [] {
         WordList words = {{"cat", "meows"}, {"tag", "you're it"}, {"dog", "barks"}, {"xyz", "no partner"}};
         return new CrosswordPuzzle(words, CrosswordOptions().MinAttempts(2).MaxAttempts(30).GiveHints(true));
     },
     &Options, &OptionsAfterRead},
};
}

INSTANTIATE_TEST_SUITE_P(Crossword, KindRecordTest, ::testing::ValuesIn(kCrosswordCases), KindRecordTest::CaseName);

TEST(CrosswordPuzzleTest, ReadBackKeepsTheGridButNotTheWorkingState)
{
    auto puzzle = Generate(Animals(), 21, 10, 200, true);
    puzzle->GetNumberClueAssociation();
    const std::vector<unsigned char> bytes = SaveRecord(*puzzle);
    std::unique_ptr<Question> item = ReadRecord(bytes);
    auto* back = dynamic_cast<CrosswordPuzzle*>(item.get());
    ASSERT_NE(nullptr, back);
    const CrosswordGrid& a = *puzzle->GetGrid();
    const CrosswordGrid& b = *back->GetGrid();
    ASSERT_EQ(a.GetWidth(), b.GetWidth());
    ASSERT_EQ(a.GetHeight(), b.GetHeight());
    for (int x = 0; x < a.GetWidth(); ++x)
        for (int y = 0; y < a.GetHeight(); ++y)
        {
            const CrosswordCell* p = a.GetCell(x, y);
            const CrosswordCell* q = b.GetCell(x, y);
            EXPECT_EQ(p->GetLetter(), q->GetLetter());
            EXPECT_EQ(p->GetNumber(), q->GetNumber());
            EXPECT_EQ(p->GetGiveHints(), q->GetGiveHints());
        }
    EXPECT_EQ(puzzle->GetHeight(), back->GetHeight());
    EXPECT_TRUE(back->GetWorkingWords().empty());
    EXPECT_TRUE(back->GetImpossibleWords().empty());
    EXPECT_TRUE(b.GetPlacements().empty());
    EXPECT_EQ(Animals(), back->GetWordsAndClues());
    EXPECT_TRUE(back->GetGiveHints());
    EXPECT_FALSE(back->GetIsSelectable());

    std::unique_ptr<Question> fresh(back->Regenerate());
    auto* regenerated = dynamic_cast<CrosswordPuzzle*>(fresh.get());
    ASSERT_NE(nullptr, regenerated);
    EXPECT_GE(regenerated->GetAttemptsMade(), 10);
    EXPECT_LE(regenerated->GetAttemptsMade(), 1000);
}

TEST(CrosswordPuzzleTest, DamagedRecordsAreRefused)
{
    auto puzzle = Generate(Animals(), 21, 2, 20);
    const std::vector<unsigned char> bytes = SaveRecord(*puzzle);
    const size_t gridAt = bytes.size() - (8 + 9 * 34 * 22);
    auto withGridSize = [&](std::int32_t w, std::int32_t h) {
        std::vector<unsigned char> changed(bytes.begin(), bytes.begin() + static_cast<long>(gridAt));
        RecordWriter size;
        size.WriteInt32(w);
        size.WriteInt32(h);
        changed.insert(changed.end(), size.GetBytes().begin(), size.GetBytes().end());
        changed.insert(changed.end(), bytes.begin() + static_cast<long>(gridAt) + 8, bytes.end());
        return changed;
    };
    EXPECT_EQ(nullptr, ReadRecord(withGridSize(51, 22), true));
    EXPECT_EQ(nullptr, ReadRecord(withGridSize(34, -1), true));
    EXPECT_NE(nullptr, ReadRecord(withGridSize(22, 34)));

    // A count of entries far beyond the bytes that follow.
    RecordWriter head;
    CrosswordPuzzle().SaveBase(head);
    std::vector<unsigned char> huge = head.GetBytes();
    RecordWriter rest;
    rest.WriteInt32(0x7fffffff);
    rest.WriteInt32(0);
    rest.WriteText("cat");
    rest.WriteText("clue");
    huge.insert(huge.end(), rest.GetBytes().begin(), rest.GetBytes().end());
    EXPECT_EQ(nullptr, ReadRecord(huge, true));

    // No entries at all (a count of 0 or below) and an empty grid read.
    for (std::int32_t count : {0, -5})
    {
        RecordWriter none;
        CrosswordPuzzle().SaveBase(none);
        none.WriteInt32(count);
        none.WriteInt32(1);
        none.WriteInt32(0);
        none.WriteInt32(0);
        std::unique_ptr<Question> item = ReadRecord(none.GetBytes());
        auto* read = dynamic_cast<CrosswordPuzzle*>(item.get());
        ASSERT_NE(nullptr, read) << count;
        EXPECT_TRUE(read->GetWordsAndClues().empty());
        EXPECT_TRUE(read->GetGiveHints());
    }
}
