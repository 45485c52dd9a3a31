#include "puzzles/WordRowsView.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <wx/intl.h>

#include "model/WidestText.h"
#include "platform/ScrollBars.h"

wxIMPLEMENT_CLASS(WordRowsView, wxListView);

WordRowsView::WordRowsView(wxWindow* parent, int id, const wxSize& size, const wxString& secondHeading, int wordWidth,
                           int secondWidth)
    : wxListView(parent, id, wxDefaultPosition, size, wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_VRULES | wxLC_VIRTUAL)
{
    AppendColumn(_("Word"), wxLIST_FORMAT_LEFT, wordWidth);
    if (!secondHeading.empty())
        AppendColumn(secondHeading, wxLIST_FORMAT_LEFT, secondWidth);
    // A long clue runs past the list's edge: the bar that leads to it must show.
    ScrollBars::KeepShown(*this);
    Bind(wxEVT_LIST_DELETE_ITEM, &WordRowsView::OnDeleteItem, this);
    Bind(wxEVT_LIST_DELETE_ALL_ITEMS, &WordRowsView::OnDeleteAllItems, this);
}

WordRowsView::~WordRowsView()
{
    // The control empties itself once this part of it is gone; the rows are gone by then.
    Unbind(wxEVT_LIST_DELETE_ITEM, &WordRowsView::OnDeleteItem, this);
    Unbind(wxEVT_LIST_DELETE_ALL_ITEMS, &WordRowsView::OnDeleteAllItems, this);
}

void WordRowsView::AddRow(const wxString& word, const wxString& clue)
{
    rows.Add(word, clue);
    SetItemCount(static_cast<long>(rows.Size()));
}

void WordRowsView::RemoveAllRows()
{
    rows.Clear();
    SetItemCount(0);
}

void WordRowsView::ReplaceRows(WordRows& replacement)
{
    // The control's own state (the selection, the rows in sight) goes with the rows it had.
    DeleteAllItems();
    rows.Swap(replacement);
    SetItemCount(static_cast<long>(rows.Size()));
}

void WordRowsView::OnDeleteItem(wxListEvent& event)
{
    // Told after the control has read the row for the last time, before it counts one row
    // fewer. The row's bytes stay in the buffer until the list is emptied.
    const long row = event.GetIndex();
    if (row >= 0 && static_cast<size_t>(row) < rows.Size())
        rows.Erase(static_cast<size_t>(row));
    event.Skip();
}

void WordRowsView::OnDeleteAllItems(wxListEvent& event)
{
    // The control has no rows of its own to drop: only the count, which it sets itself.
    rows.Clear();
    event.Skip();
}

wxString WordRowsView::Text(size_t row, int column) const
{
    if (row >= rows.Size())
        return wxString();
    return column == 0 ? rows.Word(row) : rows.Second(row);
}

wxString WordRowsView::GetWord(size_t row) const
{
    return Text(row, 0);
}

wxString WordRowsView::GetClue(size_t row) const
{
    return Text(row, 1);
}

bool WordRowsView::FindClue(const wxString& word, wxString& clue) const
{
    const wxScopedCharBuffer wanted = word.utf8_str();
    const std::string_view text(wanted.data(), wanted.length());
    for (size_t i = 0; i < rows.Size(); ++i)
    {
        if (rows.WordBytes(i) == text)
        {
            clue = GetClue(i);
            return true;
        }
    }
    return false;
}

std::vector<wxString> WordRowsView::RowsAmong(const std::set<wxString>& lowerCaseWords) const
{
    std::vector<wxString> found;
    for (size_t i = 0; i < rows.Size(); ++i)
    {
        const wxString word = GetWord(i);
        if (lowerCaseWords.count(word.Lower()))
            found.push_back(word);
    }
    return found;
}

wxString WordRowsView::OnGetItemText(long item, long column) const
{
    return item < 0 ? wxString() : Text(static_cast<size_t>(item), static_cast<int>(column));
}

int WordRowsView::WidestText(int column) const
{
    // Measuring every row whole would take longer than reading the database.
    ::WidestText widest([this](const wxString& text) { return GetTextExtent(text).x; });
    for (size_t i = 0; i < rows.Size(); ++i)
        widest.AddUtf8(i, column == 0 ? rows.WordBytes(i) : rows.SecondBytes(i));
    return widest.Widest([this, column](size_t row) { return Text(row, column); });
}

int WordRowsView::NeededWidth(int column) const
{
    wxListItem heading;
    heading.SetMask(wxLIST_MASK_TEXT);
    GetColumn(column, heading);
    return std::max(GetTextExtent(heading.GetText()).x, WidestText(column)) + kTextMargin;
}

void WordRowsView::SizeColumnsToText()
{
    for (int column = 0; column < GetColumnCount(); ++column)
        SetColumnWidth(column, NeededWidth(column));
}

void WordRowsView::WidenColumnsToText()
{
    for (int column = 0; column < GetColumnCount(); ++column)
        SetColumnWidth(column, std::max(GetColumnWidth(column), NeededWidth(column)));
}

void WordRowsView::WidenColumnsFor(size_t row)
{
    for (int column = 0; column < GetColumnCount(); ++column)
    {
        const int needed = GetTextExtent(Text(row, column)).x + kTextMargin;
        if (GetColumnWidth(column) < needed)
            SetColumnWidth(column, needed);
    }
}
