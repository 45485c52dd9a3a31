/*
 * Builds the multiple-choice dialog from the shared text-question parts and, on OK, turns its
 * boxes into a MultipleChoiceQuestion. An editing caller first fills it through SetStoredMainText,
 * SetChoices, SetAnswer, SetEDisabled and SetDescription, and those setters record what the
 * question came with. The E checkbox enables or disables E's radio button, label and text box
 * together through ApplyDisableE. OK checks the page fit and the edits only when something differs
 * from the values as set. It then files a copy in the database and keeps the question for
 * TakeQuestion before ending the modal loop with wxID_OK.
 */
#include "quiz/MultipleChoiceDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/QuestionDatabase.h"
#include "quiz/TextQuestionDialogParts.h"
#include "quiz/TypedQuestionText.h"
#include "widgets/DialogKeys.h"
#include "widgets/StoredChoice.h"
#include "widgets/StoredText.h"
#include "widgets/TextBox.h"
#include "widgets/WindowPlacement.h"

wxIMPLEMENT_DYNAMIC_CLASS(MultipleChoiceDialog, wxDialog);

wxBEGIN_EVENT_TABLE(MultipleChoiceDialog, wxDialog)
    EVT_BUTTON(MultipleChoiceDialog::ID_OK, MultipleChoiceDialog::OnOk)
    EVT_BUTTON(MultipleChoiceDialog::ID_CANCEL, MultipleChoiceDialog::OnCancel)
    EVT_CHECKBOX(MultipleChoiceDialog::ID_DISABLE_E, MultipleChoiceDialog::OnDisableE)
wxEND_EVENT_TABLE()

namespace
{
// Index of choice E in the five-element button and box arrays; kD is the index an answer E moves
// to when the user disables E.
constexpr int kE = 4;
constexpr int kD = 3;

using TextQuestionDialogParts::Item;
using TextQuestionDialogParts::Panel;
}

MultipleChoiceDialog::MultipleChoiceDialog() = default;

MultipleChoiceDialog::~MultipleChoiceDialog() = default;

MultipleChoiceDialog::MultipleChoiceDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Multiple Choice Question", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    descriptionBox = TextQuestionDialogParts::AddIdentification(this, top);
    questionBox = TextQuestionDialogParts::AddQuestion(this, top);

    wxPanel* middle = Panel(this);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);

    wxPanel* left = Panel(middle);
    auto* settings = new wxStaticBoxSizer(wxVERTICAL, left, "Settings");
    wxPanel* answerPanel = Panel(settings->GetStaticBox());
    auto* setAnswer = new wxStaticBoxSizer(wxVERTICAL, answerPanel, "Set Answer");
    const char* const buttonLabels[] = {" A", " B", " C", " D", " E"};
    for (int k = 0; k < 5; ++k)
    {
        answerButtons[k] = new wxRadioButton(setAnswer->GetStaticBox(), wxID_ANY, buttonLabels[k],
                                             wxDefaultPosition, wxDefaultSize, k == 0 ? wxRB_GROUP : 0);
        setAnswer->Add(answerButtons[k], Item());
    }
    // A fresh dialog starts with A selected, so GetAnswer gives 0 until SetAnswer or a click
    // changes it.
    answerButtons[0]->SetValue(true);
    // Each button is paired with its index 0 to 4, and GetAnswer and SetAnswer go through this
    // mapping rather than through the buttons.
    answer = std::make_unique<StoredChoice>(std::vector<std::pair<wxRadioButton*, int>>{
        {answerButtons[0], 0}, {answerButtons[1], 1}, {answerButtons[2], 2}, {answerButtons[3], 3},
        {answerButtons[kE], kE}});
    answerPanel->SetSizer(setAnswer);
    settings->Add(answerPanel, Item());
    disableE = new wxCheckBox(settings->GetStaticBox(), ID_DISABLE_E, "Disable answer choice 'E'");
    settings->Add(disableE, Item());
    left->SetSizer(settings);
    columns->Add(left, Item(1));

    wxPanel* right = Panel(middle);
    auto* choicesBox = new wxStaticBoxSizer(wxVERTICAL, right, "Answer Choices");
    const char* const rowLabels[] = {"A)", "B)", "C)", "D)", "E)"};
    for (int k = 0; k < 5; ++k)
    {
        wxPanel* rowPanel = Panel(choicesBox->GetStaticBox());
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        auto* label = new wxStaticText(rowPanel, wxID_ANY, rowLabels[k]);
        row->Add(label, wxSizerFlags(0).Border(wxTOP, 5));
        choiceBoxes[k] = new wxTextCtrl(rowPanel, wxID_ANY, "");
        choiceBoxes[k]->SetMaxLength(TypedQuestionText::kMaxTextLength);
        row->Add(choiceBoxes[k], Item(1));
        rowPanel->SetSizer(row);
        choicesBox->Add(rowPanel, Item(k == kE ? 0 : 1));
        // Kept so that ApplyDisableE can grey the "E)" label together with E's button and box.
        if (k == kE)
            eLabel = label;
    }
    right->SetSizer(choicesBox);
    columns->Add(right, Item(3));
    middle->SetSizer(columns);
    top->Add(middle, Item());

    TextQuestionDialogParts::AddButtons(this, top, ID_OK, ID_CANCEL);

    SetSizer(top);
    WindowPlacement::FitAndCentre(*this);
}

wxString MultipleChoiceDialog::GetMainText()
{
    return questionBox->GetText();
}

wxString MultipleChoiceDialog::GetMainTextUnformatted() const
{
    return questionBox->GetTextUnformatted();
}

void MultipleChoiceDialog::SetMainText(wxString const& coded)
{
    questionBox->SetText(coded);
}

void MultipleChoiceDialog::SetStoredMainText(wxString const& coded)
{
    questionBox->SetStoredText(coded);
}

std::vector<wxString>* MultipleChoiceDialog::GetChoices()
{
    // Refilled from the boxes on every call: the returned pointer stays valid, but an earlier
    // caller's contents are replaced. There are always five entries, E's included while it is
    // disabled.
    choices.clear();
    for (wxTextCtrl* box : choiceBoxes)
        choices.push_back(StoredText::Get(*box));
    return &choices;
}

void MultipleChoiceDialog::SetChoices(std::vector<wxString>& texts)
{
    // At most five boxes are filled. Texts beyond the fifth are ignored, and a shorter vector
    // leaves the remaining boxes as they were.
    for (size_t k = 0; k < 5 && k < texts.size(); ++k)
        TextQuestionDialogParts::PutText(choiceBoxes[k], texts[k]);
}

int MultipleChoiceDialog::GetAnswer() const
{
    return answer->Get();
}

void MultipleChoiceDialog::SetAnswer(int given)
{
    answer->Set(given);
}

bool MultipleChoiceDialog::IsEDisabled() const
{
    return disableE->GetValue();
}

void MultipleChoiceDialog::SetEDisabled(bool disabled)
{
    disableE->SetValue(disabled);
    // Recorded so that OnOk counts a toggle of the box as a change. Passing false only updates the
    // controls' enabled state, so a loaded answer E stays in place.
    eDisabledAsSet = disabled;
    ApplyDisableE(false);
}

wxString MultipleChoiceDialog::GetDescription() const
{
    return StoredText::Get(*descriptionBox);
}

void MultipleChoiceDialog::SetDescription(wxString const& text)
{
    TextQuestionDialogParts::PutText(descriptionBox, text);
}

void MultipleChoiceDialog::ApplyDisableE(bool moveAnswer)
{
    const bool disabled = disableE->GetValue();
    // A disabled E can never be the answer the user chooses.
    if (moveAnswer && disabled && answerButtons[kE]->GetValue())
        answer->Pick(kD);
    answerButtons[kE]->Enable(!disabled);
    eLabel->Enable(!disabled);
    choiceBoxes[kE]->Enable(!disabled);
}

void MultipleChoiceDialog::OnDisableE(wxCommandEvent&)
{
    ApplyDisableE(true);
}

std::unique_ptr<MultipleChoiceQuestion> MultipleChoiceDialog::TakeQuestion()
{
    return std::move(made);
}

void MultipleChoiceDialog::OnOk(wxCommandEvent&)
{
    // Runs before GetMainText below, so the question is built from the fixed-up text.
    questionBox->StyleFix();
    // The question is built before the checks because FitsPage measures this very object.
    auto question = std::make_unique<MultipleChoiceQuestion>(
        TextQuestionFields().Text(GetMainText()).Description(GetDescription()),
        MultipleChoiceAnswers().Choices(*GetChoices()).Correct(GetAnswer()).DisableE(IsEDisabled()));
    // A question confirmed as it was given stays as it was, even one made elsewhere too long.
    using TextQuestionDialogParts::AnyChanged;
    const bool changed = IsEDisabled() != eDisabledAsSet ||
                         AnyChanged(*questionBox, {descriptionBox, choiceBoxes[0], choiceBoxes[1], choiceBoxes[2],
                                                   choiceBoxes[3], choiceBoxes[4]});
    // If either check fails, the handler returns without ending the dialog, so the user stays in
    // it to correct the question.
    if (changed && (!TextQuestionDialogParts::FitsPage(this, *question, "the question or its choices") ||
                    !TextQuestionDialogParts::KeepEdit(
                        this, *questionBox, "question",
                        {{choiceBoxes[0], "choice A"}, {choiceBoxes[1], "choice B"}, {choiceBoxes[2], "choice C"},
                         {choiceBoxes[3], "choice D"}, {choiceBoxes[4], "choice E"}, {descriptionBox, "description"}})))
        return;
    // Only this copy receives the description fallback from DescriptionFor; the question kept in
    // made keeps the description as typed.
    MultipleChoiceQuestion filed(*question);
    filed.SetDescription(QuestionDatabase::DescriptionFor(GetDescription(), GetMainTextUnformatted()));
    TextQuestionDialogParts::FileInDatabase(this, filed);
    // Set only after filing, so an OK that fails a check leaves made null.
    made = std::move(question);
    DialogKeys::End(*this, wxID_OK);
}

void MultipleChoiceDialog::OnCancel(wxCommandEvent&)
{
    // Cancel never sets made, so TakeQuestion returns null after it.
    DialogKeys::End(*this, wxID_CANCEL);
}
