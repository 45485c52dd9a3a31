#pragma once

#include <vector>
#include <wx/listctrl.h>

class Question;

// A report list of questions, one row each with the description and the type text, drawn from
// the dialog's own list of questions rather than copied into the control: a bank of a hundred
// thousand questions is shown at once and a row leaves it without moving the others one by one.
// An optional first row stands for an empty bank.
class QuestionListView : public wxListView
{
public:
    QuestionListView(wxWindow* parent, int id, const wxSize& size, long style,
                     const std::vector<Question*>& questions);

    // Shows (or stops showing) the row of the given text before the questions.
    void SetPlaceholder(const wxString& text);
    bool HasPlaceholder() const { return !placeholder.empty(); }
    // The list row of question i, and the question index of a row (-1 for the placeholder).
    long RowOf(long index) const { return HasPlaceholder() ? index + 1 : index; }
    long IndexOf(long row) const;
    // Takes up a change in the number of questions: call after adding or removing.
    void Recount();

protected:
    wxString OnGetItemText(long item, long column) const override;

private:
    const std::vector<Question*>& questions;
    wxString placeholder;
};
