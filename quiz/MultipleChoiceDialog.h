#pragma once

#include <memory>
#include <vector>
#include <wx/dialog.h>

class MultipleChoiceQuestion;
class StoredChoice;
class TextBox;
class wxCheckBox;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

// Where the user writes a multiple-choice question: its description, the question text with bold
// runs, the five choices, the correct one and whether choice E is used. It serves new questions
// and edits alike; every OK files the question in the question database.
class MultipleChoiceDialog : public wxDialog
{
public:
    enum
    {
        ID_OK = 898,
        ID_CANCEL = 899,
        ID_DISABLE_E = 900
    };

    MultipleChoiceDialog();
    explicit MultipleChoiceDialog(wxWindow* parent);
    ~MultipleChoiceDialog() override;

    // The question OK built from the boxes, its description as typed (only the database's copy
    // falls back to the question text); null before OK and once taken. New questions and edits
    // alike take it, so the question is built in one place.
    std::unique_ptr<MultipleChoiceQuestion> TakeQuestion();

    wxString GetMainText();
    wxString GetMainTextUnformatted() const;
    void SetMainText(wxString const& coded);
    // The text of a question being edited, handed back as stored while it is left unchanged.
    void SetStoredMainText(wxString const& coded);
    // The texts of boxes A to E (E's also while E is disabled), refilled on every call; the
    // vector lives as long as the dialog.
    std::vector<wxString>* GetChoices();
    void SetChoices(std::vector<wxString>& choices);
    // The answer set, until the user chooses one: 0 to 4 for A to E.
    int GetAnswer() const;
    // Selects the button of 0 to 4. Any other value (a question written by another program)
    // selects none of the program's, and is kept as the answer until the user chooses one.
    void SetAnswer(int answer);
    // True while "Disable answer choice 'E'" is ticked, as the question's constructor takes it.
    bool IsEDisabled() const;
    // Ticks or clears the box and enables E's controls accordingly. The answer set stays, E too
    // (a question written by another program); a click on the box moves an answer E to D.
    void SetEDisabled(bool disabled);
    wxString GetDescription() const;
    void SetDescription(wxString const& text);

    void OnDisableE(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    wxRadioButton* GetAnswerButton(int k) const { return answerButtons[k]; }
    wxTextCtrl* GetChoiceBox(int k) const { return choiceBoxes[k]; }
    wxStaticText* GetELabel() const { return eLabel; }
    wxCheckBox* GetDisableEBox() const { return disableE; }
    TextBox* GetQuestionBox() const { return questionBox; }
    wxTextCtrl* GetDescriptionBox() const { return descriptionBox; }

private:
    // moveAnswer: the user ticked the box, and an answer E goes to D.
    void ApplyDisableE(bool moveAnswer);

    wxRadioButton* answerButtons[5] = {};
    wxTextCtrl* descriptionBox = nullptr;
    wxTextCtrl* choiceBoxes[5] = {};
    TextBox* questionBox = nullptr;
    wxCheckBox* disableE = nullptr;
    wxStaticText* eLabel = nullptr;
    std::vector<wxString> choices;
    std::unique_ptr<StoredChoice> answer;
    // The E setting the question came with.
    bool eDisabledAsSet = false;
    std::unique_ptr<MultipleChoiceQuestion> made;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(MultipleChoiceDialog);
    wxDECLARE_EVENT_TABLE();
};
