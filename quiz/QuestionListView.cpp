/*
 * A virtual report list whose rows are not stored in the control: it calls back for the text of
 * each row it draws, and an optional placeholder row can sit ahead of the questions. When the
 * placeholder is set, row numbers and question indexes differ by one; IndexOf and the header's
 * RowOf convert between them. SetQuestionCount must run whenever the count or the placeholder
 * changes, so that the control's item count stays right. SizeColumnsToTexts widens both columns to
 * fit their texts, TakeColumnWidths copies another list's widths, and both then ask for a matching
 * minimum width.
 */
#include "quiz/QuestionListView.h"

#include <algorithm>

#include <wx/settings.h>

#include "model/WidestText.h"
#include "platform/ScrollBars.h"

namespace
{
// Both column loops use this count, and it matches the two columns the constructor inserts.
constexpr int kColumns = 2;
// The list keeps this much of a column's width around a row's text, and around a heading's; a
// longer text is cut short with "...". A little more is kept to spare.
constexpr int kRowMargins = 8;
constexpr int kHeadingMargins = 10;
constexpr int kSpareRoom = 4;
}

QuestionListView::QuestionListView(wxWindow* parent, int id, const wxSize& size, long style, RowText text,
                                   RowBytes bytes)
    : wxListView(parent, id, wxDefaultPosition, size, wxLC_REPORT | wxLC_VIRTUAL | wxLC_HRULES | style),
      rowText(std::move(text)), rowBytes(std::move(bytes))
{
    // A long description runs past the list's edge: the bar that leads to it must show.
    ScrollBars::KeepShown(*this);
    InsertColumn(0, "Question Description");
    // These starting widths are a floor, because SizeColumnsToTexts only ever widens a column.
    SetColumnWidth(0, 150);
    InsertColumn(1, "Question Type");
    SetColumnWidth(1, 95);
}

void QuestionListView::SetPlaceholder(const wxString& text)
{
    placeholder = text;
    // Recounting with the current count adds the placeholder row or removes it at once; an empty
    // text removes it.
    SetQuestionCount(questions);
}

long QuestionListView::IndexOf(long row) const
{
    const long index = HasPlaceholder() ? row - 1 : row;
    // With a placeholder and 3 questions there are rows 0 to 3: row 0 gives -1, row 3 gives index
    // 2, and row 4 gives -1.
    return index >= 0 && index < static_cast<long>(questions) ? index : -1;
}

void QuestionListView::SetQuestionCount(size_t count)
{
    questions = count;
    // The count is one more than the questions while a placeholder is shown.
    SetItemCount(static_cast<long>(questions) + (HasPlaceholder() ? 1 : 0));
    Refresh();
}

wxString QuestionListView::OnGetItemText(long item, long column) const
{
    const long index = IndexOf(item);
    if (index >= 0)
        return rowText(static_cast<size_t>(index), column);
    // A row with no question gets text only in the placeholder's first column; every other cell of
    // it is empty.
    return column == 0 && HasPlaceholder() && item == 0 ? placeholder : wxString();
}

void QuestionListView::SizeColumnsToTexts(int maxWidth)
{
    for (long column = 0; column < kColumns; ++column)
    {
        wxListItem heading;
        heading.SetMask(wxLIST_MASK_TEXT);
        GetColumn(column, heading);
        // A bank may hold a hundred thousand questions: their texts are not all measured whole.
        WidestText widest([this](const wxString& text) { return GetTextExtent(text).x; });
        for (long row = 0; row < GetItemCount(); ++row)
        {
            const long index = IndexOf(row);
            // Question rows are measured from their UTF-8 bytes when a byte callback was given;
            // the placeholder row, and every row of a list without one, goes through the row text.
            if (index >= 0 && rowBytes)
                widest.AddUtf8(static_cast<size_t>(row), rowBytes(static_cast<size_t>(index), column));
            else
                widest.Add(static_cast<size_t>(row), OnGetItemText(row, column));
        }
        // The callback is given the list row number passed to Add or AddUtf8, not the question
        // index.
        const int rows = widest.Widest([this, column](size_t row) { return OnGetItemText(static_cast<long>(row), column); });
        // For example, a heading 80 pixels wide needs 90 and a widest row of 120 needs 128, so 128
        // plus 4 spare gives 132, which is set only if it is wider than the column is now.
        const int needed = std::max(GetTextExtent(heading.GetText()).x + kHeadingMargins,
                                    rows + kRowMargins);
        SetColumnWidth(column, std::max(GetColumnWidth(column), needed + kSpareRoom));
    }
    AskForColumnsWidth(maxWidth);
}

void QuestionListView::TakeColumnWidths(const QuestionListView& other, int maxWidth)
{
    for (long column = 0; column < kColumns; ++column)
        SetColumnWidth(column, other.GetColumnWidth(column));
    AskForColumnsWidth(maxWidth);
}

void QuestionListView::AskForColumnsWidth(int maxWidth)
{
    // The frame and a vertical scroll bar take room beside the columns.
    int width = GetWindowBorderSize().x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    for (long column = 0; column < kColumns; ++column)
        width += GetColumnWidth(column);
    // The minimum width never drops below the current minimum, but maxWidth caps it. For example,
    // 2 + 15 + 150 + 95 = 262 becomes 200 when maxWidth is 200; the height is kept.
    SetMinSize(wxSize(std::min(std::max(width, GetMinSize().x), maxWidth), GetMinSize().y));
}
