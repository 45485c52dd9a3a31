#pragma once

#include <set>
#include <vector>
#include <wx/listctrl.h>

#include "puzzles/WordRows.h"

// A list of words, alone or each with a second text: the Word List and the Word Database list of
// the word-list editors (a clue), the words a new puzzle left out (the reason). Any of them may
// hold a hundred thousand rows (a database that only ever grows, a long list opened from a file, a
// stored puzzle's left-out words), so the list keeps its rows itself, compactly (WordRows), and
// the control asks for the few it shows: a control row of its own costs a measurement of its text
// by the toolkit, and a long list took seconds to fill.
//
// Rows leave the list however it is asked (DeleteItem, DeleteAllItems): the rows kept follow.
class WordRowsView : public wxListView
{
public:
    // Room beside the text in a column sized to it, as the list control leaves for its own.
    static constexpr int kTextMargin = 12;

    // One column "Word", or "Word" and a second column headed secondHeading, of the given widths;
    // an empty secondHeading makes the list of words alone.
    WordRowsView(wxWindow* parent, int id, const wxSize& size, const wxString& secondHeading, int wordWidth,
                 int secondWidth);
    ~WordRowsView() override;

    // Appends a row at the end.
    void AddRow(const wxString& word, const wxString& clue);
    void RemoveAllRows();
    // Shows the rows given in place of its own, which the rows given receive.
    void ReplaceRows(WordRows& replacement);
    size_t GetRowCount() const { return rows.Size(); }
    const WordRows& GetRows() const { return rows; }
    // Whether a row holds the word, letter case ignored.
    bool HasWord(const wxString& word) { return rows.Contains(word); }
    wxString GetWord(size_t row) const;
    wxString GetClue(size_t row) const;
    // The clue of the first row holding the word; false when no row holds it.
    bool FindClue(const wxString& word, wxString& clue) const;
    // The words of the rows whose word, letter case ignored, is one of lowerCaseWords.
    std::vector<wxString> RowsAmong(const std::set<wxString>& lowerCaseWords) const;
    // The width a column needs for its heading and its widest text.
    int NeededWidth(int column) const;
    // Sizes each column to the wider of its heading and its widest text.
    void SizeColumnsToText();
    // Widens a column narrower than its heading or its widest text; none gets narrower.
    void WidenColumnsToText();
    // Widens a column too narrow for the texts of one row: a row added to a list whose columns
    // already fit the others.
    void WidenColumnsFor(size_t row);

protected:
    wxString OnGetItemText(long item, long column) const override;

private:
    wxString Text(size_t row, int column) const;
    int WidestText(int column) const;
    void OnDeleteItem(wxListEvent& event);
    void OnDeleteAllItems(wxListEvent& event);

    WordRows rows;

    wxDECLARE_CLASS(WordRowsView);
};
