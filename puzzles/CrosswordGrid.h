#pragma once

#include <array>
#include <cstdint>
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
    CrosswordGrid(const CrosswordGrid&) = delete;
    CrosswordGrid& operator=(const CrosswordGrid&) = delete;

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
    // Marks the start positions from which the word would lay one of its letters on the same
    // letter already on the board, with the directions that do.
    void MarkCrossings(const Letters& letters);
    // Drops the marked positions where a letter of the word would meet another letter or stand
    // as a new letter beside a filled cell across the word: they score -1, and most positions
    // fail so, far more cheaply found for a whole row at once than position by position.
    void DropClashes(const Letters& letters);
    // Takes a letter just written into the row masks.
    void MarkFilled(int x, int y);
    // Whether the cell may take a word across or down, after a change at or beside it.
    void UpdateOpenness(int x, int y);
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
    // Where a word may cross the board, kept up to date as words are laid: for each letter 'a'
    // to 'z' and each row, the columns whose cell holds the letter and may take a word across
    // (or down). A position that lays no letter on an equal one crosses no word and may not be
    // used, so only these cells lead to positions worth scoring.
    using RowMasks = std::array<std::uint64_t, kMaxSize>;
    std::array<RowMasks, 26> openAcross{};
    std::array<RowMasks, 26> openDown{};
    // For each letter and each row, the columns whose cell holds the letter.
    std::array<RowMasks, 26> holding{};
    // For each row, the columns that hold a letter.
    RowMasks filled{};
    // Scratch for MarkCrossings, all zero between calls: for each row, the columns from which
    // the word may start across and down (bit x for column x).
    RowMasks acrossStarts{};
    RowMasks downStarts{};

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
