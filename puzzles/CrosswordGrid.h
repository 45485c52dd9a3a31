#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>
#include <wx/object.h>
#include <wx/string.h>

#include "model/CWPlacement.h"
#include "puzzles/CrosswordCell.h"

class wxDC;
class RecordReader;
class RecordWriter;

// The board of a crossword: square cells of at most 50 columns by 50 rows, with the machinery
// that lays words on it. A new word must cross a word already there and may not touch any
// other, so every word stays readable on its own.
//
// The generator lays words on one board thousands of times a puzzle, so the board keeps its
// letters and cell flags in flat arrays, is emptied in place between attempts and allocates
// nothing while words are laid once its first attempts have sized its stores.
class CrosswordGrid : public wxObject
{
public:
    static constexpr int kMaxSize = 50;

    // An empty board; sizes are kept within 0 to 50.
    CrosswordGrid(int width, int height, bool hints);
    // The letters, placements and left-out words of other. Crossings, word ends, dark cells and
    // numbers start cleared, and the hints are rolled anew.
    explicit CrosswordGrid(CrosswordGrid* other);
    ~CrosswordGrid() override;
    CrosswordGrid& operator=(const CrosswordGrid&) = delete;
    // The board exactly as it stands, hints, numbers and dark cells included: nothing is rolled
    // again.
    std::unique_ptr<CrosswordGrid> Duplicate() const;

    // Empties the board as a new board of its size would be: no letters, placements or
    // left-out words, and with hints on every cell's hint rolled again.
    void Reset();
    // Becomes what the copy constructor makes of other, in the storage it already has.
    void CopyFrom(const CrosswordGrid& other);

    // The cell, or NULL outside the board. The cell follows every change the board makes.
    const CrosswordCell* GetCell(int x, int y) const;
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    bool GetGiveHints() const { return giveHints; }
    const CWPlacementMap& GetPlacements() const;
    const std::vector<wxString>& GetUnplacedWords() const;

    // Write a word from (x, y); false when it leaves the board or meets another letter (the
    // letters written up to there stay).
    bool FillAcross(const wxString& word, int x, int y);
    bool FillDown(const wxString& word, int x, int y);
    // The score of laying the word from (x, y); -1 where it may not go.
    int ValueAcross(const wxString& word, int x, int y, int total, const LetterCounts& counts) const;
    int ValueDown(const wxString& word, int x, int y, int total, const LetterCounts& counts) const;
    // The most the word can score wherever it goes, on any board: the bound that cuts short an
    // attempt which can no longer beat the best. Its crossings stand on letters no two of which
    // are neighbours (a crossing followed by a filled cell would run into another word), each
    // worth at most what a crossing on its letter is worth.
    static int MostWorth(const wxString& word, int total, const LetterCounts& counts);
    // Lays the word at its best-scoring position and returns the score, or lists it as unplaced
    // and returns -1, leaving the board as it was.
    int FillOptimal(const wxString& word, int total, const LetterCounts& counts);
    // Remembers where the word stands, for the numbering and the clues; the cells hold it already.
    void RecordPlacement(int x, int y, bool isDown, const wxString& word);

    // Marks the inner cells walled in by letters on all four sides.
    void FillHoles();
    // Numbers the first cells of the words and returns the placements with their numbers.
    CWPlacementMap& FillNumbers();
    // 1 + the lowest row that holds a letter; 1 for a board without letters.
    int FindHeight() const;
    // The rightmost column that holds a letter; 0 for a board without letters.
    int FindWidth() const;
    // Rolls the hint of every filled cell again.
    void SetGiveHints(bool hints);

    // Puts a new cell with the letter and number at (x, y), its hint rolled from the board's.
    void SetCell(int x, int y, char letter, int number);
    // Take a word off the board again: its crossings keep their letters, its other cells empty.
    void Clear(const CWPlacement& placement, int length);
    void ClearAcross(int x, int y, int length);
    void ClearDown(int x, int y, int length);

    void Draw(wxDC& dc, double scale, int x0, int y0, bool showAnswers);
    bool Save(RecordWriter& file) const;
    // Takes the size from the block and reads every cell; false, with the board unchanged, when
    // the block is cut short or its size lies outside 0 to 50.
    bool Read(RecordReader& file);

private:
    // Every field is a value: the default copy is exact. Private, as a copy that rolls no hints
    // is easily mistaken for the one from a pointer above.
    CrosswordGrid(const CrosswordGrid&) = default;

    // Bit x for column x.
    using RowMasks = std::array<std::uint64_t, kMaxSize>;
    using BorderedRowMasks = std::array<std::uint64_t, kMaxSize + 2>;
    static constexpr int kLetterSlots = 27;

    // A word's letters as the cells hold them; a word longer than any board never fits.
    struct Letters
    {
        std::array<char, kMaxSize + 1> letter;
        int length = 0;
    };
    struct Placed
    {
        CWPlacement key;
        // Into words.
        size_t word;
    };

    static Letters LettersOf(const wxString& word);
    // The cell (x, y) in the arrays, which keep one empty cell all round the board so that a
    // neighbour of a cell on the board is always there to look at.
    size_t At(int x, int y) const { return static_cast<size_t>((x + 1) * stride + y + 1); }
    bool Fill(const Letters& letters, int x, int y, bool isDown);
    int Value(const Letters& letters, int x, int y, bool isDown, int total, const LetterCounts& counts) const;
    void ClearCell(int x, int y);
    // For each row, the columns from which the word may start across and down (bit x for
    // column x), and the rows that have any (bit y for row y): only those rows are to be read.
    struct Starts
    {
        RowMasks across;
        RowMasks down;
        std::uint64_t rows = 0;
    };
    // The start positions from which the word would lay one of its letters on the same letter
    // already on the board, less those where the word would pass a letter it cannot cross
    // (another letter, a crossing already, a letter with a neighbour along the word), stand as
    // a new letter beside a filled cell across the word, or have a filled cell right before or
    // after it: all those score -1, and most positions fail so, far more cheaply found for a
    // whole row at once than position by position.
    void FindStarts(const Letters& letters, Starts& starts) const;
    // Takes a letter just written into the row masks.
    void MarkFilled(int x, int y);
    // Brings the masks made from the letters of a row and its neighbours up to date, for the
    // rows from first to last that lie on the board.
    void UpdateRows(int first, int last);
    void IndexLetters();
    void ClearMasks();
    // Keeps a copy of the word in storage the board reuses from attempt to attempt.
    size_t StoreWord(const wxString& word);
    void Resize(int newWidth, int newHeight);
    // After every change: the lists and the cells handed out are made again from the arrays.
    void Changed();
    void ShowCells() const;

    int width = 0;
    int height = 0;
    // Rows per column in the arrays: the board's rows and the empty cell above and below.
    int stride = 2;
    bool giveHints = false;
    // Column by column, with the empty border; 0 for an empty cell.
    std::vector<char> letters;
    std::vector<std::uint8_t> flags;
    std::vector<std::int32_t> numbers;
    // For each letter and each row, the columns whose cell holds the letter. The last slot
    // belongs to no letter and stays empty: a letter outside 'a' to 'z' in a word crosses
    // nothing and clashes with every letter.
    std::array<RowMasks, kLetterSlots> holding{};
    // For each row, with an empty row above and below the board (row y at y + 1): the columns
    // that hold a letter, and those whose letter is a crossing already.
    BorderedRowMasks filled{};
    BorderedRowMasks matched{};
    // Made from the two above, kept up to date as words are laid. The empty columns where no
    // new letter may go: with a letter above or below (for a word across), on the left or the
    // right (for a word down).
    BorderedRowMasks besideAcross{};
    BorderedRowMasks besideDown{};
    // Where a word may cross the board: the filled columns that are no crossing yet and whose
    // cell may take a word across (no letter left or right) or down (none above or below). A
    // position that lays no letter on an equal one there crosses no word and may not be used,
    // so only these cells lead to positions worth scoring.
    BorderedRowMasks openAcross{};
    BorderedRowMasks openDown{};
    // The first and the last row that hold a letter (first > last on an empty board): no row
    // outside them has a bit set in holding, and the rows beyond them are empty.
    int firstFilledRow = 0;
    int lastFilledRow = -1;

    // The words placed and left out, in the order they came; words keeps its strings from
    // attempt to attempt, so storing a word rarely needs memory of its own.
    std::vector<wxString> words;
    size_t wordsUsed = 0;
    std::vector<Placed> placed;
    std::vector<size_t> unplaced;
    // What the getters hand out, built from the above when asked for after a change.
    mutable CWPlacementMap placements;
    mutable std::vector<wxString> unplacedWords;
    mutable bool listsCurrent = true;
    CWPlacementMap numberedPlacements;
    // The cells as GetCell hands them out: made on the first call, then kept up to date.
    mutable std::vector<CrosswordCell> shownCells;

    wxDECLARE_CLASS(CrosswordGrid);
};
