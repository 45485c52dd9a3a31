#include "quiz/QuestionListView.h"

#include "model/Question.h"
#include "quiz/DatabaseDialog.h"

QuestionListView::QuestionListView(wxWindow* parent, int id, const wxSize& size, long style,
                                   const std::vector<Question*>& shown)
    : wxListView(parent, id, wxDefaultPosition, size, wxLC_REPORT | wxLC_VIRTUAL | wxLC_HRULES | style),
      questions(shown)
{
    InsertColumn(0, "Question Description");
    SetColumnWidth(0, 150);
    InsertColumn(1, "Question Type");
    SetColumnWidth(1, 95);
}

void QuestionListView::SetPlaceholder(const wxString& text)
{
    placeholder = text;
    Recount();
}

long QuestionListView::IndexOf(long row) const
{
    const long index = HasPlaceholder() ? row - 1 : row;
    return index >= 0 && index < static_cast<long>(questions.size()) ? index : -1;
}

void QuestionListView::Recount()
{
    SetItemCount(static_cast<long>(questions.size()) + (HasPlaceholder() ? 1 : 0));
    Refresh();
}

wxString QuestionListView::OnGetItemText(long item, long column) const
{
    const long index = IndexOf(item);
    if (index < 0)
        return column == 0 && HasPlaceholder() && item == 0 ? placeholder : wxString();
    const Question* question = questions[static_cast<size_t>(index)];
    return column == 0 ? question->GetDescription() : DatabaseDialog::TypeText(question->GetQuestionType());
}
