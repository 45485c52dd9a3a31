/*
 * Builds and runs the shared frame of the question-kind options dialogs: directions, a samples
 * preview, a number slider, an empty properties box, OK and Cancel. The constructor hands the
 * layout to SetupBase, which fills two columns and then hooks Escape, the close box and the
 * opening focus through DialogKeys. SetDirections widens the field to fit its text, within the
 * room the screen leaves. OnNumberUpdate keeps the slider's label in step with it. The samples
 * vector owns every sample the preview draws, so ClearSamples and the destructor empty the preview
 * before deleting them.
 */
#include "widgets/QuestionDialog.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/Question.h"
#include "widgets/DialogBorder.h"
#include "widgets/DialogKeys.h"
#include "widgets/QuestionPreview.h"
#include "widgets/WindowPlacement.h"

// Registers the class for the toolkit's run-time type information, using the default constructor,
// which builds no controls.
wxIMPLEMENT_DYNAMIC_CLASS(QuestionDialog, wxDialog);

namespace
{
// Space on each side of each column, counted four times in the width SetDirections checks.
constexpr int kColumnBorder = 10;
}

// Buttons and the slider are found by their fixed ids; OnNewOperation is virtual, so Regenerate
// reaches a subclass's override.
wxBEGIN_EVENT_TABLE(QuestionDialog, wxDialog)
    EVT_BUTTON(QuestionDialog::kOkId, QuestionDialog::OnOk)
    EVT_BUTTON(QuestionDialog::kCancelId, QuestionDialog::OnCancel)
    EVT_BUTTON(QuestionDialog::kRegenerateId, QuestionDialog::OnNewOperation)
    EVT_COMMAND_SCROLL(QuestionDialog::kNumberSliderId, QuestionDialog::OnNumberUpdate)
wxEND_EVENT_TABLE()

QuestionDialog::QuestionDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxCLIP_CHILDREN)
{
    SetupBase();
}

QuestionDialog::~QuestionDialog()
{
    // The preview outlives this destructor for a moment (the toolkit destroys children later):
    // it must not hold the samples deleted here.
    if (preview)
        preview->RemovePreviewQuestions();
    // Clearing the vector deletes every sample it owns.
    samples.clear();
}

void QuestionDialog::SetupBase()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    auto* mainPanel = new wxPanel(this);
    auto* mainSizer = new wxBoxSizer(wxHORIZONTAL);
    // The columns exist before the Build functions run, since those functions hang their panels on
    // them.
    leftColumn = new wxPanel(mainPanel);
    rightColumn = new wxPanel(mainPanel);
    mainSizer->Add(leftColumn, wxSizerFlags(1).Expand().Border(wxALL, kColumnBorder));
    mainSizer->Add(rightColumn, wxSizerFlags(1).Expand().Border(wxALL, kColumnBorder));
    mainPanel->SetSizer(mainSizer);
    BuildLeftColumn();
    BuildRightColumn();

    auto* buttonPanel = new wxPanel(this);
    auto* buttonSizer = new wxBoxSizer(wxHORIZONTAL);
    okButton = new wxButton(buttonPanel, kOkId, "OK");
    cancelButton = new wxButton(buttonPanel, kCancelId, "Cancel");
    buttonSizer->Add(okButton, wxSizerFlags(0).Border(wxALL, kDialogBorder));
    buttonSizer->Add(cancelButton, wxSizerFlags(0).Border(wxALL, kDialogBorder));
    buttonPanel->SetSizer(buttonSizer);
    // Enter presses OK.
    okButton->SetDefault();

    sizer->Add(mainPanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    sizer->Add(buttonPanel, wxSizerFlags(0).Right().Border(wxALL, kDialogBorder));
    SetSizer(sizer);
    // Called only once the button with kCancelId exists, so Escape and the close box click it and
    // OnCancel ends the dialog.
    DialogKeys::CancelWith(*this, kCancelId);
    DialogKeys::OpenAtFirstText(*this);
}

// The directions, then the samples.
void QuestionDialog::BuildLeftColumn()
{
    auto* leftSizer = new wxBoxSizer(wxVERTICAL);
    auto* directionsPanel = new wxPanel(leftColumn);
    auto* directionsSizer = new wxStaticBoxSizer(wxVERTICAL, directionsPanel, "Directions");
    // The width only: GTK needs more height for a field than the 25 pixels of the Windows design.
    directionsField = new wxTextCtrl(directionsPanel, wxID_ANY, wxString(), wxPoint(0, 0),
                                     wxSize(70, -1), 0);
    directionsSizer->Add(directionsField, wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder));
    directionsPanel->SetSizer(directionsSizer);
    leftSizer->Add(directionsPanel, wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder));

    auto* samplePanel = new wxPanel(leftColumn);
    auto* sampleSizer = new wxStaticBoxSizer(wxVERTICAL, samplePanel, "Sample Questions");
    regenerateButton = new wxButton(samplePanel, kRegenerateId, "Regenerate");
    sampleSizer->Add(regenerateButton, wxSizerFlags(0).Border(wxALL, kDialogBorder));
    preview = new QuestionPreview(samplePanel, wxSize(400, 400));
    sampleSizer->Add(preview, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    samplePanel->SetSizer(sampleSizer);
    leftSizer->Add(samplePanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    leftColumn->SetSizer(leftSizer);
}

// The number of questions, then the box the kind fills with its own options.
void QuestionDialog::BuildRightColumn()
{
    auto* rightSizer = new wxBoxSizer(wxVERTICAL);
    auto* numberPanel = new wxPanel(rightColumn);
    auto* numberSizer = new wxStaticBoxSizer(wxVERTICAL, numberPanel, "Number of Questions");
    auto* rowPanel = new wxPanel(numberPanel);
    auto* rowSizer = new wxBoxSizer(wxHORIZONTAL);
    rowSizer->Add(new wxStaticText(rowPanel, wxID_ANY, "Select the number of questions of this type"),
                  wxSizerFlags(0).Expand().Border(wxRIGHT, 25));
    numberText = new wxStaticText(rowPanel, wxID_ANY, "1");
    rowSizer->Add(numberText, wxSizerFlags(0).Expand());
    rowPanel->SetSizer(rowSizer);
    numberSizer->Add(rowPanel, wxSizerFlags(1).Expand().Border(wxALL, 10));
    // Starts at 1, matching the label's "1", within 1 to kMaxQuestions.
    numberSlider = new wxSlider(numberPanel, kNumberSliderId, 1, 1, kMaxQuestions);
    numberSizer->Add(numberSlider, wxSizerFlags(1).Expand().Border(wxALL, 10));
    numberPanel->SetSizer(numberSizer);
    rightSizer->Add(numberPanel, wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder));

    // Left empty here; subclasses add their options to propertiesSizer.
    propertiesPanel = new wxPanel(rightColumn);
    propertiesSizer = new wxStaticBoxSizer(wxVERTICAL, propertiesPanel, "Question Properties");
    propertiesPanel->SetSizer(propertiesSizer);
    rightSizer->Add(propertiesPanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    rightColumn->SetSizer(rightSizer);
}

void QuestionDialog::SetDirections(const wxString& text)
{
    directionsField->ChangeValue(text);
    // A field narrower than its text shows only part of it, and GTK, selecting the whole text
    // when the field takes the focus, scrolls to its end: the start of the directions was cut
    // off. The field is made as wide as the text (within reason), and shows its start.
    const int wanted = std::min(directionsField->GetTextExtent(text).x + FromDIP(kDirectionsPadding),
                                FromDIP(kWidestDirections));
    const int least = directionsField->GetMinSize().x;
    // The field only grows: a shorter text keeps the width it already has.
    if (wanted > least)
    {
        directionsField->SetMinSize(wxSize(wanted, -1));
        directionsField->InvalidateBestSize();
        // Each column at its own least width; at a large text scale the options leave the field
        // less than its whole text, and it scrolls.
        const int columns = leftColumn->GetBestSize().x + rightColumn->GetBestSize().x + 4 * kColumnBorder +
                            2 * kDialogBorder;
        // Say the columns need 1400 and the room is 1280: the excess of 120 trims a wanted 720 to
        // 600, but never below the old least width.
        const int excess = columns - WindowPlacement::Room(*this).x;
        if (excess > 0)
        {
            directionsField->SetMinSize(wxSize(std::max(least, wanted - excess), -1));
            directionsField->InvalidateBestSize();
        }
        WindowPlacement::FitAndCentre(*this);
    }
    // Runs whether or not the field grew.
    directionsField->SetInsertionPoint(0);
}

wxString QuestionDialog::GetDirections() const
{
    return directionsField->GetValue();
}

int QuestionDialog::GetNumQuestions() const
{
    // Clamped so callers get 1 to 30 even if the slider holds something else.
    return std::clamp(numberSlider->GetValue(), 1, kMaxQuestions);
}

void QuestionDialog::OnNumberUpdate(wxScrollEvent&)
{
    // Keeps the number beside the slider in step on every scroll event.
    numberText->SetLabel(wxString::Format("%d", numberSlider->GetValue()));
}

void QuestionDialog::OnNewOperation(wxCommandEvent&)
{
}

void QuestionDialog::OnOk(wxCommandEvent&)
{
    // End rather than EndModal, so a dialog driven without being shown still records OK.
    DialogKeys::End(*this, wxID_OK);
}

void QuestionDialog::OnCancel(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_CANCEL);
}

void QuestionDialog::ClearSamples()
{
    // The preview lets go first, so it never holds a deleted sample.
    preview->RemovePreviewQuestions();
    samples.clear();
    preview->Refresh();
}

void QuestionDialog::AddSample(Question* sample)
{
    // A null sample is ignored.
    if (!sample)
        return;
    // The vector takes ownership before the preview gets the pointer.
    samples.emplace_back(sample);
    preview->AddPreviewQuestion(sample, true);
    // Asks for a repaint so the new sample shows.
    preview->Refresh();
}
