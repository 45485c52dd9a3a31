#pragma once

#include <functional>
#include <string_view>
#include <wx/listctrl.h>

// A report list of questions, one row each with the description and the type text. The rows
// are not copied into the control: it asks for the text of the rows it shows, so a bank of a
// hundred thousand questions is listed at once and a row leaves it without moving the others one
// by one. An optional first row stands for an empty bank.
class QuestionListView : public wxListView
{
public:
    // The text of a column (0 description, 1 type) of question i.
    typedef std::function<wxString(size_t i, long column)> RowText;
    // The same text in UTF-8, where the list measures every row: a hundred thousand rows are
    // measured from their bytes, without their texts being made.
    typedef std::function<std::string_view(size_t i, long column)> RowBytes;

    QuestionListView(wxWindow* parent, int id, const wxSize& size, long style, RowText text,
                     RowBytes bytes = nullptr);

    // Shows the row of the given text before the questions.
    void SetPlaceholder(const wxString& text);
    bool HasPlaceholder() const { return !placeholder.empty(); }
    // The list row of question i, and the question of a row (-1 for the placeholder or none).
    long RowOf(long index) const { return HasPlaceholder() ? index + 1 : index; }
    long IndexOf(long row) const;
    // Takes up the number of questions after some were added or removed.
    void SetQuestionCount(size_t count);

    // Widens each column to its heading and its widest row (never narrower than it was made),
    // and asks for the room the columns take, up to maxWidth: a text shortened with "..."
    // cannot be read anywhere else.
    void SizeColumnsToTexts(int maxWidth);
    // The same column widths as another list's: the rows of one list move to the other.
    void TakeColumnWidths(const QuestionListView& other, int maxWidth);

protected:
    wxString OnGetItemText(long item, long column) const override;

private:
    // Asks for the width the columns take, the frame and a scroll bar included, up to maxWidth.
    void AskForColumnsWidth(int maxWidth);

    RowText rowText;
    RowBytes rowBytes;
    size_t questions = 0;
    wxString placeholder;
};
