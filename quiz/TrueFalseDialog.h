#pragma once

#include <memory>

#include <wx/dialog.h>

class TextBox;
class TrueFalseQuestion;
class wxRadioButton;
class wxTextCtrl;

// Creates and edits true/false questions: a description, the statement with bold runs and which
// choice is right. Its OK files the question in the question database before it ends the dialog.
class TrueFalseDialog : public wxDialog
{
public:
    TrueFalseDialog();
    // Empty, with "True" selected.
    explicit TrueFalseDialog(wxWindow* parent);
    ~TrueFalseDialog() override;

    // The question OK built from the boxes, its description as typed (only the database's copy
    // falls back to the question text); null before OK and once taken. New questions and edits
    // alike take it, so the question is built in one place.
    std::unique_ptr<TrueFalseQuestion> TakeQuestion();

    wxString GetMainText();
    wxString GetMainTextUnformatted() const;
    void SetMainText(wxString const& coded);
    // The text of a question being edited, handed back as stored while it is left unchanged.
    void SetStoredMainText(wxString const& coded);
    // Whether "True" is selected.
    bool GetAnswer() const;
    void SetAnswer(bool isTrue);
    wxString GetDescription() const;
    void SetDescription(wxString const& text);

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    TextBox* GetQuestionBox() const { return questionBox; }
    wxTextCtrl* GetDescriptionBox() const { return descriptionBox; }
    wxRadioButton* GetTrueButton() const { return trueButton; }
    wxRadioButton* GetFalseButton() const { return falseButton; }

private:
    wxTextCtrl* descriptionBox = nullptr;
    TextBox* questionBox = nullptr;
    wxRadioButton* trueButton = nullptr;
    wxRadioButton* falseButton = nullptr;
    std::unique_ptr<TrueFalseQuestion> made;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(TrueFalseDialog);
    wxDECLARE_EVENT_TABLE();
};
