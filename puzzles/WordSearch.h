#pragma once

#include <map>
#include <memory>
#include <wx/string.h>

#include "model/Question.h"
#include "model/WordSearchSource.h"
#include "model/WordSearchOptions.h"

class WordSearchGrid;

// The puzzle of a word-search project: its own copy of the word list, hidden in a grid of
// 25-pixel cells. When a word does not fit it starts again on a grid one row taller and one
// column wider, each as long as the grid still fits on its page below the heading (and columns
// up to 30); the words it then cannot hide are left out, each with the reason. It is read back
// exactly as saved.
class WordSearch : public Question, public WordSearchSource
{
public:
    // The most columns and rows a puzzle read from a file has.
    static constexpr int kMaxCells = 50;
    // Growing adds columns only while the puzzle is narrower than this.
    static constexpr int kGrowthColumns = 30;
    // The most columns and rows a generated puzzle has: the grid, frame included, fits across
    // the page and below the heading on the first page, whatever size is asked for.
    static int PageColumns();
    static int PageRows();
    // The longest word the editor takes, and a puzzle hides.
    static constexpr int kMaxWordLength = 25;
    static const char* const kNotHiddenReason;
    // Generation gives up after this many tries at placing words, counted over all its attempts;
    // the words not hidden by then are left out. Lists the word editor makes never come close.
    static constexpr long kTryBudget = 4000000;
    // Attempts made at the largest grid before the best of them is kept with some words left out.
    static constexpr int kAttemptsAtLimit = 5;

    // Generates a puzzle of the words on the grid the options ask for (each side kept within 1
    // and the page's limits), or a larger one when they do not fit.
    WordSearch(const std::map<wxString, wxString>& words, const WordSearchOptions& options);
    // The object the document reader reads into: 30 by 20 cells, no words, no grid.
    WordSearch();
    ~WordSearch() override;

    std::map<wxString, wxString>& GetWords() override { return words; }
    // The words of the list the last generation did not hide (the word as the list spells it ->
    // the reason); empty for a puzzle read from a file.
    const std::map<wxString, wxString>& GetLeftOutWords() const { return leftOut; }
    // A word bank of the words hidden in the grid.
    Question* MakeWordBank() override;
    // Passes the options to the grid; nothing moves until the next generation.
    void SetOptions(bool backwardsUpDown, bool backwardsDiagonal) override;
    // A new grid of the size (each kept within 1 and the page's limits), generated at once.
    void SetSize(int columns, int rows) override;
    Question* MadeAnew(const WordSearchOptions& options) override;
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
    Question* Regenerate() override;

private:
    void SetCells(int columns, int rows);

    // A puzzle read from a file does not know the options it was made with; these match the
    // preferences' start values until the user confirms the preferences.
    bool backwardsUpDown = true;
    bool backwardsDiagonal = true;
    std::map<wxString, wxString> words;
    std::map<wxString, wxString> leftOut;
    std::unique_ptr<WordSearchGrid> grid;

    wxDECLARE_DYNAMIC_CLASS(WordSearch);
};
