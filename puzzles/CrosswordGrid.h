#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>
#include <wx/object.h>
#include <wx/string.h>

#include "model/CWPlacement.h"
#include "puzzles/CrosswordCell.h"
#include "puzzles/CrosswordLetterMasks.h"
#include "puzzles/CrosswordWordLists.h"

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
    static constexpr int kMaxSize = CrosswordLetterMasks::kMaxSize;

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

    // A word's letters as the cells hold them; a word longer than any board never fits.
    struct Letters
    {
        std::array<char, kMaxSize + 1> letter;
        int length = 0;
    };
    static Letters LettersOf(const wxString& word);
    // The cell (x, y) in the arrays, which keep one empty cell all round the board so that a
    // neighbour of a cell on the board is always there to look at.
    size_t At(int x, int y) const { return static_cast<size_t>((x + 1) * stride + y + 1); }
    bool Fill(const Letters& letters, int x, int y, bool isDown);
    int Value(const Letters& letters, int x, int y, bool isDown, int total, const LetterCounts& counts) const;
    void ClearCell(int x, int y);
    void IndexLetters();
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
    // Where the letters stand, for the search for a word's starts.
    CrosswordLetterMasks masks;

    CrosswordWordLists wordLists;
    CWPlacementMap numberedPlacements;
    // The cells as GetCell hands them out: made on the first call, then kept up to date.
    mutable std::vector<CrosswordCell> shownCells;

    wxDECLARE_CLASS(CrosswordGrid);
};
