#include "puzzles/WordDatabaseView.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <wx/intl.h>

#include "model/TextMeasure.h"

wxIMPLEMENT_CLASS(WordDatabaseView, wxListView);

namespace
{
// Room beside the text in a column sized to it, as the list control leaves for its own.
constexpr int kTextMargin = 12;
// The widest texts by their letters' widths are measured whole, to allow for kerning.
constexpr size_t kMeasuredWhole = 8;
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
    row.word = static_cast<std::uint32_t>(bytes.size());
    const wxScopedCharBuffer wordBytes = word.utf8_str();
    bytes.append(wordBytes.data(), wordBytes.length());
    row.clue = static_cast<std::uint32_t>(bytes.size());
    const wxScopedCharBuffer clueBytes = clue.utf8_str();
    bytes.append(clueBytes.data(), clueBytes.length());
    row.end = static_cast<std::uint32_t>(bytes.size());
    rows.push_back(row);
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
    if (row >= rows.size())
        return wxString();
    const Row& r = rows[row];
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
        if (lowerCaseWords.count(word.Lower()))
            found.push_back(word);
    }
    return found;
}

wxString WordDatabaseView::OnGetItemText(long item, long column) const
{
    return item < 0 ? wxString() : Text(static_cast<size_t>(item), static_cast<int>(column));
}

int WordDatabaseView::WidestText(int column) const
{
    // Measuring every row whole would take longer than reading the database: the rows are ranked
    // by the widths of their letters, each measured once, and only the widest few measured whole.
    const wxFont font = GetFont();
    // Widths of the first 256 characters in an array, of the rest in a map; -1 until measured.
    std::vector<int> latinWidths(256, -1);
    std::unordered_map<wxUniChar::value_type, int> otherWidths;
    auto widthOf = [&](wxUniChar c) {
        const wxUniChar::value_type value = c.GetValue();
        int& width = value < latinWidths.size() ? latinWidths[value] : otherWidths.emplace(value, -1).first->second;
        if (width < 0)
            width = TextMeasure::Width(wxString(c), font);
        return width;
    };
    std::vector<std::pair<int, size_t>> ranked;
    ranked.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const Row& r = rows[i];
        const size_t start = column == 0 ? r.word : r.clue;
        const size_t stop = column == 0 ? r.clue : r.end;
        int width = 0;
        // Plain letters straight from their bytes; anything else through the text it makes.
        bool plain = true;
        for (size_t k = start; k < stop && plain; ++k)
            plain = static_cast<unsigned char>(bytes[k]) < 0x80;
        if (plain)
            for (size_t k = start; k < stop; ++k)
                width += widthOf(wxUniChar(bytes[k]));
        else
            for (wxUniChar c : Text(i, column))
                width += widthOf(c);
        ranked.emplace_back(width, i);
    }
    const size_t whole = std::min(kMeasuredWhole, ranked.size());
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<long>(whole), ranked.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    int widest = 0;
    for (size_t k = 0; k < whole; ++k)
        widest = std::max(widest, TextMeasure::Width(Text(ranked[k].second, column), font));
    return widest;
}

void WordDatabaseView::SizeColumnsToText()
{
    const int heading = TextMeasure::Width(_("Word"), GetFont());
    SetColumnWidth(0, std::max(heading, WidestText(0)) + kTextMargin);
    if (withClues)
        SetColumnWidth(1, WidestText(1) + kTextMargin);
}
