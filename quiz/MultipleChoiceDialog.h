#pragma once

#include <vector>
#include <wx/dialog.h>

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

    MultipleChoiceDialog() = default;
    explicit MultipleChoiceDialog(wxWindow* parent);

    wxString GetMainText();
    wxString GetMainTextUnformatted() const;
    void SetMainText(wxString const& coded);
    // The text of a question being edited, handed back as stored while it is left unchanged.
    void SetStoredMainText(wxString const& coded);
    // The texts of boxes A to E (E's also while E is disabled), refilled on every call; the
    // vector lives as long as the dialog.
    std::vector<wxString>* GetChoices();
    void SetChoices(std::vector<wxString>& choices);
    // 0 to 3 for A to D, 4 otherwise.
    int GetAnswer() const;
    // Selects the button of 0 to 4; any other value changes nothing.
    void SetAnswer(int answer);
    // True while "Disable answer choice 'E'" is ticked, as the question's constructor takes it.
    bool IsEDisabled() const;
    // Ticks or clears the box and applies it as a click would.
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
    void ApplyDisableE();

    wxRadioButton* answerButtons[5] = {};
    wxTextCtrl* descriptionBox = nullptr;
    wxTextCtrl* choiceBoxes[5] = {};
    TextBox* questionBox = nullptr;
    wxCheckBox* disableE = nullptr;
    wxStaticText* eLabel = nullptr;
    std::vector<wxString> choices;
    // The E setting the question came with.
    bool eDisabledAsSet = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(MultipleChoiceDialog);
    wxDECLARE_EVENT_TABLE();
};
