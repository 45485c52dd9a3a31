#pragma once

#include <map>
#include <memory>
#include <wx/string.h>

#include "model/Question.h"
#include "model/WordSearchSource.h"

class WordSearchGrid;

// The puzzle of a word-search project: its own copy of the word list, hidden in a grid of
// 25-pixel cells. When a word does not fit it starts again on a grid one row taller (and one
// column wider up to 30 columns), never beyond 50 by 50. It is read back exactly as saved.
class WordSearch : public Question, public WordSearchSource
{
public:
    // The most columns and rows a puzzle has.
    static constexpr int kMaxCells = 50;
    // Growing adds columns only while the puzzle is narrower than this.
    static constexpr int kGrowthColumns = 30;
    // Generation gives up after this many tries at placing words, counted over all its attempts;
    // the words not hidden by then are left out. Lists the word editor makes never come close.
    static constexpr long kTryBudget = 4000000;
    // Attempts made at 50 rows before the best of them is kept with some words left out.
    static constexpr int kAttemptsAtLimit = 5;

    // Generates a puzzle of the words on a grid of columns by rows (each kept within 1 to 50),
    // or a larger one when they do not fit.
    WordSearch(const std::map<wxString, wxString>& words, int columns, int rows, bool backwardsUpDown,
               bool backwardsDiagonal);
    // The object the document reader reads into: 30 by 20 cells, no words, no grid.
    WordSearch();
    ~WordSearch() override;

    std::map<wxString, wxString>& GetWords() override { return words; }
    // Passes the options to the grid; nothing moves until the next generation.
    void SetOptions(bool backwardsUpDown, bool backwardsDiagonal) override;
    // A new grid of the size (each kept within 1 to 50), generated at once.
    void SetSize(int columns, int rows) override;
    void GenerateWordSearch();

    bool GetBackwardsUpDown() const { return backwardsUpDown; }
    bool GetBackwardsDiagonal() const { return backwardsDiagonal; }
    // The grid, or NULL before one was generated or read.
    WordSearchGrid* GetGrid() { return grid.get(); }

    void Draw(wxDC& dc, double scale, int x, int y) override;
    bool Save(RecordWriter& file) override;
    // Takes the grid's size from the record head (width and height over 25) and refuses one
    // outside 1 to 50 cells.
    bool Read(RecordReader& file) override;
    // The same words, options and current (possibly grown) size, generated anew.
    Question* Regenerate(bool deleteOld) override;

private:
    void SetCells(int columns, int rows);

    // A puzzle read from a file does not know the options it was made with; these match the
    // preferences' start values until the user confirms the preferences.
    bool backwardsUpDown = true;
    bool backwardsDiagonal = true;
    std::map<wxString, wxString> words;
    std::unique_ptr<WordSearchGrid> grid;

    wxDECLARE_DYNAMIC_CLASS(WordSearch);
};
