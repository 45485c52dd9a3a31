#pragma once

#include <memory>

#include <wx/dialog.h>

class CustomQuestion;
class TextBox;
class wxTextCtrl;

// Creates and edits open-ended questions: a description, the question text with bold runs and
// the answer. Its OK builds the question, files a copy in the question database and ends the
// dialog; the caller takes the question it built.
class CustomQuestionDialog : public wxDialog
{
public:
    CustomQuestionDialog();
    explicit CustomQuestionDialog(wxWindow* parent);
    ~CustomQuestionDialog() override;

    // The question OK built, its description as typed (only the database's copy falls back to
    // the question text); null before OK and once taken.
    std::unique_ptr<CustomQuestion> TakeQuestion();

    wxString GetMainText();
    wxString GetMainTextUnformatted() const;
    void SetMainText(wxString const& coded);
    // The text of a question being edited, handed back as stored while it is left unchanged.
    void SetStoredMainText(wxString const& coded);
    // The answer as typed, line breaks included.
    wxString GetAnswer() const;
    // Writes the text into the (empty) answer box.
    void SetAnswer(wxString const& text);
    wxString GetDescription() const;
    void SetDescription(wxString const& text);

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    TextBox* GetQuestionBox() const { return questionBox; }
    wxTextCtrl* GetAnswerBox() const { return answerBox; }
    wxTextCtrl* GetDescriptionBox() const { return descriptionBox; }

private:
    wxTextCtrl* descriptionBox = nullptr;
    TextBox* questionBox = nullptr;
    wxTextCtrl* answerBox = nullptr;
    std::unique_ptr<CustomQuestion> made;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CustomQuestionDialog);
    wxDECLARE_EVENT_TABLE();
};
