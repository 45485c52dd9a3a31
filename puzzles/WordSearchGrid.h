#pragma once

#include <vector>
#include <wx/object.h>
#include <wx/string.h>

#include "model/WordSearchOptions.h"
#include "puzzles/WSPlacement.h"
#include "puzzles/WordSearchCell.h"

class wxDC;
class RecordReader;
class RecordWriter;

// The letter grid of a word search: it hides words at random cells in the allowed directions,
// fills the rest with random letters, draws itself, outlines the hidden words and stores itself
// as the last part of the word-search record. It never grows; the puzzle makes a larger grid
// when a word does not fit.
class WordSearchGrid : public wxObject
{
public:
    // The most columns and rows a grid has.
    static constexpr int kMaxSize = 50;

    // The options' columns by rows empty cells (the caller keeps both within 1 to kMaxSize),
    // hiding words in the directions they allow.
    explicit WordSearchGrid(const WordSearchOptions& options);

    // Affects only the words hidden after the call.
    void SetOptions(bool backwardsUpDown, bool backwardsDiagonal);
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    // The cell at column x, row y, or NULL outside the grid.
    WordSearchCell* GetCell(int x, int y);

    // Hides the word in upper case at a random start cell and direction, making at most
    // width * height tries (three random draws each); false, with the grid unchanged, when no
    // try fitted.
    bool PlaceWord(const wxString& word);
    // The tries PlaceWord has made on this grid, so the puzzle can bound its work.
    long GetTriesMade() const { return triesMade; }

    // Write the word from (x, y) in one direction: false, writing nothing, when it would leave
    // the grid; false, keeping what was written, at a cell holding another letter.
    bool FillAcross(const wxString& word, int x, int y);
    bool FillDown(const wxString& word, int x, int y);
    bool FillDiagonal(const wxString& word, int x, int y);
    bool FillBack(const wxString& word, int x, int y);
    bool FillUp(const wxString& word, int x, int y);
    bool FillDiagonalBack(const wxString& word, int x, int y);
    // Whether the word fits from (x, y) in one direction: 1 when every letter lands inside the
    // grid on an empty cell or on the same letter, -1 otherwise.
    int ValueAcross(const wxString& word, int x, int y);
    int ValueDown(const wxString& word, int x, int y);
    int ValueDiagonal(const wxString& word, int x, int y);
    int ValueBack(const wxString& word, int x, int y);
    int ValueUp(const wxString& word, int x, int y);
    int ValueDiagonalBack(const wxString& word, int x, int y);

    // Gives every empty cell a random letter A to Z, column by column.
    void FillHoles();
    // Words that could not be hidden; PlaceWord reports a failure by its result instead, so
    // this stays empty.
    std::vector<wxString>& GetUnplacedWords() { return unplacedWords; }
    const WSPlacementMap& GetPlacements() const { return placements; }

    // The frame and the letters, the grid's top-left corner at page position (x, y); only the
    // letters' point size follows the scale.
    void Draw(wxDC& dc, double scale, int x, int y);
    // The red outline around every hidden word of a grid drawn at (x, y).
    void CircleWords(wxDC& dc, int x, int y);

    // The placements, then the cells; the size is not stored (the puzzle keeps it).
    bool Save(RecordWriter& file) const;
    // Reads into a grid just made with the stored size. Refuses a record cut short and a
    // placement whose word does not lie on the grid.
    bool Read(RecordReader& file);

    // The letter a character of a word takes in a cell: cells hold single bytes, so a character
    // beyond Latin-1 becomes '?'.
    static char CellLetter(wxUniChar character);

private:
    bool Fits(const wxString& word, int x, int y, int direction);
    bool Write(const wxString& word, int x, int y, int direction);
    bool InsideGrid(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    // Whether a run of length letters (at least one) from (x, y) in the direction stays on the
    // grid.
    bool RunInside(int x, int y, int direction, long length) const;
    // Whether a placement read from a file starts on the grid and its word runs along it in every
    // direction it names.
    bool LiesInside(const WSPlacement& key, long length) const;

    bool backwardsDiagonal;
    bool backwardsUpDown;
    int width;
    int height;
    WSPlacementMap placements;
    // Column by column: the cell at column x, row y is cells[x * height + y].
    std::vector<WordSearchCell> cells;
    std::vector<wxString> unplacedWords;
    long triesMade = 0;

    wxDECLARE_CLASS(WordSearchGrid);
};
