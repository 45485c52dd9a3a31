/*
 * Builds the integer operations options dialog on OperationDialog's operation row and properties
 * panel, and turns its controls into ArithmeticOptions. The event table sends every operation,
 * digit and checkbox change to OnNewOperation, which regenerates the eight preview samples from
 * GetOptions. The checked digit button indexes the kDigitChoices table, and the base calls
 * RestrictForDivision and LiftDivisionRestriction to disable and re-enable the Four and Five
 * choices. Setup must run before any getter, because the control pointers stay null until then.
 */
#include "kinds/basic/ArithmeticDialog.h"

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "kinds/basic/Arithmetic.h"
#include "kinds/basic/SizeChoice.h"
#include "widgets/DialogBorder.h"
#include "widgets/QuestionPreview.h"
#include "widgets/WindowPlacement.h"

wxIMPLEMENT_CLASS(ArithmeticDialog, OperationDialog);

// All five digit buttons share kDigitsId, so one entry covers them, and each handled change
// regenerates the samples.
wxBEGIN_EVENT_TABLE(ArithmeticDialog, OperationDialog)
    EVT_RADIOBUTTON(ArithmeticDialog::kOperationId, ArithmeticDialog::OnNewOperation)
    EVT_RADIOBUTTON(ArithmeticDialog::kDigitsId, ArithmeticDialog::OnNewOperation)
    EVT_CHECKBOX(ArithmeticDialog::kRemainderId, ArithmeticDialog::OnNewOperation)
    EVT_CHECKBOX(ArithmeticDialog::kNegativeId, ArithmeticDialog::OnNewOperation)
wxEND_EVENT_TABLE()

namespace
{
// One digit-count choice: its button label and the pair passed on as Min and Max of
// ArithmeticOptions.
struct DigitChoice
{
    const char* label;
    int min;
    int max;
};

// The answers of each choice run from min + 1 to max ("Five" only up to min + 32768, the
// largest a draw can reach).
const DigitChoice kDigitChoices[ArithmeticDialog::kNumDigitChoices] = {
    {"One", 1, 9}, {"Two", 10, 99}, {"Three", 199, 999}, {"Four", 1000, 9999}, {"Five", 10000, 100000}};
// Indices into kDigitChoices and digitButtons, in label order.
constexpr int kTwo = 1;
constexpr int kThree = 2;
constexpr int kFour = 3;
constexpr int kFive = 4;
}

ArithmeticDialog::ArithmeticDialog(wxWindow* parent) : OperationDialog(parent)
{
    SetTitle("Integer Operations");
    Setup(this);
}

void ArithmeticDialog::Setup(wxWindow*)
{
    // One set of border flags is copied for every item, so all controls share the dialog border.
    const wxSizerFlags item = wxSizerFlags().Border(wxALL, kDialogBorder);

    wxPanel* rowPanel = CreateOperationRow(item);
    wxSizer* rowSizer = rowPanel->GetSizer();

    wxPanel* optionsPanel = new wxPanel(rowPanel);
    wxStaticBoxSizer* optionsSizer = new wxStaticBoxSizer(wxVERTICAL, optionsPanel, "Other Options");
    optionsPanel->SetSizer(optionsSizer);
    negativeBox = new wxCheckBox(optionsSizer->GetStaticBox(), kNegativeId, "Include negative numbers");
    remainderBox = new wxCheckBox(optionsSizer->GetStaticBox(), kRemainderId,
                                  "For division questions, allow remainders in answers");
    optionsSizer->Add(negativeBox, wxSizerFlags(item).Expand());
    optionsSizer->Add(remainderBox, wxSizerFlags(item).Expand());
    // The options box sits in the operation row and stretches with Proportion(1).
    rowSizer->Add(optionsPanel, wxSizerFlags(item).Proportion(1).Expand());

    wxPanel* sizePanel = new wxPanel(propertiesPanel);
    wxStaticBoxSizer* sizeSizer = new wxStaticBoxSizer(wxHORIZONTAL, sizePanel, "Number Size");
    sizePanel->SetSizer(sizeSizer);
    wxPanel* textPanel = new wxPanel(sizeSizer->GetStaticBox());
    wxBoxSizer* textSizer = new wxBoxSizer(wxHORIZONTAL);
    textPanel->SetSizer(textSizer);
    textSizer->Add(new wxStaticText(textPanel, wxID_STATIC, "How many digits should the answer have?"),
                   wxSizerFlags(item).Expand());
    sizeSizer->Add(textPanel, wxSizerFlags(item).Proportion(0));
    wxPanel* buttonPanel = new wxPanel(sizeSizer->GetStaticBox());
    wxBoxSizer* buttonSizer = new wxBoxSizer(wxVERTICAL);
    buttonPanel->SetSizer(buttonSizer);
    for (int i = 0; i < kNumDigitChoices; ++i)
    {
        // Only the first button carries wxRB_GROUP, so the five form one group and checking one
        // unchecks the rest.
        digitButtons[i] = new wxRadioButton(buttonPanel, kDigitsId, kDigitChoices[i].label, wxDefaultPosition,
                                            wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        buttonSizer->Add(digitButtons[i], wxSizerFlags(item).Expand());
    }
    // Starts on Two, which gives Min 10 and Max 99, that is answers from 11 to 99.
    digitButtons[kTwo]->SetValue(true);
    sizeSizer->Add(buttonPanel, wxSizerFlags(item).Proportion(0));

    propertiesSizer->Add(rowPanel, wxSizerFlags(item).Proportion(1).Expand());
    propertiesSizer->Add(sizePanel, wxSizerFlags(item).Proportion(1).Expand());
    WindowPlacement::FitAndCentre(*this);
}

int ArithmeticDialog::CheckedDigits() const
{
    // The returned index selects the row of kDigitChoices that GetMinNum and GetMaxNum read.
    return SizeChoice::FirstChecked(digitButtons, kNumDigitChoices);
}

int ArithmeticDialog::GetMinNum() const
{
    return kDigitChoices[CheckedDigits()].min;
}

int ArithmeticDialog::GetMaxNum() const
{
    return kDigitChoices[CheckedDigits()].max;
}

bool ArithmeticDialog::IsRemainder() const
{
    return remainderBox->GetValue();
}

bool ArithmeticDialog::IsNegative() const
{
    return negativeBox->GetValue();
}

void ArithmeticDialog::SetIsRemainder(bool value)
{
    remainderBox->SetValue(value);
}

void ArithmeticDialog::RestrictForDivision()
{
    // Long divisions keep their quotients to three digits at most.
    if (digitButtons[kFour]->GetValue() || digitButtons[kFive]->GetValue())
        digitButtons[kThree]->SetValue(true);
    // The check is moved before the buttons are disabled, so no disabled button is left checked;
    // with Five checked, division switches the choice to Three.
    digitButtons[kFour]->Enable(false);
    digitButtons[kFive]->Enable(false);
}

void ArithmeticDialog::LiftDivisionRestriction()
{
    // Only re-enables the buttons: a choice moved to Three by RestrictForDivision stays on Three.
    digitButtons[kFour]->Enable(true);
    digitButtons[kFive]->Enable(true);
}

ArithmeticOptions ArithmeticDialog::GetOptions() const
{
    // With Two checked this carries Min 10 and Max 99, together with the current operation and
    // both checkbox states.
    return ArithmeticOptions().Operation(GetOperation()).Min(GetMinNum()).Max(GetMaxNum()).Remainders(IsRemainder())
        .Negatives(IsNegative());
}

void ArithmeticDialog::GenerateSample()
{
    // Old samples are cleared first, so the preview holds only kNumSamples questions drawn from
    // the current options.
    ClearSamples();
    for (int i = 0; i < kNumSamples; ++i)
        AddSample(new Arithmetic(GetOptions()));
    // Passing true also erases the background, so the old samples leave no trace.
    preview->Refresh(true);
}

void ArithmeticDialog::OnNewOperation(wxCommandEvent& event)
{
    // The base handles the event and the directions are updated before sampling, so the new
    // samples use the state after the change.
    FollowOperation(event);
    SetOperationDirections();
    GenerateSample();
}
