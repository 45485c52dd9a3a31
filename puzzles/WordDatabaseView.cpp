/*
 * Serves a virtual report list from its own store. AddRow appends each row's word and clue as
 * UTF-8 bytes to one buffer and records three offsets, and OnGetItemText decodes only the rows the
 * control asks for. FindClue and RowsAmong scan every row in order. Column sizing estimates plain
 * ASCII text from per-character widths and decodes the other rows for measuring.
 */
#include "puzzles/WordDatabaseView.h"

#include <algorithm>
#include <cstring>
#include <wx/intl.h>

#include "model/WidestText.h"

wxIMPLEMENT_CLASS(WordDatabaseView, wxListView);

namespace
{
// Room beside the text in a column sized to it, as the list control leaves for its own.
constexpr int kTextMargin = 12;
}

WordDatabaseView::WordDatabaseView(wxWindow* parent, int id, const wxSize& size, bool clues, int wordWidth,
                                   int clueWidth)
    : wxListView(parent, id, wxDefaultPosition, size, wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_VRULES | wxLC_VIRTUAL),
      withClues(clues)
{
    AppendColumn(_("Word"), wxLIST_FORMAT_LEFT, wordWidth);
    if (withClues)
        AppendColumn(_("Clue"), wxLIST_FORMAT_LEFT, clueWidth);
}

void WordDatabaseView::AddRow(const wxString& word, const wxString& clue)
{
    Row row;
    // The clue's offset is also where the word ends. For example, "cat" and "a pet" added to an
    // empty buffer give word 0, clue 3 and end 8.
    row.word = static_cast<std::uint32_t>(bytes.size());
    const wxScopedCharBuffer wordBytes = word.utf8_str();
    bytes.append(wordBytes.data(), wordBytes.length());
    row.clue = static_cast<std::uint32_t>(bytes.size());
    const wxScopedCharBuffer clueBytes = clue.utf8_str();
    bytes.append(clueBytes.data(), clueBytes.length());
    row.end = static_cast<std::uint32_t>(bytes.size());
    rows.push_back(row);
    // The control holds only the count, and it asks OnGetItemText for the rows it draws.
    SetItemCount(static_cast<long>(rows.size()));
}

void WordDatabaseView::RemoveAllRows()
{
    bytes.clear();
    rows.clear();
    SetItemCount(0);
}

wxString WordDatabaseView::Text(size_t row, int column) const
{
    // A row past the end gives empty text rather than reading outside the offsets.
    if (row >= rows.size())
        return wxString();
    const Row& r = rows[row];
    // Any column other than 0 gives the clue.
    return column == 0 ? wxString::FromUTF8(bytes.data() + r.word, r.clue - r.word)
                       : wxString::FromUTF8(bytes.data() + r.clue, r.end - r.clue);
}

wxString WordDatabaseView::GetWord(size_t row) const
{
    return Text(row, 0);
}

wxString WordDatabaseView::GetClue(size_t row) const
{
    return Text(row, 1);
}

bool WordDatabaseView::FindClue(const wxString& word, wxString& clue) const
{
    const wxScopedCharBuffer wanted = word.utf8_str();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const Row& r = rows[i];
        // The bytes must match exactly, so letter case counts. The length is compared first, so
        // memcmp never reads past the row's word.
        if (r.clue - r.word == wanted.length() && std::memcmp(bytes.data() + r.word, wanted.data(), wanted.length()) == 0)
        {
            clue = GetClue(i);
            return true;
        }
    }
    return false;
}

std::vector<wxString> WordDatabaseView::RowsAmong(const std::set<wxString>& lowerCaseWords) const
{
    std::vector<wxString> found;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const wxString word = GetWord(i);
        // The row's word is lower-cased before the lookup, so only lower-case entries in the set
        // can match.
        if (lowerCaseWords.count(word.Lower()))
            found.push_back(word);
    }
    return found;
}

wxString WordDatabaseView::OnGetItemText(long item, long column) const
{
    // The control passes a long, and a negative item gives empty text.
    return item < 0 ? wxString() : Text(static_cast<size_t>(item), static_cast<int>(column));
}

int WordDatabaseView::WidestText(int column) const
{
    // Measuring every row whole would take longer than reading the database.
    ::WidestText widest([this](const wxString& text) { return GetTextExtent(text).x; });
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const Row& r = rows[i];
        const size_t start = column == 0 ? r.word : r.clue;
        const size_t stop = column == 0 ? r.clue : r.end;
        // Plain letters straight from their bytes; anything else through the text it makes.
        bool plain = true;
        for (size_t k = start; k < stop && plain; ++k)
            plain = static_cast<unsigned char>(bytes[k]) < 0x80;
        if (!plain)
        {
            widest.Add(i, Text(i, column));
            continue;
        }
        int width = 0;
        // Each ASCII byte is one character, so summing character widths gives the row's width
        // without building a string.
        for (size_t k = start; k < stop; ++k)
            width += widest.CharacterWidth(wxUniChar(bytes[k]));
        widest.AddEstimate(i, width);
    }
    // Widest can ask for the decoded text of any row through Text.
    return widest.Widest([this, column](size_t row) { return Text(row, column); });
}

int WordDatabaseView::NeededWidth(int column) const
{
    // For a heading 30 wide and widest text 80, the column needs 92.
    return std::max(GetTextExtent(column == 0 ? _("Word") : _("Clue")).x, WidestText(column)) + kTextMargin;
}

void WordDatabaseView::SizeColumnsToText()
{
    for (int column = 0; column < GetColumnCount(); ++column)
        SetColumnWidth(column, NeededWidth(column));
}

void WordDatabaseView::WidenColumnsToText()
{
    // Unlike SizeColumnsToText, a column already wider than its text keeps its width.
    for (int column = 0; column < GetColumnCount(); ++column)
        SetColumnWidth(column, std::max(GetColumnWidth(column), NeededWidth(column)));
}
