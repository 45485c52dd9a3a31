/*
 * Tests the WordSearch puzzle built on WordSearchGrid. It covers generation under each backwards
 * option, growth of the grid while a word does not fit, the page's limits on that growth, the
 * words left out, the record's layout and the sizes a read accepts, and drawing with and without
 * answers. Four sample puzzles are also run through the shared KindRecordTest suite, with
 * functions that describe a puzzle's options before and after a read. ExpectSolvable checks each
 * placement against the grid letter by letter. Tests seed RandomSource first so that the result
 * and the draw counts can be repeated. Pixel sizes are 25 times the grid's cells.
 */
#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "kinds/basic/KindRecordTest.h"
#include "model/RandomSource.h"
#include "model/RecordWriter.h"
#include "model/WordSearchSource.h"
#include "puzzles/WordBank.h"
#include "puzzles/WordSearch.h"
#include "puzzles/WordSearchGrid.h"
#include "support/SampleWordLists.h"
#include "support/TestSupport.h"

namespace
{
using WordList = std::map<wxString, wxString>;

// Each word gets an empty clue. The map drops repeated words and keeps the words in sorted order,
// which the record layout test relies on (elm before oak).
WordList Words(std::vector<const char*> words)
{
    WordList list;
    for (const char* word : words)
        list[word] = "";
    return list;
}

const WordList kRivers = Words({"amazon", "danube", "ganges", "indus", "loire", "mekong", "niger", "nile",
                                "rhine", "seine", "thames", "tigris", "volga", "yangtze", "zambezi"});

struct Step
{
    // The column and row offset from one letter to the next.
    int dx;
    int dy;
};

// The step a placement's first set flag gives, or none.
bool StepOf(const WSPlacement& key, Step& step)
{
    // Flags are checked in a fixed order and the first one set wins. With no flag set, step is
    // left unchanged and false is returned.
    if (key.across) step = {1, 0};
    else if (key.down) step = {0, 1};
    else if (key.diagonal) step = {1, 1};
    else if (key.back) step = {-1, 0};
    else if (key.up) step = {0, -1};
    else if (key.diagonalBack) step = {-1, -1};
    else return false;
    return true;
}

// Checks what a person solving the puzzle relies on: each word of the list (but those named as
// left out, when some may be) is hidden once, in upper case, along an allowed direction from its
// placement, and every cell holds a letter.
void ExpectSolvable(WordSearch& puzzle, bool upDown, bool diagonal, bool everyWord = true)
{
    if (everyWord)
        EXPECT_TRUE(puzzle.GetLeftOutWords().empty());
    WordSearchGrid* grid = puzzle.GetGrid();
    ASSERT_NE(nullptr, grid);
    // A cell is 25 pixels, so the puzzle's size must be the grid's cells times 25.
    EXPECT_EQ(puzzle.GetWidth(), 25 * grid->GetWidth());
    EXPECT_EQ(puzzle.GetHeight(), 25 * grid->GetHeight());
    // A multiset, so a word hidden twice shows up as an extra entry.
    std::multiset<wxString> hidden;
    for (const auto& placed : grid->GetPlacements())
    {
        const WSPlacement& key = placed.first;
        const wxString& word = placed.second;
        hidden.insert(word);
        EXPECT_EQ(1, key.across + key.down + key.diagonal + key.back + key.up + key.diagonalBack) << word;
        // With upDown off, neither back nor up may appear. With diagonal off, diagonalBack may not
        // appear.
        if (!upDown)
            EXPECT_FALSE(key.back || key.up) << word;
        if (!diagonal)
            EXPECT_FALSE(key.diagonalBack) << word;
        Step step{};
        ASSERT_TRUE(StepOf(key, step));
        // Walks the word from its start along its step. The ASSERT ends the check as soon as a
        // letter would fall off the grid.
        for (size_t i = 0; i < word.length(); ++i)
        {
            WordSearchCell* cell = grid->GetCell(key.x + step.dx * static_cast<int>(i), key.y + step.dy * static_cast<int>(i));
            ASSERT_NE(nullptr, cell) << word << " leaves the grid";
            EXPECT_EQ(static_cast<char>(word[i].GetValue()), cell->GetLetter()) << word << " letter " << i;
            EXPECT_TRUE(cell->GetIsHighlighted());
        }
    }
    std::multiset<wxString> expected;
    for (const auto& entry : puzzle.GetWords())
        if (!puzzle.GetLeftOutWords().count(entry.first))
            expected.insert(entry.first.Upper());
    EXPECT_EQ(expected, hidden);
    for (int column = 0; column < grid->GetWidth(); ++column)
        for (int row = 0; row < grid->GetHeight(); ++row)
        {
            const char letter = grid->GetCell(column, row)->GetLetter();
            // Every cell must end up with a letter from A to Z, so no hole is left unfilled.
            EXPECT_TRUE(letter >= 'A' && letter <= 'Z') << column << "," << row;
        }
}

// A puzzle of the size a file may hold, without the page's limits: its grid is empty.
std::unique_ptr<WordSearch> StoredPuzzle(const WordList& words, int columns, int rows)
{
    auto puzzle = std::make_unique<WordSearch>();
    puzzle->GetWords() = words;
    // Sizes are set in pixels, 25 per cell.
    puzzle->SetWidth(25 * columns);
    puzzle->SetHeight(25 * rows);
    return puzzle;
}

std::string Record(WordSearch& puzzle)
{
    const std::vector<unsigned char> bytes = SaveRecord(puzzle);
    // A string is used so that records can be compared with EXPECT_EQ and printed on failure.
    return std::string(bytes.begin(), bytes.end());
}

std::string Describe(int columns, int rows, bool upDown, bool diagonal, const WordList& words)
{
    // Gives the size in cells, both options as 0 or 1, then each word=clue in the map's order.
    std::string text = wxString::Format("%d by %d cells, up-down %d, diagonal %d:", columns, rows, upDown, diagonal)
                           .ToStdString();
    for (const auto& entry : words)
        text += " " + entry.first.ToStdString() + "=" + entry.second.ToStdString();
    return text;
}

std::string Options(Question& question)
{
    auto& puzzle = dynamic_cast<WordSearch&>(question);
    // Cells are recovered from the pixel size divided by 25.
    return Describe(puzzle.GetWidth() / 25, puzzle.GetHeight() / 25, puzzle.GetBackwardsUpDown(),
                    puzzle.GetBackwardsDiagonal(), puzzle.GetWords());
}

// A puzzle read from a file does not know its options: both are on until the preferences say
// otherwise.
std::string OptionsAfterRead(Question& question)
{
    auto& puzzle = dynamic_cast<WordSearch&>(question);
    return Describe(puzzle.GetWidth() / 25, puzzle.GetHeight() / 25, true, true, puzzle.GetWords());
}

// Each case has a name, a factory for a new puzzle, and the two describing functions. "Clues"
// mixes a word with a clue and one without. "Grown" has a 13-letter word in a 10 by 10 grid, which
// forces the grid past the size asked for.
const KindRecordCase kWordSearchCases[] = {
    {"Rivers",
     [] {
         return new WordSearch(kRivers,
                               WordSearchOptions().Columns(14).Rows(12).BackwardsUpDown(true).BackwardsDiagonal(true));
     },
     &Options, &OptionsAfterRead},
    {"ForwardOnly",
     [] {
         return new WordSearch(
             Words({"cat", "dog", "emu"}),
             WordSearchOptions().Columns(10).Rows(10).BackwardsUpDown(false).BackwardsDiagonal(false));
     },
     &Options, &OptionsAfterRead},
    {"Clues",
     [] {
         return new WordSearch(WordList{{"oak", "a tree"}, {"fir", ""}},
                               WordSearchOptions().Columns(10).Rows(10).BackwardsUpDown(true).BackwardsDiagonal(false));
     },
     &Options, &OptionsAfterRead},
    {"Grown",
     [] {
         return new WordSearch(Words({"abcdefghijklm"}),
                               WordSearchOptions().Columns(10).Rows(10).BackwardsUpDown(true).BackwardsDiagonal(true));
     },
     &Options, &OptionsAfterRead},
};
INSTANTIATE_TEST_SUITE_P(WordSearches, KindRecordTest, ::testing::ValuesIn(kWordSearchCases), KindRecordTest::CaseName);
}

TEST(WordSearchTest, GeneratedPuzzlesHideEveryWordInAnAllowedDirection)
{
    struct Options
    {
        bool upDown;
        bool diagonal;
    };
    // All four combinations of the two options, each with 12 seeds, on a 10 by 10 grid.
    for (Options options : {Options{true, true}, Options{false, false}, Options{true, false}, Options{false, true}})
        for (std::uint32_t seed = 1; seed <= 12; ++seed)
        {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " options " << options.upDown << options.diagonal);
            RandomSource::Seed(seed);
            WordSearch puzzle(kRivers, WordSearchOptions()
                                           .Columns(10)
                                           .Rows(10)
                                           .BackwardsUpDown(options.upDown)
                                           .BackwardsDiagonal(options.diagonal));
            ExpectSolvable(puzzle, options.upDown, options.diagonal);
        }
}

TEST(WordSearchTest, BothBackwardsOptionsOnUseAllSixDirections)
{
    std::set<int> seen;
    for (std::uint32_t seed = 1; seed <= 10; ++seed)
    {
        RandomSource::Seed(seed);
        WordSearch puzzle(kRivers,
                          WordSearchOptions().Columns(20).Rows(20).BackwardsUpDown(true).BackwardsDiagonal(true));
        for (const auto& placed : puzzle.GetGrid()->GetPlacements())
        {
            const WSPlacement& key = placed.first;
            // Maps each placement to an index from 0 to 5 by its first set flag.
            seen.insert(key.across ? 0 : key.down ? 1 : key.diagonal ? 2 : key.back ? 3 : key.up ? 4 : 5);
        }
    }
    // Across ten seeds on a 20 by 20 grid, every one of the six directions is used at least once.
    EXPECT_EQ(6u, seen.size());
}

TEST(WordSearchTest, ListThatFitsKeepsTheSizeAskedFor)
{
    RandomSource::Seed(5);
    WordSearch puzzle(Words({"cat", "dog"}),
                      WordSearchOptions().Columns(17).Rows(13).BackwardsUpDown(true).BackwardsDiagonal(true));
    EXPECT_EQ(QT_WORDSEARCH, puzzle.GetQuestionType());
    // Two short words fit at once, so the 17 by 13 cells stay as asked: 425 by 325 pixels.
    EXPECT_EQ(17 * 25, puzzle.GetWidth());
    EXPECT_EQ(13 * 25, puzzle.GetHeight());
    EXPECT_TRUE(puzzle.GetIsSelectable());
    EXPECT_TRUE(puzzle.CanRegenerate());
}

TEST(WordSearchTest, EmptyListGivesAGridOfRandomLettersOnly)
{
    RandomSource::Seed(8);
    WordList none;
    WordSearch puzzle(none, WordSearchOptions().Columns(12).Rows(10).BackwardsUpDown(true).BackwardsDiagonal(true));
    EXPECT_EQ(12 * 25, puzzle.GetWidth());
    EXPECT_EQ(10 * 25, puzzle.GetHeight());
    // No shuffle, no tries: one draw per cell.
    EXPECT_EQ(120, RandomSource::DrawCount());
    EXPECT_TRUE(puzzle.GetGrid()->GetPlacements().empty());
    ExpectSolvable(puzzle, true, true);
}

TEST(WordSearchTest, GrowsARowAndAColumnWhileAWordDoesNotFit)
{
    struct Case
    {
        const char* why;
        int columns;
        int rows;
        int letters;
        int endColumns;
        int endRows;
    };
    // A word fits in no direction until the grid has as many columns or rows as it has letters;
    // from then on its whole rows or columns give it so many tries that it is hidden.
    const Case cases[] = {
        {"25 letters in 10 by 10 grow together to 25 by 25", 10, 10, 25, 25, 25},
        {"25 letters in 22 by 10 grow to 25 columns and 13 rows", 22, 10, 25, 25, 13},
        {"25 letters in 12 by 24 grow to 13 columns and 25 rows", 12, 24, 25, 13, 25},
    };
    for (const Case& c : cases)
        for (std::uint32_t seed : {1u, 2u, 3u})
        {
            SCOPED_TRACE(testing::Message() << c.why << ", seed " << seed);
            RandomSource::Seed(seed);
            WordSearch puzzle(
                Words({std::string(static_cast<size_t>(c.letters), 'q').c_str()}),
                WordSearchOptions().Columns(c.columns).Rows(c.rows).BackwardsUpDown(true).BackwardsDiagonal(true));
            EXPECT_EQ(c.endColumns * 25, puzzle.GetWidth());
            EXPECT_EQ(c.endRows * 25, puzzle.GetHeight());
            ExpectSolvable(puzzle, true, true);
        }
}

TEST(WordSearchTest, GrowthStopsAtTheLargestGridThatFitsThePage)
{
    // Across the page and below the heading on the first page, frame included.
    EXPECT_EQ(30, WordSearch::PageColumns());
    EXPECT_EQ(36, WordSearch::PageRows());

    // Sixty words of 14 to 19 letters need more rows than a page holds: the grid stops at the
    // page, and the words it could not hide are named, each with the reason.
    const WordList words = SampleWordLists::LongWords(14, 1);
    // The list starts at 30 columns, already the page's width, so only the rows can grow, and they
    // stop at 36.
    ASSERT_EQ(60u, words.size());
    RandomSource::Seed(4);
    WordSearch puzzle(words, WordSearchOptions().Columns(30).Rows(20).BackwardsUpDown(true).BackwardsDiagonal(true));
    EXPECT_EQ(30 * 25, puzzle.GetWidth());
    EXPECT_EQ(36 * 25, puzzle.GetHeight());
    ASSERT_EQ(36, puzzle.GetGrid()->GetHeight());
    const std::map<wxString, wxString>& leftOut = puzzle.GetLeftOutWords();
    EXPECT_FALSE(leftOut.empty());
    std::set<wxString> hidden;
    for (const auto& placed : puzzle.GetGrid()->GetPlacements())
        hidden.insert(placed.second);
    for (const auto& entry : words)
    {
        const bool isHidden = hidden.count(entry.first.Upper()) == 1;
        // Each word is either hidden or left out, never both and never neither.
        EXPECT_NE(isHidden, leftOut.count(entry.first) == 1) << entry.first;
        if (!isHidden)
            EXPECT_EQ(WordSearch::kNotHiddenReason, leftOut.at(entry.first));
    }
    ExpectSolvable(puzzle, true, true, false);

    // The bank lists exactly the hidden words.
    std::unique_ptr<Question> made(puzzle.MakeWordBank());
    auto* bank = dynamic_cast<WordBank*>(made.get());
    ASSERT_NE(nullptr, bank);
    // The bank lists the hidden upper-case words in sorted order, with no left-out words.
    EXPECT_EQ(std::vector<wxString>(hidden.begin(), hidden.end()), bank->GetWordList());
    // The bank's height must be more than a token value.
    EXPECT_GT(bank->GetHeight(), 10) << "measured";

    // A regenerate stays on the page too.
    std::unique_ptr<Question> again(puzzle.Regenerate());
    // Regenerating a puzzle that sits at the page's limits keeps it there.
    EXPECT_EQ(36 * 25, again->GetHeight());

    // Columns are added up to 30 only; rows go on to the page's end.
    RandomSource::Seed(5);
    // From 28 columns, two steps bring the columns to 30. After that, only the rows go on growing,
    // up to 36.
    WordSearch narrow(words, WordSearchOptions().Columns(28).Rows(10).BackwardsUpDown(true).BackwardsDiagonal(true));
    EXPECT_EQ(30 * 25, narrow.GetWidth());
    EXPECT_EQ(36 * 25, narrow.GetHeight());
}

// A tall grid whose rows reach the page's foot goes on widening, and a wide one at 30 columns
// goes on growing taller: sixty words are hidden whatever grid size the preferences give.
TEST(WordSearchTest, GrowthGoesOnInTheDirectionThatStillHasRoom)
{
    const struct
    {
        const char* list;
        std::map<wxString, wxString> words;
    } lists[] = {{"science unit", SampleWordLists::ScienceUnit()}, {"8 to 13 letters", SampleWordLists::LongWords(8)}};
    for (const auto& list : lists)
        for (const auto& [columns, rows] : {std::pair(10, 30), std::pair(30, 10), std::pair(10, 10)})
            for (std::uint32_t seed = 1; seed <= 4; ++seed)
            {
                SCOPED_TRACE(testing::Message() << list.list << ", " << columns << " by " << rows << ", seed " << seed);
                RandomSource::Seed(seed);
                WordSearch puzzle(
                    list.words,
                    WordSearchOptions().Columns(columns).Rows(rows).BackwardsUpDown(true).BackwardsDiagonal(true));
                // Every word must be hidden, and the grid must stay within the page.
                EXPECT_TRUE(puzzle.GetLeftOutWords().empty()) << puzzle.GetLeftOutWords().size() << " left out";
                EXPECT_LE(puzzle.GetWidth(), WordSearch::PageColumns() * 25);
                EXPECT_LE(puzzle.GetHeight(), WordSearch::PageRows() * 25);
            }
}

TEST(WordSearchTest, TooManyWordsStayWithinABoundedNumberOfTries)
{
    // Four hundred different long words: far more than a page holds.
    WordList words;
    for (int i = 0; i < 400; ++i)
    {
        std::string word = "abcdefghijkl";
        // The first four letters spell i in base 26, least significant letter first. For example,
        // 27 gives "bbaa". Followed by "efghijkl", this makes 400 distinct 12-letter words.
        for (int k = 0, n = i; k < 4; ++k, n /= 26)
            word[static_cast<size_t>(k)] = static_cast<char>('a' + n % 26);
        words[word] = "";
    }
    RandomSource::Seed(6);
    const auto start = std::chrono::steady_clock::now();
    WordSearch puzzle(words, WordSearchOptions().Columns(10).Rows(10).BackwardsUpDown(true).BackwardsDiagonal(true));
    // A generous time limit, so a runaway placement loop fails the test instead of hanging it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    // Three draws a try, one shuffle per attempt and one letter per cell bound the draws.
    const long cells = 30L * 36;
    // The bound depends only on the try budget, the page's cell count and the list's size. It does
    // not depend on how many words fail.
    EXPECT_LE(RandomSource::DrawCount(), 3 * (WordSearch::kTryBudget + cells) + 60 * 400 + cells);
    EXPECT_LE(puzzle.GetHeight(), 36 * 25);
    EXPECT_LE(puzzle.GetWidth(), 30 * 25);
    const size_t hidden = puzzle.GetGrid()->GetPlacements().size();
    EXPECT_GT(hidden, 20u);
    EXPECT_LT(hidden, 400u);
    // Every word is counted exactly once, either as hidden or as left out.
    EXPECT_EQ(400u, hidden + puzzle.GetLeftOutWords().size());
}

TEST(WordSearchTest, SizesAreKeptWithinThePage)
{
    RandomSource::Seed(2);
    WordSearch puzzle(Words({"ox"}),
                      WordSearchOptions().Columns(0).Rows(80).BackwardsUpDown(true).BackwardsDiagonal(true));
    EXPECT_EQ(25, puzzle.GetWidth());
    EXPECT_EQ(36 * 25, puzzle.GetHeight());
    // SetSize takes columns then rows: 51 is cut to 30 and -3 is raised to 1.
    puzzle.SetSize(51, -3);
    EXPECT_EQ(30 * 25, puzzle.GetWidth());
    EXPECT_EQ(25, puzzle.GetHeight());
}

TEST(WordSearchTest, SetOptionsAloneMovesNothingAndSetSizeGeneratesAnew)
{
    RandomSource::Seed(12);
    WordSearch puzzle(kRivers, WordSearchOptions().Columns(15).Rows(15).BackwardsUpDown(true).BackwardsDiagonal(true));
    const std::string before = Record(puzzle);
    puzzle.SetOptions(false, false);
    // Options are not in the record and the grid is not touched, so the bytes do not change.
    EXPECT_EQ(before, Record(puzzle));
    EXPECT_FALSE(puzzle.GetBackwardsUpDown());
    EXPECT_FALSE(puzzle.GetBackwardsDiagonal());

    WordSearchSource* source = WordSearchSource::From(&puzzle);
    // From gives the same object, seen as its WordSearchSource base.
    ASSERT_EQ(source, static_cast<WordSearchSource*>(&puzzle));
    for (int round = 0; round < 5; ++round)
    {
        source->SetSize(18, 16);
        EXPECT_EQ(18 * 25, puzzle.GetWidth());
        EXPECT_EQ(16 * 25, puzzle.GetHeight());
        // Each SetSize generates a new grid under the options now in force, both off, so no
        // backwards placements appear.
        ExpectSolvable(puzzle, false, false);
    }
    EXPECT_NE(before, Record(puzzle));
}

TEST(WordSearchTest, RecordHoldsTheWordsCluesAndGrid)
{
    RandomSource::Seed(9);
    WordSearch puzzle(WordList{{"oak", "a tree"}, {"elm", ""}},
                      WordSearchOptions().Columns(10).Rows(10).BackwardsUpDown(true).BackwardsDiagonal(true));
    const std::vector<unsigned char> bytes = SaveRecord(puzzle);
    std::unique_ptr<Question> read = ReadRecord(bytes);
    ASSERT_NE(nullptr, read);
    auto& copy = dynamic_cast<WordSearch&>(*read);
    EXPECT_EQ(puzzle.GetWords(), copy.GetWords());
    EXPECT_EQ(250, copy.GetWidth());
    EXPECT_EQ(250, copy.GetHeight());
    // The read copy knows neither option and reports both as on.
    ExpectSolvable(copy, true, true);
    EXPECT_TRUE(copy.GetBackwardsUpDown());
    EXPECT_TRUE(copy.GetBackwardsDiagonal());

    // After the head: the count, the words with their clues, then the grid's placements.
    RecordWriter expected;
    // After the head come the word count, then each word with its clue in map order (elm before
    // oak), then the count of placements.
    expected.WriteInt32(2);
    expected.WriteText("elm");
    expected.WriteText("");
    expected.WriteText("oak");
    expected.WriteText("a tree");
    expected.WriteInt32(2);
    const std::vector<unsigned char>& tail = expected.GetBytes();
    RecordWriter headOnly;
    puzzle.SaveBase(headOnly);
    const std::vector<unsigned char>& head = headOnly.GetBytes();
    ASSERT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
    EXPECT_EQ(std::string(tail.begin(), tail.end()), std::string(bytes.begin() + static_cast<long>(head.size()),
                                                                 bytes.begin() + static_cast<long>(head.size() + tail.size())));
    // The cells close the record: 5 bytes each.
    EXPECT_GT(bytes.size(), head.size() + tail.size() + 100 * 5);
}

TEST(WordSearchTest, RecordWithAGridBeyondTheLimitsIsRefused)
{
    RandomSource::Seed(1);
    WordSearch puzzle(Words({"sun"}),
                      WordSearchOptions().Columns(10).Rows(10).BackwardsUpDown(true).BackwardsDiagonal(true));
    const std::vector<unsigned char> bytes = SaveRecord(puzzle);
    // The head: kind id, height, width, little-endian.
    auto patched = [&bytes](int height, int width) {
        // The head holds the kind id in bytes 0 to 3, the height in bytes 4 to 7 and the width in
        // bytes 8 to 11.
        std::vector<unsigned char> copy = bytes;
        for (int i = 0; i < 4; ++i)
        {
            copy[static_cast<size_t>(4 + i)] = static_cast<unsigned char>(static_cast<std::uint32_t>(height) >> (8 * i));
            copy[static_cast<size_t>(8 + i)] = static_cast<unsigned char>(static_cast<std::uint32_t>(width) >> (8 * i));
        }
        return copy;
    };
    // The refused sizes are 24 pixels (less than one cell), 1275 pixels (51 cells, one more than
    // the 50 that read back below) and a width of 0.
    for (auto size : {std::make_pair(250, 24), std::make_pair(24, 250), std::make_pair(250, 1275),
                      std::make_pair(1275, 250), std::make_pair(250, 0)})
        EXPECT_EQ(nullptr, ReadRecord(patched(size.first, size.second), true))
            << size.first << " high, " << size.second << " wide";
    // Sizes that are not whole cells give the grid the whole cells in them.
    std::unique_ptr<Question> odd = ReadRecord(patched(274, 260));
    ASSERT_NE(nullptr, odd);
    EXPECT_EQ(10, dynamic_cast<WordSearch&>(*odd).GetGrid()->GetWidth());
    EXPECT_EQ(260, odd->GetWidth());

    // A file may hold a grid of 50 by 50, larger than a new one gets.
    std::unique_ptr<Question> back = ReadRecord(SaveRecord(*StoredPuzzle(Words({"sun"}), 50, 50)));
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(50, dynamic_cast<WordSearch&>(*back).GetGrid()->GetHeight());
}

TEST(WordSearchTest, ReadPuzzleLargerThanItsPageRegeneratesOnThePage)
{
    std::unique_ptr<Question> read = ReadRecord(SaveRecord(*StoredPuzzle(Words({"planet", "star"}), 40, 12)));
    ASSERT_NE(nullptr, read);
    EXPECT_EQ(40 * 25, read->GetWidth()) << "read as stored";
    RandomSource::Seed(3);
    std::unique_ptr<Question> fresh(read->Regenerate());
    // Regenerating cuts the 40 columns to the page's 30 and keeps the 12 rows.
    EXPECT_EQ(30 * 25, fresh->GetWidth());
    EXPECT_EQ(12 * 25, fresh->GetHeight());
    ExpectSolvable(dynamic_cast<WordSearch&>(*fresh), true, true);
}

TEST(WordSearchTest, PuzzleWithoutAGridDrawsNothingAndStillWritesARecordThatReads)
{
    WordSearch empty;
    // A default puzzle is 750 by 500 pixels and has no grid.
    EXPECT_EQ(750, empty.GetWidth());
    EXPECT_EQ(500, empty.GetHeight());
    EXPECT_EQ(nullptr, empty.GetGrid());
    wxBitmap bitmap(100, 100, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        empty.SetShowAnswer(true);
        empty.Draw(dc, 1.0, 0, 0);
    }
    const wxImage image = bitmap.ConvertToImage();
    for (int y = 0; y < 100; y += 7)
        for (int x = 0; x < 100; x += 7)
            ASSERT_EQ(255, image.GetRed(x, y) & image.GetGreen(x, y) & image.GetBlue(x, y));
    std::unique_ptr<Question> read = ReadRecord(SaveRecord(empty));
    ASSERT_NE(nullptr, read);
    // Reading back gives the puzzle a grid even though none was saved.
    EXPECT_NE(nullptr, dynamic_cast<WordSearch&>(*read).GetGrid());
}

TEST(WordSearchTest, AnswersAreOutlinedOnlyWhileShown)
{
    RandomSource::Seed(21);
    WordSearch puzzle(kRivers, WordSearchOptions().Columns(16).Rows(14).BackwardsUpDown(true).BackwardsDiagonal(true));
    std::unique_ptr<Question> copy = ReadRecord(SaveRecord(puzzle));
    ASSERT_NE(nullptr, copy);
    auto draw = [](Question& q, bool answers) {
        wxBitmap bitmap(q.GetWidth() + 40, q.GetHeight() + 40, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            q.SetShowAnswer(answers);
            q.Draw(dc, 1.0, 20, 20);
        }
        return bitmap.ConvertToImage();
    };
    auto redPixels = [](const wxImage& image) {
        int red = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                red += image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) < 80;
        return red;
    };
    // With answers hidden, no red at all is drawn.
    EXPECT_EQ(0, redPixels(draw(puzzle, false)));
    const wxImage answers = draw(puzzle, true);
    EXPECT_GT(redPixels(answers), 1000);
    // The image is kept for looking at by eye.
    answers.SaveFile(TestSupport::LookDir() + "/wordsearch-answers-alone.png", wxBITMAP_TYPE_PNG);
    // The read copy shows the same letters and the same outlines.
    const wxImage readAnswers = draw(*copy, true);
    ASSERT_EQ(answers.GetWidth(), readAnswers.GetWidth());
    // The copy read from the record must draw byte for byte the same RGB data, so the highlights
    // and placements survive the record.
    EXPECT_EQ(0, memcmp(answers.GetData(), readAnswers.GetData(),
                        static_cast<size_t>(answers.GetWidth()) * answers.GetHeight() * 3));
}
