/*
 * A modal dialog that edits a true/false question through a description field, a formatted
 * question box and a True/False radio pair. Callers fill it through the setters before showing it.
 * On OK, it builds a TrueFalseQuestion and checks page fit and lost text only when something was
 * changed. It then files a copy in the question database, keeps the question for TakeQuestion and
 * ends with wxID_OK. Cancel ends with wxID_CANCEL and leaves nothing made.
 */
#include "quiz/TrueFalseDialog.h"

#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "quiz/QuestionDatabase.h"
#include "quiz/TextQuestionDialogParts.h"
#include "quiz/TrueFalseQuestion.h"
#include "widgets/DialogBorder.h"
#include "widgets/DialogKeys.h"
#include "widgets/StoredText.h"
#include "widgets/TextBox.h"
#include "widgets/WindowPlacement.h"

wxIMPLEMENT_DYNAMIC_CLASS(TrueFalseDialog, wxDialog);

// These are the button ids AddButtons gives by default, so both buttons reach these handlers.
wxBEGIN_EVENT_TABLE(TrueFalseDialog, wxDialog)
    EVT_BUTTON(TEXT_QUESTION_OK, TrueFalseDialog::OnOk)
    EVT_BUTTON(TEXT_QUESTION_CANCEL, TrueFalseDialog::OnCancel)
wxEND_EVENT_TABLE()

TrueFalseDialog::TrueFalseDialog() = default;

TrueFalseDialog::~TrueFalseDialog() = default;

TrueFalseDialog::TrueFalseDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "New True/False Question", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    descriptionBox = TextQuestionDialogParts::AddIdentification(this, top);
    questionBox = TextQuestionDialogParts::AddQuestion(this, top);

    auto* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, panel, "Set Answer");
    trueButton = new wxRadioButton(box->GetStaticBox(), wxID_ANY, "True", wxDefaultPosition, wxDefaultSize,
                                   wxRB_GROUP);
    falseButton = new wxRadioButton(box->GetStaticBox(), wxID_ANY, "False");
    box->Add(trueButton, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    box->Add(falseButton, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    // True starts checked, so GetAnswer has an answer even if the user touches neither button.
    trueButton->SetValue(true);
    panel->SetSizer(box);
    top->Add(panel, wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder));

    TextQuestionDialogParts::AddButtons(this, top);
    SetSizer(top);
    // This runs after every part has been added, so the dialog is fitted to all of them.
    WindowPlacement::FitAndCentre(*this);
}

wxString TrueFalseDialog::GetMainText()
{
    // This is the coded text that the question stores; the plain text from GetMainTextUnformatted
    // serves only to make the database description.
    return questionBox->GetText();
}

wxString TrueFalseDialog::GetMainTextUnformatted() const
{
    return questionBox->GetTextUnformatted();
}

void TrueFalseDialog::SetMainText(wxString const& coded)
{
    questionBox->SetText(coded);
}

void TrueFalseDialog::SetStoredMainText(wxString const& coded)
{
    questionBox->SetStoredText(coded);
}

bool TrueFalseDialog::GetAnswer() const
{
    // Because one button of the group is always checked, reading trueButton alone decides the
    // answer.
    return trueButton->GetValue();
}

void TrueFalseDialog::SetAnswer(bool isTrue)
{
    // On GTK one button of the group is always checked: checking one unchecks the other.
    (isTrue ? trueButton : falseButton)->SetValue(true);
}

wxString TrueFalseDialog::GetDescription() const
{
    return StoredText::Get(*descriptionBox);
}

void TrueFalseDialog::SetDescription(wxString const& text)
{
    TextQuestionDialogParts::PutText(descriptionBox, text);
}

std::unique_ptr<TrueFalseQuestion> TrueFalseDialog::TakeQuestion()
{
    // The question is moved out, so a second call, or a call after Cancel, returns null.
    return std::move(made);
}

void TrueFalseDialog::OnOk(wxCommandEvent&)
{
    // StyleFix runs before the text is read, so the question is built from its result.
    questionBox->StyleFix();
    auto question = std::make_unique<TrueFalseQuestion>(
        TextQuestionFields().Text(GetMainText()).Description(GetDescription()), GetAnswer());
    // A question confirmed as it was given stays as it was, even one made elsewhere too long.
    if (TextQuestionDialogParts::AnyChanged(*questionBox, {descriptionBox}) &&
        (!TextQuestionDialogParts::FitsPage(this, *question, "the question") ||
         !TextQuestionDialogParts::KeepEdit(this, *questionBox, "question", {{descriptionBox, "description"}})))
        return;
    // Only the filed copy gets the description made from the typed description and the plain text;
    // the question handed back keeps the description exactly as typed.
    TrueFalseQuestion filed(*question);
    filed.SetDescription(QuestionDatabase::DescriptionFor(GetDescription(), GetMainTextUnformatted()));
    // Filing can fail or be cancelled and the dialog still ends with OK.
    TextQuestionDialogParts::FileInDatabase(this, filed);
    made = std::move(question);
    // made is set before the dialog ends, so TakeQuestion after ShowModal finds it.
    DialogKeys::End(*this, wxID_OK);
}

void TrueFalseDialog::OnCancel(wxCommandEvent&)
{
    // made stays empty, so TakeQuestion returns null.
    DialogKeys::End(*this, wxID_CANCEL);
}
