#include "quiz/QuestionListView.h"

QuestionListView::QuestionListView(wxWindow* parent, int id, const wxSize& size, long style, RowText text)
    : wxListView(parent, id, wxDefaultPosition, size, wxLC_REPORT | wxLC_VIRTUAL | wxLC_HRULES | style),
      rowText(std::move(text))
{
    InsertColumn(0, "Question Description");
    SetColumnWidth(0, 150);
    InsertColumn(1, "Question Type");
    SetColumnWidth(1, 95);
}

void QuestionListView::SetPlaceholder(const wxString& text)
{
    placeholder = text;
    SetQuestionCount(questions);
}

long QuestionListView::IndexOf(long row) const
{
    const long index = HasPlaceholder() ? row - 1 : row;
    return index >= 0 && index < static_cast<long>(questions) ? index : -1;
}

void QuestionListView::SetQuestionCount(size_t count)
{
    questions = count;
    SetItemCount(static_cast<long>(questions) + (HasPlaceholder() ? 1 : 0));
    Refresh();
}

wxString QuestionListView::OnGetItemText(long item, long column) const
{
    const long index = IndexOf(item);
    if (index >= 0)
        return rowText(static_cast<size_t>(index), column);
    return column == 0 && HasPlaceholder() && item == 0 ? placeholder : wxString();
}
