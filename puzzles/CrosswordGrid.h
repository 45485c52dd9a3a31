#pragma once

#include <array>
#include <cstdint>
#include <string>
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

    // The cell, or NULL outside the board.
    CrosswordCell* GetCell(int x, int y) const;
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    bool GetGiveHints() const { return giveHints; }
    const CWPlacementMap& GetPlacements() const { return placements; }
    const std::vector<wxString>& GetUnplacedWords() const { return unplacedWords; }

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
    bool Fill(const wxString& word, int x, int y, bool isDown);
    // letters: the word's letters as the cells hold them.
    int Value(const std::string& letters, int x, int y, bool isDown, int total, const LetterCounts& counts) const;
    void ClearCell(int x, int y);
    // Marks the start positions from which the word would lay one of its letters on the same
    // letter already on the board, with the directions that do, and the rows they lie in.
    void MarkCrossings(const std::string& letters);
    void IndexLetters();

    CWPlacementMap placements;
    CWPlacementMap numberedPlacements;
    std::vector<wxString> unplacedWords;
    // Column by column: the cell (x, y) is at x * height + y.
    std::vector<CrosswordCell> cells;
    // For each letter 'a' to 'z', the cells (column, row) that hold it. A position that lays no
    // letter on an equal one crosses no word and may not be used, so only these cells lead to
    // positions worth scoring.
    std::array<std::vector<std::pair<int, int>>, 26> letterCells;
    // Scratch for MarkCrossings, all zero between calls: for each row, the columns from which
    // the word may start across and down (bit x for column x; a board has at most 50 columns),
    // and the first and last row that has any.
    std::vector<std::uint64_t> acrossStarts;
    std::vector<std::uint64_t> downStarts;
    int firstMarkedRow = 0;
    int lastMarkedRow = -1;
    int width = 0;
    int height = 0;
    bool giveHints = false;

    wxDECLARE_CLASS(CrosswordGrid);
};
