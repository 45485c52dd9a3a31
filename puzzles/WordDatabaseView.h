#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>
#include <wx/listctrl.h>

// The Word Database list of the word-list editors. The word database only ever grows, to
// hundreds of thousands of lines, so the list keeps its rows itself, compactly (their UTF-8
// bytes in one buffer), and the control asks for the few it shows: a control row per line took
// seconds to fill.
class WordDatabaseView : public wxListView
{
public:
    // One column "Word", or "Word" and "Clue", of the given widths.
    WordDatabaseView(wxWindow* parent, int id, const wxSize& size, bool withClues, int wordWidth, int clueWidth);

    // Appends a row at the end.
    void AddRow(const wxString& word, const wxString& clue);
    void RemoveAllRows();
    size_t GetRowCount() const { return rows.size(); }
    wxString GetWord(size_t row) const;
    wxString GetClue(size_t row) const;
    // The clue of the first row holding the word; false when no row holds it.
    bool FindClue(const wxString& word, wxString& clue) const;
    // The words of the rows whose word, letter case ignored, is one of lowerCaseWords.
    std::vector<wxString> RowsAmong(const std::set<wxString>& lowerCaseWords) const;
    // Sizes each column to the wider of its heading and its widest text.
    void SizeColumnsToText();
    // Widens a column narrower than its heading or its widest text; none gets narrower.
    void WidenColumnsToText();

protected:
    wxString OnGetItemText(long item, long column) const override;

private:
    struct Row
    {
        std::uint32_t word;   // offset of the word's bytes in the buffer
        std::uint32_t clue;   // offset of the clue's bytes, which follow the word's
        std::uint32_t end;    // offset just past the clue's bytes
    };
    wxString Text(size_t row, int column) const;
    int WidestText(int column) const;
    // The width the column needs for its heading and its widest text.
    int NeededWidth(int column) const;

    std::string bytes;
    std::vector<Row> rows;
    bool withClues;

    wxDECLARE_CLASS(WordDatabaseView);
};
