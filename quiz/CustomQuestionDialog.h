#pragma once

#include <wx/dialog.h>

class TextBox;
class wxTextCtrl;

// Creates and edits open-ended questions: a description, the question text with bold runs and
// the answer. Its OK files the question in the question database before it ends the dialog.
class CustomQuestionDialog : public wxDialog
{
public:
    CustomQuestionDialog() = default;
    explicit CustomQuestionDialog(wxWindow* parent);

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

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(CustomQuestionDialog);
    wxDECLARE_EVENT_TABLE();
};
