/*
 * Tests WordSearchGrid on its own: the rules of a single cell, the fit test (Value*) and the write
 * (Fill*) of each direction, PlaceWord driven by scripted random draws, FillHoles, the record
 * written by Save and read by Read, and the outlines drawn over placed words. The helpers let one
 * test body serve every direction. Letters turns the grid into text to compare. CountCells counts
 * cells by a predicate. Saved and ReadInto wrap the record writer and reader. kDirections ties
 * each direction constant to its step, its placement flag and its pair of member functions. In the
 * scripted draws, each placement try takes three draws in the order row, column, direction.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "model/RandomSource.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "puzzles/WordSearchDirection.h"
#include "puzzles/WordSearchGrid.h"
#include "support/TestSupport.h"

namespace
{
using Bytes = std::vector<unsigned char>;

// The letters of the grid, row by row, '.' for an empty cell.
std::string Letters(WordSearchGrid& grid)
{
    std::string text;
    for (int row = 0; row < grid.GetHeight(); ++row)
    {
        for (int column = 0; column < grid.GetWidth(); ++column)
        {
            const char letter = grid.GetCell(column, row)->GetLetter();
            // A letter of 0 marks an empty cell, so an empty cell shows as '.'.
            text += letter ? letter : '.';
        }
        // Each row ends with a newline, so a 2 by 2 grid reads as "QZ\nAB\n".
        text += '\n';
    }
    return text;
}

// Visits every cell once, column by column, and adds one for each cell the predicate accepts. The
// order of visits does not change the count.
int CountCells(WordSearchGrid& grid, const std::function<bool(WordSearchCell&)>& test)
{
    int count = 0;
    for (int column = 0; column < grid.GetWidth(); ++column)
        for (int row = 0; row < grid.GetHeight(); ++row)
            count += test(*grid.GetCell(column, row)) ? 1 : 0;
    return count;
}

// A failed Save is reported through EXPECT_TRUE, but the bytes written so far are still returned
// so the test can go on.
Bytes Saved(const WordSearchGrid& grid)
{
    RecordWriter writer;
    EXPECT_TRUE(grid.Save(writer));
    return writer.GetBytes();
}

bool ReadInto(WordSearchGrid& grid, const Bytes& bytes)
{
    RecordReader reader(bytes);
    // Read must succeed and must also consume every byte. Trailing bytes therefore count as a
    // failed read.
    return grid.Read(reader) && reader.AtEnd();
}

// Describes one direction for table-driven tests. (dx, dy) is the step from one letter to the
// next. value is what the third draw of a try must give to choose this direction. flag points at
// the WSPlacement field that PlaceWord should set. fill and fit point at this direction's Fill*
// and Value* members, called as (grid.*d.fit)(word, x, y).
struct Direction
{
    int value;
    const char* name;
    int dx;
    int dy;
    bool WSPlacement::*flag;
    bool (WordSearchGrid::*fill)(const wxString&, int, int);
    int (WordSearchGrid::*fit)(const wxString&, int, int);
};

// back runs leftwards, up runs upwards and diagonalBack runs up and to the left. Each is the
// negation of across, down and diagonal in turn.
const Direction kDirections[] = {
    {WS_ACROSS, "across", 1, 0, &WSPlacement::across, &WordSearchGrid::FillAcross, &WordSearchGrid::ValueAcross},
    {WS_DOWN, "down", 0, 1, &WSPlacement::down, &WordSearchGrid::FillDown, &WordSearchGrid::ValueDown},
    {WS_DIAGONAL, "diagonal", 1, 1, &WSPlacement::diagonal, &WordSearchGrid::FillDiagonal, &WordSearchGrid::ValueDiagonal},
    {WS_BACK, "back", -1, 0, &WSPlacement::back, &WordSearchGrid::FillBack, &WordSearchGrid::ValueBack},
    {WS_UP, "up", 0, -1, &WSPlacement::up, &WordSearchGrid::FillUp, &WordSearchGrid::ValueUp},
    {WS_DIAGONALBACK, "diagonalBack", -1, -1, &WSPlacement::diagonalBack, &WordSearchGrid::FillDiagonalBack,
     &WordSearchGrid::ValueDiagonalBack},
};

int FlagsSet(const WSPlacement& key)
{
    // Each bool adds 0 or 1, so the sum is the number of directions set. PlaceWord is expected to
    // set exactly one.
    return key.across + key.down + key.diagonal + key.back + key.up + key.diagonalBack;
}
}

TEST(WordSearchGridTest, NewGridIsEmptyAndKnowsEachCellsPlace)
{
    // The backwards options do not affect the size. The grid is 4 columns by 3 rows.
    WordSearchGrid grid(WordSearchOptions().Columns(4).Rows(3).BackwardsUpDown(true).BackwardsDiagonal(false));
    EXPECT_EQ(4, grid.GetWidth());
    EXPECT_EQ(3, grid.GetHeight());
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 3; ++row)
        {
            WordSearchCell* cell = grid.GetCell(column, row);
            ASSERT_NE(nullptr, cell);
            EXPECT_EQ(wxPoint(column, row), cell->GetPosition());
            EXPECT_FALSE(cell->GetIsFilled());
            EXPECT_EQ(0, cell->GetLetter());
        }
    // One step outside each of the four edges must give no cell.
    for (wxPoint outside : {wxPoint(-1, 0), wxPoint(4, 0), wxPoint(0, 3), wxPoint(0, -1)})
        EXPECT_EQ(nullptr, grid.GetCell(outside.x, outside.y)) << outside.x << "," << outside.y;
    EXPECT_TRUE(grid.GetPlacements().empty());
    EXPECT_TRUE(grid.GetUnplacedWords().empty());
}

TEST(WordSearchGridTest, CellLetterRuleKeepsFilledAndMarksInStep)
{
    // A cell built with a letter counts as filled. GetCellValue gives 1 for the same letter and -1
    // for a different one.
    WordSearchCell cell(2, 3, 'Q');
    EXPECT_TRUE(cell.GetIsFilled());
    EXPECT_EQ(1, cell.GetCellValue('Q'));
    EXPECT_EQ(-1, cell.GetCellValue('R'));
    cell.SetIsHighlighted(true);
    cell.SetIsMatched(true);
    // Clearing the letter also clears the highlight and the match mark. After that, the empty cell
    // accepts any letter and gives 1.
    cell.SetLetter('\0');
    EXPECT_FALSE(cell.GetIsFilled());
    EXPECT_FALSE(cell.GetIsHighlighted());
    EXPECT_FALSE(cell.GetIsMatched());
    EXPECT_EQ(1, cell.GetCellValue('R'));
}

TEST(WordSearchGridTest, EachDirectionDrawnHidesTheWordAlongIt)
{
    for (const Direction& d : kDirections)
    {
        SCOPED_TRACE(d.name);
        // From the middle cell (2,2) of a 5 by 5 grid, a three-letter word ends at column or row 0
        // or 4 in every direction. The first try therefore always fits.
        WordSearchGrid grid(WordSearchOptions().Columns(5).Rows(5));
        // Row, column, direction: the three draws of one try.
        TestSupport::ScriptedRandom draws({2, 2, d.value});
        ASSERT_TRUE(grid.PlaceWord("cat"));
        // Exactly one try is used, with all three of its draws.
        EXPECT_EQ(3u, draws.Used());
        ASSERT_EQ(1u, grid.GetPlacements().size());
        const auto& placed = *grid.GetPlacements().begin();
        // The stored word is upper-cased.
        EXPECT_EQ("CAT", placed.second);
        EXPECT_EQ(2, placed.first.x);
        EXPECT_EQ(2, placed.first.y);
        EXPECT_TRUE(placed.first.*d.flag);
        EXPECT_EQ(1, FlagsSet(placed.first));
        for (int i = 0; i < 3; ++i)
        {
            WordSearchCell* cell = grid.GetCell(2 + d.dx * i, 2 + d.dy * i);
            EXPECT_EQ("CAT"[i], cell->GetLetter()) << "letter " << i;
            EXPECT_TRUE(cell->GetIsHighlighted());
            // Nothing was crossed, so the cells are highlighted but not matched.
            EXPECT_FALSE(cell->GetIsMatched());
        }
        EXPECT_EQ(3, CountCells(grid, [](WordSearchCell& c) { return c.GetIsFilled(); }));
    }
}

TEST(WordSearchGridTest, FitTestsAndWritesOfEachDirectionStopAtTheEdge)
{
    for (const Direction& d : kDirections)
    {
        SCOPED_TRACE(d.name);
        WordSearchGrid grid(WordSearchOptions().Columns(5).Rows(4));
        // From the corner the direction runs away from, the longest run is the grid's extent.
        const int x = d.dx < 0 ? 4 : 0;
        const int y = d.dy < 0 ? 3 : 0;
        // With 5 columns and 4 rows, across and back have 5 cells of room. Down, up and both
        // diagonals have 4, because a diagonal is limited by the 4 rows.
        const int room = d.dx == 0 ? 4 : d.dy == 0 ? 5 : 4;
        const wxString fits(room, 'E');
        const wxString tooLong(room + 1, 'E');
        EXPECT_EQ(1, (grid.*d.fit)(fits, x, y));
        EXPECT_EQ(-1, (grid.*d.fit)(tooLong, x, y));
        // An empty word fits at any start inside the grid.
        EXPECT_EQ(1, (grid.*d.fit)("", x, y));
        // A start outside the grid is refused even for one letter.
        EXPECT_EQ(-1, (grid.*d.fit)("E", -1, y));
        // Leaving the grid is refused before any letter is written. This differs from a clash with
        // another letter, which stops the write only part-way.
        EXPECT_FALSE((grid.*d.fill)(tooLong, x, y));
        EXPECT_EQ(0, CountCells(grid, [](WordSearchCell& c) { return c.GetIsFilled(); }))
            << "a word leaving the grid wrote letters";
        EXPECT_TRUE((grid.*d.fill)(fits, x, y));
        EXPECT_EQ(room, CountCells(grid, [](WordSearchCell& c) { return c.GetIsHighlighted(); }));
        // Written words are not placements: only PlaceWord records one.
        EXPECT_TRUE(grid.GetPlacements().empty());
    }
}

TEST(WordSearchGridTest, WordsCrossOnlyOnEqualLetters)
{
    WordSearchGrid grid(WordSearchOptions().Columns(5).Rows(5));
    // CAT lies across row 1: C at (0,1), A at (1,1), T at (2,1).
    ASSERT_TRUE(grid.FillAcross("CAT", 0, 1));
    // BAD down column 1 puts its A on CAT's A and its D on the empty cell (1,2), so it fits. BOX
    // would put O on that A, so it does not.
    EXPECT_EQ(1, grid.ValueDown("BAD", 1, 0));
    EXPECT_EQ(-1, grid.ValueDown("BOX", 1, 0));
    // CATS lies on CAT's three letters and puts S in an empty cell, so it fits.
    EXPECT_EQ(1, grid.ValueAcross("CATS", 0, 1));

    // A write that meets another letter stops there and keeps what it wrote before it.
    EXPECT_FALSE(grid.FillDown("BOX", 1, 0));
    // The B at (1,0) was written before the clash at (1,1), and it stays.
    EXPECT_EQ('B', grid.GetCell(1, 0)->GetLetter());
    EXPECT_EQ('A', grid.GetCell(1, 1)->GetLetter());
    EXPECT_FALSE(grid.GetCell(1, 2)->GetIsFilled());

    // The leftover B equals BAD's first letter, so the write succeeds.
    ASSERT_TRUE(grid.FillDown("BAD", 1, 0));
    // The cell that both words share is marked as matched.
    EXPECT_TRUE(grid.GetCell(1, 1)->GetIsMatched());
    EXPECT_EQ(".B...\nCAT..\n.D...\n.....\n.....\n", Letters(grid));
}

TEST(WordSearchGridTest, WordLyingWhollyOnAnotherMatchesEveryCell)
{
    WordSearchGrid grid(WordSearchOptions().Columns(6).Rows(2));
    ASSERT_TRUE(grid.FillAcross("CATS", 0, 0));
    // The draws give row 0, column 1, across, so "at" lies on the A and T of CATS.
    TestSupport::ScriptedRandom draws({0, 1, WS_ACROSS});
    ASSERT_TRUE(grid.PlaceWord("at"));
    EXPECT_TRUE(grid.GetCell(1, 0)->GetIsMatched());
    EXPECT_TRUE(grid.GetCell(2, 0)->GetIsMatched());
    EXPECT_FALSE(grid.GetCell(0, 0)->GetIsMatched());
    // The cells of "at" are among CATS's cells, so only CATS's four cells are highlighted.
    EXPECT_EQ(4, CountCells(grid, [](WordSearchCell& c) { return c.GetIsHighlighted(); }));
    EXPECT_EQ("CATS..\n......\n", Letters(grid));
}

TEST(WordSearchGridTest, WordLongerThanTheGridFailsAfterOneTryPerCell)
{
    // Seeding also restarts the draw count, and both checks below rely on that.
    RandomSource::Seed(11);
    WordSearchGrid grid(WordSearchOptions().Columns(4).Rows(3));
    EXPECT_FALSE(grid.PlaceWord("abcde"));
    // A 4 by 3 grid has 12 cells. One try per cell at three draws each gives 3 * 4 * 3 = 36 draws
    // before PlaceWord gives up.
    EXPECT_EQ(3 * 4 * 3, RandomSource::DrawCount());
    EXPECT_EQ(12, grid.GetTriesMade());
    EXPECT_TRUE(grid.GetPlacements().empty());
    EXPECT_EQ(0, CountCells(grid, [](WordSearchCell& c) { return c.GetIsFilled(); }));

    // However long the word, the tries stay one per cell.
    RandomSource::Seed(11);
    // A 100000-letter word still costs the same 36 draws. The number of tries does not grow with
    // the length of the word.
    EXPECT_FALSE(grid.PlaceWord(wxString(100000, 'x')));
    EXPECT_EQ(3 * 4 * 3, RandomSource::DrawCount());
}

TEST(WordSearchGridTest, ForbiddenDirectionsUseUpTriesWithoutWriting)
{
    // upDown and diagonal are the options set through SetOptions. allowed says whether the
    // scripted direction may be used under them.
    struct Case
    {
        bool upDown;
        bool diagonal;
        int direction;
        bool allowed;
    };
    // back and up need upDown, and diagonalBack needs diagonal. Across, down and diagonal are
    // allowed with both options off.
    const Case cases[] = {
        {false, true, WS_BACK, false},  {false, true, WS_UP, false},  {false, true, WS_DIAGONALBACK, true},
        {true, false, WS_BACK, true},   {true, false, WS_UP, true},   {true, false, WS_DIAGONALBACK, false},
        {false, false, WS_ACROSS, true}, {false, false, WS_DOWN, true}, {false, false, WS_DIAGONAL, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << " options " << c.upDown << c.diagonal);
        // A 2 by 2 grid and a one-letter word: every try fits unless its direction is forbidden.
        WordSearchGrid grid(
            WordSearchOptions().Columns(2).Rows(2).BackwardsUpDown(!c.upDown).BackwardsDiagonal(!c.diagonal));
        // The grid was built with the opposite options, so this call is what decides each case.
        grid.SetOptions(c.upDown, c.diagonal);
        // Four identical tries, one per cell of the 2 by 2 grid. An allowed direction succeeds on
        // the first try and uses 3 draws. A forbidden one uses all 12 draws and then fails.
        TestSupport::ScriptedRandom draws({1, 1, c.direction, 1, 1, c.direction, 1, 1, c.direction, 1, 1, c.direction});
        EXPECT_EQ(c.allowed, grid.PlaceWord("q"));
        EXPECT_EQ(c.allowed ? 3u : 12u, draws.Used());
        EXPECT_EQ(c.allowed ? 1 : 0, CountCells(grid, [](WordSearchCell& cell) { return cell.GetIsFilled(); }));
    }
}

TEST(WordSearchGridTest, FillHolesGivesEachEmptyCellOneDrawColumnByColumn)
{
    WordSearchGrid grid(WordSearchOptions().Columns(2).Rows(2));
    // Only (0,0) is filled. The three empty cells, in column order, are (0,1), (1,0) and (1,1).
    grid.GetCell(0, 0)->SetLetter('Q');
    {
        // The draws 0, 25 and 27 go to those cells in that order. They come out as A, Z and B, as
        // the expected text shows.
        TestSupport::ScriptedRandom draws({0, 25, 27});
        grid.FillHoles();
        EXPECT_EQ(3u, draws.Used());
    }
    EXPECT_EQ("QZ\nAB\n", Letters(grid));
    // Letters added as filler are neither highlighted nor matched, so they never look like
    // answers.
    EXPECT_EQ(0, CountCells(grid, [](WordSearchCell& c) { return c.GetIsHighlighted() || c.GetIsMatched(); }));

    // A full grid draws nothing.
    TestSupport::ScriptedRandom none({});
    grid.FillHoles();
    EXPECT_EQ(0u, none.Used());
}

TEST(WordSearchGridTest, RecordReadsBackTheSameGrid)
{
    RandomSource::Seed(3);
    WordSearchGrid grid(WordSearchOptions().Columns(12).Rows(9));
    // The list mixes lower case with "Sea", and every word must be placed.
    for (const char* word : {"river", "delta", "lake", "stream", "pond", "bay", "Sea"})
        ASSERT_TRUE(grid.PlaceWord(word)) << word;
    grid.FillHoles();
    const Bytes bytes = Saved(grid);

    // The reading grid has other options. Options are not part of the record, so reading and
    // writing again must still give the same bytes.
    WordSearchGrid read(WordSearchOptions().Columns(12).Rows(9).BackwardsUpDown(false).BackwardsDiagonal(false));
    ASSERT_TRUE(ReadInto(read, bytes));
    EXPECT_EQ(Letters(grid), Letters(read));
    EXPECT_EQ(bytes, Saved(read));
    EXPECT_EQ(grid.GetPlacements().size(), read.GetPlacements().size());
    for (int column = 0; column < 12; ++column)
        for (int row = 0; row < 9; ++row)
        {
            EXPECT_EQ(grid.GetCell(column, row)->GetIsHighlighted(), read.GetCell(column, row)->GetIsHighlighted());
            // Matched marks are not stored, so every cell reads back unmatched.
            EXPECT_FALSE(read.GetCell(column, row)->GetIsMatched());
        }

    // Every strictly shorter prefix, including the empty one, must be refused.
    for (size_t length = 0; length < bytes.size(); ++length)
    {
        WordSearchGrid cut(WordSearchOptions().Columns(12).Rows(9));
        RecordReader reader(bytes.data(), length);
        EXPECT_FALSE(cut.Read(reader)) << "cut to " << length;
    }
}

TEST(WordSearchGridTest, StoredFieldsAreTakenAsTheyStand)
{
    // One placement with no direction at all, then a 1 by 2 grid: a highlighted empty cell and a
    // highlighted 'K'.
    auto placementWithoutDirection = [](RecordWriter& out) {
        // The record lays out the placement count, then for each placement x, y, six flags and the
        // word. Then, for each cell in turn, an int32 highlight and one letter byte.
        out.WriteInt32(1);
        out.WriteInt32(0);
        out.WriteInt32(1);
        for (int flag = 0; flag < 6; ++flag)
            out.WriteInt32(0);
        out.WriteText("lower");
    };
    RecordWriter writer;
    placementWithoutDirection(writer);
    // The first cell is empty but stored as highlighted.
    writer.WriteInt32(1);
    writer.WriteBytes("\0", 1);
    // A highlight of 7 is read as highlighted.
    writer.WriteInt32(7);
    writer.WriteBytes("K", 1);

    WordSearchGrid grid(WordSearchOptions().Columns(1).Rows(2));
    ASSERT_TRUE(ReadInto(grid, writer.GetBytes()));
    ASSERT_EQ(1u, grid.GetPlacements().size());
    EXPECT_EQ("lower", grid.GetPlacements().begin()->second);
    EXPECT_EQ(0, FlagsSet(grid.GetPlacements().begin()->first));
    // The highlight stored for the empty cell is dropped.
    EXPECT_FALSE(grid.GetCell(0, 0)->GetIsFilled());
    EXPECT_FALSE(grid.GetCell(0, 0)->GetIsHighlighted());
    EXPECT_EQ('K', grid.GetCell(0, 1)->GetLetter());
    EXPECT_TRUE(grid.GetCell(0, 1)->GetIsHighlighted());

    // Written again as read, bar the normalised flags.
    RecordWriter expected;
    placementWithoutDirection(expected);
    // On writing, the empty cell's highlight comes out as 0 and the 7 comes out as 1. The
    // placement's lower-case word and its empty flags are written unchanged.
    expected.WriteInt32(0);
    expected.WriteBytes("\0", 1);
    expected.WriteInt32(1);
    expected.WriteBytes("K", 1);
    EXPECT_EQ(expected.GetBytes(), Saved(grid));
}

TEST(WordSearchGridTest, PlacementNotLyingOnTheGridIsRefused)
{
    // A grid of 3 columns and 4 rows; the stored flags in their order: down, across, up, back,
    // diagonal, diagonalBack.
    struct Case
    {
        const char* what;
        int x;
        int y;
        // -1 leaves all six stored flags at 0.
        int flag;   // the stored flag set, or -1 for none
        const char* word;
        bool read;
    };
    const Case cases[] = {
        {"across to the last column", 0, 0, 1, "ABC", true},
        {"across one past the last column", 1, 0, 1, "ABC", false},
        {"down to the last row", 2, 0, 0, "ABCD", true},
        {"down one past the last row", 2, 1, 0, "ABCD", false},
        {"up to the first row", 0, 3, 2, "ABCD", true},
        {"up one past the first row", 0, 2, 2, "ABCD", false},
        {"back to the first column", 2, 3, 3, "ABC", true},
        {"back one past the first column", 1, 3, 3, "ABC", false},
        {"diagonal to the corner", 0, 1, 4, "ABC", true},
        {"diagonal off the bottom", 0, 2, 4, "ABC", false},
        {"diagonal back to the corner", 2, 3, 5, "ABC", true},
        {"diagonal back off the left", 1, 3, 5, "ABC", false},
        {"a word far longer than the grid", 0, 0, 1, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ", false},
        {"no direction: only the start counts", 2, 3, -1, "ABCDEFGHIJ", true},
        {"starting right of the grid", 3, 0, -1, "AB", false},
        {"starting below the grid", 0, 4, 1, "AB", false},
        {"starting left of the grid", -1, 0, 1, "AB", false},
        {"starting far off", 0x7FFFFFFF, 0x7FFFFFFF, 1, "AB", false},
    };
    for (const Case& c : cases)
    {
        RecordWriter writer;
        // The record holds one placement, then its start, its flags in the order given above, and
        // its word.
        writer.WriteInt32(1);
        writer.WriteInt32(c.x);
        writer.WriteInt32(c.y);
        for (int flag = 0; flag < 6; ++flag)
            writer.WriteInt32(flag == c.flag ? 1 : 0);
        writer.WriteText(c.word);
        // The 12 cells all hold 'A', unhighlighted, whatever the word is. Only the placement's
        // start and extent decide whether the read succeeds.
        for (int cell = 0; cell < 12; ++cell)
        {
            writer.WriteInt32(0);
            writer.WriteBytes("A", 1);
        }
        WordSearchGrid grid(WordSearchOptions().Columns(3).Rows(4));
        EXPECT_EQ(c.read, ReadInto(grid, writer.GetBytes())) << c.what;
    }
}

TEST(WordSearchGridTest, OutlinesSurroundTheirWordInEachDirection)
{
    const int left = 30;
    const int top = 40;
    for (const Direction& d : kDirections)
    {
        SCOPED_TRACE(d.name);
        WordSearchGrid grid(WordSearchOptions().Columns(7).Rows(7));
        {
            // "tree" starts at (3,3) of a 7 by 7 grid, and four letters fit from the middle in
            // every direction.
            TestSupport::ScriptedRandom draws({3, 3, d.value});
            ASSERT_TRUE(grid.PlaceWord("tree"));
        }
        wxBitmap bitmap(300, 300, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            grid.Draw(dc, 1.0, left, top);
            grid.CircleWords(dc, left, top);
        }
        const wxImage image = bitmap.ConvertToImage();
        // The box of the word's cells, from the first letter's cell to the last one's.
        const int x0 = left + 25 * std::min(3, 3 + 3 * d.dx);
        const int y0 = top + 25 * std::min(3, 3 + 3 * d.dy);
        const wxRect cells(x0, y0, 100 - 75 * (d.dx == 0), 100 - 75 * (d.dy == 0));
        // The outline may stray up to 8 pixels beyond the cells.
        const wxRect around = wxRect(cells).Inflate(8);
        int red = 0;
        int strays = 0;
        wxRect reached;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) < 80)
                {
                    ++red;
                    strays += around.Contains(x, y) ? 0 : 1;
                    reached = reached.IsEmpty() ? wxRect(x, y, 1, 1) : reached.Union(wxRect(x, y, 1, 1));
                }
        EXPECT_GT(red, 100);
        EXPECT_EQ(0, strays) << "red outside the word's cells";
        // The outline spans most of the word in both directions.
        EXPECT_GE(reached.width, cells.width - 20);
        EXPECT_GE(reached.height, cells.height - 20);
    }
}
