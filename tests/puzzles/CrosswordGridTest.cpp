// The word-laying rules of the crossword board, as tables of boards and positions.
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "puzzles/CrosswordGrid.h"
#include "support/TestSupport.h"

namespace
{
// Every letter once: a crossing is worth 25 whatever its letter.
LetterCounts EvenCounts()
{
    LetterCounts counts;
    // With every count 1 and a total of kTotal, 26, a letter is worth 26 - 1 = 25.
    counts.fill(1);
    return counts;
}
// Matches the sum of EvenCounts, so a crossing's worth is the same for every letter.
constexpr int kTotal = 26;

// A word with its start cell and direction; down runs along y, across along x.
struct Word
{
    const char* word;
    int x;
    int y;
    bool down;
};

// A 10 by 10 board with the words written on it and recorded as placements.
std::unique_ptr<CrosswordGrid> Board(const std::vector<Word>& words)
{
    // The false last argument leaves hints off, so building a board draws nothing from the random
    // source.
    auto grid = std::make_unique<CrosswordGrid>(10, 10, false);
    for (const Word& w : words)
    {
        // A word that does not fit is reported by name, but its placement is still recorded.
        EXPECT_TRUE(w.down ? grid->FillDown(w.word, w.x, w.y) : grid->FillAcross(w.word, w.x, w.y)) << w.word;
        // Recording is a step of its own after writing the letters; FillNumbers and the copy read
        // the placements, not the cells.
        grid->RecordPlacement(w.x, w.y, w.down, w.word);
    }
    return grid;
}

// The board row by row, '.' for an empty cell.
std::string Picture(const CrosswordGrid& grid)
{
    std::string out;
    for (int y = 0; y < grid.GetHeight(); ++y)
    {
        for (int x = 0; x < grid.GetWidth(); ++x)
        {
            const char c = grid.GetCell(x, y)->GetLetter();
            // Letter 0 means an empty cell.
            out += c ? c : '.';
        }
        out += '\n';
    }
    return out;
}

// The score of the word at its position, -1 when it may not go there; even counts unless a test
// gives its own counts and total.
int Value(const CrosswordGrid& grid, const Word& w, const LetterCounts& counts = EvenCounts(), int total = kTotal)
{
    return w.down ? grid.ValueDown(w.word, w.x, w.y, total, counts)
                  : grid.ValueAcross(w.word, w.x, w.y, total, counts);
}

// The saved bytes cover every cell, so comparing two saves shows whether anything on the board
// changed.
std::vector<unsigned char> Saved(const CrosswordGrid& grid)
{
    RecordWriter writer;
    grid.Save(writer);
    return writer.GetBytes();
}
}

TEST(CrosswordCellTest, LetterZeroEmptiesTheCellButKeepsNumberHintAndDarkness)
{
    // The single scripted draw, 0, is taken by the constructor's hint roll and turns hints on.
    TestSupport::ScriptedRandom random({0});
    CrosswordCell cell(3, 4, true, 'q');
    EXPECT_TRUE(cell.GetIsFilled());
    EXPECT_TRUE(cell.GetGiveHints());
    cell.SetIsMatched(true);
    cell.SetIsFirstDown(true);
    cell.SetIsLastAcross(true);
    cell.SetNumber(7);
    cell.FillDark(true);
    // Letter 0 clears the filled, matched and word-end marks but leaves number, darkness, hint and
    // position alone.
    cell.SetLetter(0);
    EXPECT_FALSE(cell.GetIsFilled());
    EXPECT_FALSE(cell.GetIsMatched());
    EXPECT_FALSE(cell.GetIsFirstDown());
    EXPECT_FALSE(cell.GetIsLastAcross());
    EXPECT_EQ(7, cell.GetNumber());
    EXPECT_TRUE(cell.GetIsDark());
    EXPECT_TRUE(cell.GetGiveHints());
    EXPECT_EQ(wxPoint(3, 4), cell.GetPosition());
}

TEST(CrosswordCellTest, HintsAreRolledOncePerCellAndOnlyWhenOn)
{
    {
        // Each draw decides one cell: by the expectations below, 10 and 20 turn hints on and 3
        // does not.
        TestSupport::ScriptedRandom random({10, 3, 20});
        EXPECT_TRUE(CrosswordCell(0, 0, true, 0).GetGiveHints());
        EXPECT_FALSE(CrosswordCell(0, 0, true, 0).GetGiveHints());
        // A cell made with hints off draws nothing; turning hints on draws once and turning them
        // off draws nothing, so three draws in all.
        CrosswordCell cell(0, 0, false, 'a');
        EXPECT_FALSE(cell.GetGiveHints());
        cell.SetGiveHints(true);
        EXPECT_TRUE(cell.GetGiveHints());
        cell.SetGiveHints(false);
        EXPECT_FALSE(cell.GetGiveHints());
        EXPECT_EQ(3u, random.Used());
    }
    // A whole board rolls once per cell, so about one in ten.
    RandomSource::Seed(5);
    CrosswordGrid grid(34, 22, true);
    int hinted = 0;
    for (int x = 0; x < 34; ++x)
        for (int y = 0; y < 22; ++y)
            hinted += grid.GetCell(x, y)->GetGiveHints();
    // 34 × 22 = 748 cells, one draw each.
    EXPECT_EQ(748, RandomSource::DrawCount());
    // One in ten of 748 is about 75; the range 40 to 110 leaves room for any seed.
    EXPECT_GT(hinted, 40);
    EXPECT_LT(hinted, 110);
}

TEST(CrosswordCellTest, WorthOfALetterInACell)
{
    // A letter's worth is the total less its count: e is 10 - 9 = 1 and z is 10 - 1 = 9.
    LetterCounts counts{};
    counts['e' - 'a'] = 9;
    counts['z' - 'a'] = 1;
    const int total = 10;
    CrosswordCell empty(0, 0, false, 0);
    CrosswordCell e(0, 0, false, 'e');
    CrosswordCell z(0, 0, false, 'z');
    CrosswordCell crossing(0, 0, false, 'z');
    crossing.SetIsMatched(true);
    struct Case
    {
        const CrosswordCell* cell;
        char letter;
        int worth;
    } cases[] = {{&empty, 'e', 0}, {&e, 'z', -1}, {&e, 'e', 1}, {&z, 'z', 9}, {&crossing, 'z', -1}, {&z, 'Z', -1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.worth, c.cell->GetCellValue(c.letter, total, counts)) << c.letter;
}

TEST(CrosswordGridTest, WritingAWordMarksItsEndsAndCrossings)
{
    auto grid = Board({{"cat", 2, 4, false}, {"tag", 4, 4, true}});
    EXPECT_EQ("..........\n"
              "..........\n"
              "..........\n"
              "..........\n"
              "..cat.....\n"
              "....a.....\n"
              "....g.....\n"
              "..........\n"
              "..........\n"
              "..........\n",
              Picture(*grid));
    EXPECT_TRUE(grid->GetCell(2, 4)->GetIsFirstAcross());
    EXPECT_TRUE(grid->GetCell(4, 4)->GetIsLastAcross());
    EXPECT_TRUE(grid->GetCell(4, 4)->GetIsFirstDown());
    EXPECT_TRUE(grid->GetCell(4, 4)->GetIsMatched());
    EXPECT_FALSE(grid->GetCell(3, 4)->GetIsMatched());
    EXPECT_TRUE(grid->GetCell(4, 6)->GetIsLastDown());

    // Leaving the board or meeting another letter fails.
    EXPECT_FALSE(grid->FillAcross("abcd", 7, 0));
    EXPECT_FALSE(grid->FillDown("abcd", 0, 7));
    EXPECT_FALSE(grid->FillDown("xyz", 3, 3));
    // Cells off the board come back as null, on any side.
    EXPECT_EQ(nullptr, grid->GetCell(-1, 0));
    EXPECT_EQ(nullptr, grid->GetCell(10, 0));
    EXPECT_EQ(nullptr, grid->GetCell(0, 10));
    EXPECT_NE(nullptr, grid->GetCell(9, 9));
}

TEST(CrosswordGridTest, WherePositionsMayGoAndWhatTheyScore)
{
    // ..........
    // ..cat.....   cat across at (2,4), tag down at (4,4)
    // ....a.....
    // ....g.....
    const std::vector<Word> board = {{"cat", 2, 4, false}, {"tag", 4, 4, true}};
    // A position scores the sum of its crossings' worths, 25 each here; breaking any rule gives
    // -1, and so does a position that crosses nothing, as dog at (0, 0) shows.
    struct Case
    {
        const char* why;
        Word word;
        int score;
    } cases[] = {
        {"down ending on the a of cat", {"ba", 3, 3, true}, 25},
        {"down ending on the c of cat", {"arc", 2, 2, true}, 25},
        {"down through the c of cat", {"acb", 2, 3, true}, 25},
        {"across through the g of tag", {"gas", 4, 6, false}, 25},
        {"across ending on the g of tag", {"bag", 2, 6, false}, 25},
        {"across through the a of tag, beside cat", {"cat", 3, 5, false}, -1},
        {"down through the a of cat, beside tag", {"at", 3, 4, true}, -1},
        {"running past the bottom", {"tag", 4, 8, true}, -1},
        {"running past the right edge", {"gas", 8, 6, false}, -1},
        {"free cells, no crossing", {"dog", 0, 0, true}, -1},
        {"crossing followed by a filled cell", {"ca", 2, 4, false}, -1},
        {"alongside cat, new letters beside it", {"cab", 2, 3, false}, -1},
        {"a new letter beside tag", {"go", 5, 5, true}, -1},
        {"ending right above tag", {"it", 4, 2, true}, -1},
        {"another letter in a filled cell", {"dog", 2, 3, true}, -1},
    };
    auto grid = Board(board);
    for (const Case& c : cases)
        EXPECT_EQ(c.score, Value(*grid, c.word)) << c.why;

    // A word that would touch another end to end: a letter right after its last letter, or
    // right before its first.
    const Word acb = {"acb", 2, 3, true};
    // acb down from (2, 3) fills rows 3 to 5; a letter at (2, 6) just after its b, or at (2, 2)
    // just before its a, would join it to another word.
    auto after = Board(board);
    after->SetCell(2, 6, 'z', 0);
    EXPECT_EQ(-1, Value(*after, acb));
    auto before = Board(board);
    before->SetCell(2, 2, 'z', 0);
    EXPECT_EQ(-1, Value(*before, acb));
    const Word gas = {"gas", 4, 6, false};
    auto across = Board(board);
    // gas across from (4, 6) fills columns 4 to 6, so a letter at (7, 6) touches its end.
    across->SetCell(7, 6, 'z', 0);
    EXPECT_EQ(-1, Value(*across, gas));
}

TEST(CrosswordGridTest, CrossingOnTheOnlyLetterOfTheListIsWorthNothing)
{
    auto grid = Board({{"aaa", 2, 4, false}});
    LetterCounts counts{};
    counts[0] = 5;
    // With a count of 5 and a total of 5 the crossing is worth 5 - 5 = 0, and a position worth 0
    // in all scores -1.
    EXPECT_EQ(-1, Value(*grid, {"aa", 3, 4, true}, counts, 5));
    // A rare letter at the crossing is worth more than a common one.
    auto words = Board({{"zebra", 2, 4, false}});
    counts = {};
    counts['z' - 'a'] = 1;
    counts['e' - 'a'] = 6;
    // zoo down from (2, 4) crosses the z, worth 7 - 1 = 6; egg down from (3, 4) crosses the e,
    // worth 7 - 6 = 1.
    EXPECT_EQ(6, Value(*words, {"zoo", 2, 4, true}, counts, 7));
    EXPECT_EQ(1, Value(*words, {"egg", 3, 4, true}, counts, 7));
}

TEST(CrosswordGridTest, BestPositionWinsAndTiesGoUpLeftAndDown)
{
    // "at" fits down through the a of cat (row 4) and down onto its t (row 3): equal scores,
    // the upper row wins.
    auto grid = Board({{"cat", 2, 4, false}});
    // FillOptimal returns the winning score and records the word, so the map now holds cat and at.
    EXPECT_EQ(25, grid->FillOptimal("at", kTotal, EvenCounts()));
    const auto& placements = grid->GetPlacements();
    ASSERT_EQ(2u, placements.size());
    bool found = false;
    for (const auto& [key, word] : placements)
        if (word == "at")
        {
            found = true;
            EXPECT_EQ(4, key.x);
            EXPECT_EQ(3, key.y);
            EXPECT_TRUE(key.isDown);
        }
    EXPECT_TRUE(found);

    // At one cell down wins a tie with across.
    CrosswordGrid single(10, 10, false);
    single.SetCell(5, 5, 'a', 0);
    // Down would put b at (5, 6) and across at (6, 5), both worth 25; down wins. The seeded a was
    // only set, not recorded, so the map holds ab alone.
    EXPECT_EQ(25, single.FillOptimal("ab", kTotal, EvenCounts()));
    ASSERT_EQ(1u, single.GetPlacements().size());
    EXPECT_TRUE(single.GetPlacements().begin()->first.isDown);
    EXPECT_EQ('b', single.GetCell(5, 6)->GetLetter());

    // A rarer crossing beats an earlier position.
    LetterCounts counts{};
    counts['c' - 'a'] = 1;
    counts['a' - 'a'] = 3;
    counts['t' - 'a'] = 2;
    auto scored = Board({{"cat", 2, 4, false}});
    // Total 6: ca down from (2, 4) crosses the c, worth 6 - 1 = 5; ca down from (3, 3) onto cat's
    // a is higher up but worth only 6 - 3 = 3, so the c crossing wins.
    EXPECT_EQ(5, scored->FillOptimal("ca", 6, counts));
    EXPECT_EQ('a', scored->GetCell(2, 5)->GetLetter());
}

TEST(CrosswordGridTest, WordThatFitsNowhereLeavesTheBoardAsItWas)
{
    auto grid = Board({{"cat", 2, 4, false}});
    const std::vector<unsigned char> before = Saved(*grid);
    // Neither word shares a letter with cat, so there is no crossing anywhere and each returns -1.
    EXPECT_EQ(-1, grid->FillOptimal("xyz", kTotal, EvenCounts()));
    EXPECT_EQ(-1, grid->FillOptimal("moo", kTotal, EvenCounts()));
    EXPECT_EQ(before, Saved(*grid));
    // Words that fit nowhere are listed in the order they were tried; the board and its one
    // placement stay as they were.
    EXPECT_EQ((std::vector<wxString>{"xyz", "moo"}), grid->GetUnplacedWords());
    EXPECT_EQ(1u, grid->GetPlacements().size());
}

TEST(CrosswordGridTest, NumbersFollowTheDistanceFromTheCornerAndShareAStartCell)
{
    CrosswordGrid grid(12, 12, false);
    // Distances from the corner: (9, 2) gives the square root of 85, about 9.2; (5, 7) and (7, 5)
    // both give the square root of 74, about 8.6.
    grid.RecordPlacement(9, 2, false, "second");  // distance 9.2
    grid.RecordPlacement(5, 7, true, "first");    // distance 8.6
    grid.RecordPlacement(7, 5, false, "third");   // 8.6 too, placed later
    grid.RecordPlacement(5, 7, false, "alsofirst");
    // Nearer start cells get lower numbers; of two at the same distance, the one placed later gets
    // the higher number, and two words from one start cell share it. The map's order is compared
    // as it stands.
    CWPlacementMap& numbered = grid.FillNumbers();
    std::vector<std::pair<wxString, int>> got;
    for (const auto& [key, word] : numbered)
        got.emplace_back(word, key.number);
    const std::vector<std::pair<wxString, int>> expected = {
        {"first", 1}, {"third", 2}, {"alsofirst", 1}, {"second", 3}};
    EXPECT_EQ(expected, got);
    EXPECT_EQ(1, grid.GetCell(5, 7)->GetNumber());
    EXPECT_EQ(2, grid.GetCell(7, 5)->GetNumber());
    EXPECT_EQ(3, grid.GetCell(9, 2)->GetNumber());
    // Numbering again gives the same numbers.
    EXPECT_EQ(4u, grid.FillNumbers().size());
    EXPECT_EQ(3, grid.FillNumbers().rbegin()->first.number);
}

TEST(CrosswordGridTest, HeightWidthAndDarkCells)
{
    CrosswordGrid grid(5, 12, false);
    // An empty board reports height 1 and width 0; one letter at (3, 9) gives height 10 and width
    // 3.
    EXPECT_EQ(1, grid.FindHeight());
    EXPECT_EQ(0, grid.FindWidth());
    grid.SetCell(3, 9, 'x', 0);
    EXPECT_EQ(10, grid.FindHeight());
    EXPECT_EQ(3, grid.FindWidth());

    // A board full of letters: only the inner cells go dark.
    CrosswordGrid full(4, 4, false);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            full.SetCell(x, y, 'a', 0);
    // Every cell holds a letter, yet only the inner 2 × 2 go dark; edge cells stay light.
    full.FillHoles();
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
        {
            const bool inner = x >= 1 && x <= 2 && y >= 1 && y <= 2;
            EXPECT_EQ(inner, full.GetCell(x, y)->GetIsDark()) << x << "," << y;
        }
    // An empty cell walled in by letters goes dark too.
    CrosswordGrid ring(3, 3, false);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            if (x != 1 || y != 1)
                ring.SetCell(x, y, 'a', 0);
    // The empty centre, walled in on every side, goes dark but stays unfilled.
    ring.FillHoles();
    EXPECT_TRUE(ring.GetCell(1, 1)->GetIsDark());
    EXPECT_FALSE(ring.GetCell(1, 1)->GetIsFilled());
    CrosswordGrid narrow(2, 5, false);
    for (int y = 0; y < 5; ++y)
        narrow.SetCell(0, y, 'a', 0);
    // Empty cells on the board's edge stay light even beside a full column of letters.
    narrow.FillHoles();
    for (int y = 0; y < 5; ++y)
        EXPECT_FALSE(narrow.GetCell(1, y)->GetIsDark());
}

TEST(CrosswordGridTest, TakingAWordOffKeepsTheCrossingLetters)
{
    auto grid = Board({{"cat", 2, 4, false}, {"tag", 4, 4, true}});
    CWPlacement tag;
    tag.x = 4;
    tag.y = 4;
    tag.isDown = true;
    // Clearing tag, 3 letters down from (4, 4), keeps the t that belongs to cat but drops its
    // matched mark, and empties a and g.
    grid->Clear(tag, 3);
    EXPECT_EQ('t', grid->GetCell(4, 4)->GetLetter());
    EXPECT_FALSE(grid->GetCell(4, 4)->GetIsMatched());
    EXPECT_FALSE(grid->GetCell(4, 5)->GetIsFilled());
    // With cat gone too the board is empty, and its height falls back to 1.
    grid->ClearAcross(2, 4, 3);
    EXPECT_EQ(1, grid->FindHeight());
}

TEST(CrosswordGridTest, CopyKeepsLettersAndWordsAndRollsHintsAnew)
{
    auto grid = Board({{"cat", 2, 4, false}, {"tag", 4, 4, true}});
    grid->FillOptimal("xyz", kTotal, EvenCounts());
    grid->FillNumbers();
    grid->FillHoles();
    // The copy keeps letters, placements and unplaced words, but not numbers, matched marks or
    // word-end marks.
    CrosswordGrid copy(grid.get());
    EXPECT_EQ(Picture(*grid), Picture(copy));
    EXPECT_EQ(2u, copy.GetPlacements().size());
    EXPECT_EQ(grid->GetUnplacedWords(), copy.GetUnplacedWords());
    EXPECT_EQ(0, copy.GetCell(2, 4)->GetNumber());
    EXPECT_FALSE(copy.GetCell(4, 4)->GetIsMatched());
    EXPECT_FALSE(copy.GetCell(2, 4)->GetIsFirstAcross());
}

TEST(CrosswordGridTest, BlockReadsBackAndRefusesDamage)
{
    // Hints are on, so each cell's hint flag is rolled from the seed and then saved.
    RandomSource::Seed(3);
    auto grid = std::make_unique<CrosswordGrid>(7, 5, true);
    grid->FillAcross("ant", 1, 1);
    grid->RecordPlacement(1, 1, false, "ant");
    grid->FillNumbers();
    const std::vector<unsigned char> bytes = Saved(*grid);
    // 8 bytes for width and height, then 9 per cell (a 4-byte number, a 4-byte hint flag, one
    // letter byte): 8 + 9 × 35 = 323.
    ASSERT_EQ(8u + 9u * 7u * 5u, bytes.size());

    CrosswordGrid back(0, 0, false);
    RecordReader reader(bytes);
    ASSERT_TRUE(back.Read(reader));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(7, back.GetWidth());
    EXPECT_EQ(5, back.GetHeight());
    EXPECT_EQ(bytes, Saved(back));
    EXPECT_EQ(Picture(*grid), Picture(back));
    EXPECT_EQ(1, back.GetCell(1, 1)->GetNumber());
    // Placements are not part of the saved block.
    EXPECT_TRUE(back.GetPlacements().empty());

    // An empty letter keeps the number and hint it was stored with.
    RecordWriter odd;
    // Width 1 and height 1, then the one cell: number 4, hint 1, letter byte 0.
    odd.WriteInt32(1);
    odd.WriteInt32(1);
    odd.WriteInt32(4);
    odd.WriteInt32(1);
    odd.WriteBytes("\0", 1);
    CrosswordGrid one(0, 0, false);
    RecordReader oddReader(odd.GetBytes());
    ASSERT_TRUE(one.Read(oddReader));
    EXPECT_FALSE(one.GetCell(0, 0)->GetIsFilled());
    EXPECT_EQ(4, one.GetCell(0, 0)->GetNumber());
    EXPECT_TRUE(one.GetCell(0, 0)->GetGiveHints());

    // Every cut short of the whole block fails, and the board keeps its old width of 3.
    for (size_t length = 0; length < bytes.size(); ++length)
    {
        CrosswordGrid cut(3, 3, false);
        RecordReader cutReader(bytes.data(), length);
        EXPECT_FALSE(cut.Read(cutReader)) << length;
        EXPECT_EQ(3, cut.GetWidth());
    }
    // Widths or heights over 50 or below 0 are refused, including a pair whose cell count would
    // not fit in an int.
    for (auto [w, h] : {std::pair{51, 1}, {1, 51}, {-1, 1}, {1, -1}, {0x7fffffff, 0x7fffffff}})
    {
        RecordWriter big;
        big.WriteInt32(w);
        big.WriteInt32(h);
        for (int i = 0; i < 60; ++i)
            big.WriteInt32(0);
        CrosswordGrid refused(0, 0, false);
        RecordReader bigReader(big.GetBytes());
        EXPECT_FALSE(refused.Read(bigReader)) << w << "x" << h;
    }
    // The limits themselves are accepted: a 0 × 0 board, a 50 × 50 board of 2500 cells, and 0 ×
    // 50, which holds no cells at all.
    for (auto [w, h] : {std::pair{0, 0}, {50, 50}, {0, 50}})
    {
        RecordWriter edge;
        edge.WriteInt32(w);
        edge.WriteInt32(h);
        for (int i = 0; i < w * h; ++i)
        {
            edge.WriteInt32(0);
            edge.WriteInt32(0);
            edge.WriteBytes("a", 1);
        }
        CrosswordGrid accepted(0, 0, false);
        RecordReader edgeReader(edge.GetBytes());
        EXPECT_TRUE(accepted.Read(edgeReader)) << w << "x" << h;
    }
}

TEST(CrosswordGridTest, TheBoundOnAWordsScoreHoldsAtEveryPosition)
{
    // Crossings no two of which are neighbours, each worth what its letter is worth.
    const struct
    {
        const char* word;
        int most;
    } bounds[] = {{"", 0}, {"a", 25}, {"ab", 25}, {"cat", 50}, {"zoo!", 50}, {"Zz", 25}};
    for (const auto& b : bounds)
        EXPECT_EQ(b.most, CrosswordGrid::MostWorth(b.word, kTotal, EvenCounts())) << b.word;

    // Uneven counts, so that the letters are worth different amounts, and a board with room to
    // cross in both directions: no position of any word may score above its bound, or an
    // attempt that could still beat the best would be cut short.
    LetterCounts counts{};
    const char* const list[] = {"zebra", "tag", "cat", "egg", "zoo", "area", "bee", "tat"};
    int total = 0;
    // 27 letters in all; a appears 6 times and e 5 times.
    for (const char* word : list)
        for (const char* c = word; *c; ++c, ++total)
            ++counts[static_cast<size_t>(*c - 'a')];
    // The words stand apart, so that every word of the list has somewhere to go, and area across
    // from (2, 3) crosses both tag's a and area's e: of 27 letters, 6 are a and 5 are e.
    auto grid = Board({{"tag", 2, 2, true}, {"area", 4, 1, true}, {"zebra", 1, 7, false}});
    // tag's a sits at (2, 3) and area's e at (4, 3), so the crossings are worth 27 - 6 = 21 and 27
    // - 5 = 22.
    EXPECT_EQ(21 + 22, grid->ValueAcross("area", 2, 3, total, counts));
    int placed = 0;
    for (const char* word : list)
    {
        const int most = CrosswordGrid::MostWorth(word, total, counts);
        int best = -1;
        for (int x = 0; x < grid->GetWidth(); ++x)
            for (int y = 0; y < grid->GetHeight(); ++y)
                best = std::max({best, grid->ValueAcross(word, x, y, total, counts),
                                 grid->ValueDown(word, x, y, total, counts)});
        // No position of the word, across or down, may score above its bound.
        EXPECT_LE(best, most) << word;
        placed += best > 0;
    }
    // Every word of the list found at least one position worth more than 0.
    EXPECT_EQ(static_cast<int>(std::size(list)), placed);
}
