/*
 * Builds the decimal operations options dialog on OperationDialog's operation row and properties
 * panel, with two four-button groups: the digits of the whole part of the answer and its decimal
 * places. Each group's checked index selects from parallel tables: the whole part from kWholeMin
 * and kWholeMax, the fraction from kNumeratorMin and kDenominator. GetOptions packs these into
 * DecimalOperationOptions. Every operation or digit change reaches OnNewOperation, which
 * regenerates the eight samples. For division the base calls RestrictForDivision, which caps both
 * groups at Two and disables Three and Four until LiftDivisionRestriction.
 */
#include "kinds/basic/DecimalDialog.h"

#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "kinds/basic/DecimalOperation.h"
#include "kinds/basic/SizeChoice.h"
#include "widgets/DialogBorder.h"
#include "widgets/QuestionPreview.h"
#include "widgets/WindowPlacement.h"

wxIMPLEMENT_CLASS(DecimalDialog, OperationDialog);

// Both groups share kDigitsId, so one entry covers all eight digit buttons.
wxBEGIN_EVENT_TABLE(DecimalDialog, OperationDialog)
    EVT_RADIOBUTTON(DecimalDialog::kOperationId, DecimalDialog::OnNewOperation)
    EVT_RADIOBUTTON(DecimalDialog::kDigitsId, DecimalDialog::OnNewOperation)
wxEND_EVENT_TABLE()

namespace
{
// The tables below are indexed by the same button position as these labels: the whole tables by
// the whole group, the numerator and denominator tables by the places group.
const char* const kLabels[DecimalDialog::kNumDigitChoices] = {"One", "Two", "Three", "Four"};
// Whole part of the answer from min + 1 to max.
const int kWholeMin[] = {1, 10, 199, 1000};
const int kWholeMax[] = {9, 99, 999, 9999};
// Fraction of the answer from (numerator minimum + 1) to the denominator, over the denominator.
const int kNumeratorMin[] = {1, 10, 200, 1000};
// Example with places Two: the numerator minimum is 10 and the denominator 100, so the fraction
// runs from 11/100 to 100/100.
const int kDenominator[] = {10, 100, 1000, 10000};
// Indices into the tables and both button arrays, in label order.
constexpr int kTwo = 1;
constexpr int kThree = 2;
constexpr int kFour = 3;

// Each call starts a fresh radio group with wxRB_GROUP on its first button, so the whole and
// places choices are checked independently. The buttons are written into the caller's array, which
// must hold kNumDigitChoices entries.
void AddChoices(wxWindow* parent, wxSizer* sizer, wxRadioButton* buttons[], const wxSizerFlags& flags)
{
    for (int i = 0; i < DecimalDialog::kNumDigitChoices; ++i)
    {
        buttons[i] = new wxRadioButton(parent, DecimalDialog::kDigitsId, kLabels[i], wxDefaultPosition,
                                       wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        sizer->Add(buttons[i], flags);
    }
}
}

DecimalDialog::DecimalDialog(wxWindow* parent) : OperationDialog(parent)
{
    SetTitle("Decimal Operations");
    Setup(this);
}

void DecimalDialog::Setup(wxWindow*)
{
    const wxSizerFlags item = wxSizerFlags().Border(wxALL, kDialogBorder);

    wxPanel* rowPanel = CreateOperationRow(item);
    wxSizer* rowSizer = rowPanel->GetSizer();

    wxPanel* wholePanel = new wxPanel(rowPanel);
    wxStaticBoxSizer* wholeSizer = new wxStaticBoxSizer(wxVERTICAL, wholePanel, "Whole Number Size");
    wholePanel->SetSizer(wholeSizer);
    wholeSizer->Add(new wxStaticText(wholeSizer->GetStaticBox(), wxID_STATIC,
                                     "Maximum number of digits before the decimal: "),
                    wxSizerFlags(item).Expand());
    // The whole buttons stack under their label in the vertical box; the places buttons get their
    // own panel beside their label.
    AddChoices(wholeSizer->GetStaticBox(), wholeSizer, wholeButtons, wxSizerFlags(item).Expand());
    rowSizer->Add(wholePanel, wxSizerFlags(item).Proportion(1).Expand());

    wxPanel* placesPanel = new wxPanel(propertiesPanel);
    wxStaticBoxSizer* placesSizer = new wxStaticBoxSizer(wxHORIZONTAL, placesPanel, "Fractional Number Size");
    placesPanel->SetSizer(placesSizer);
    wxPanel* textPanel = new wxPanel(placesSizer->GetStaticBox());
    wxBoxSizer* textSizer = new wxBoxSizer(wxHORIZONTAL);
    textPanel->SetSizer(textSizer);
    textSizer->Add(new wxStaticText(textPanel, wxID_STATIC, "Maximum number of digits after the decimal: "),
                   wxSizerFlags(item).Expand());
    placesSizer->Add(textPanel, wxSizerFlags(item).Proportion(0));
    wxPanel* buttonPanel = new wxPanel(placesSizer->GetStaticBox());
    wxBoxSizer* buttonSizer = new wxBoxSizer(wxVERTICAL);
    buttonPanel->SetSizer(buttonSizer);
    AddChoices(buttonPanel, buttonSizer, placesButtons, wxSizerFlags(item).Expand());
    placesSizer->Add(buttonPanel, wxSizerFlags(item).Proportion(0));

    propertiesSizer->Add(rowPanel, wxSizerFlags(item).Proportion(1).Expand());
    propertiesSizer->Add(placesPanel, wxSizerFlags(item).Proportion(1).Expand());
    WindowPlacement::FitAndCentre(*this);
}

int DecimalDialog::CheckedWhole() const
{
    return SizeChoice::FirstChecked(wholeButtons, kNumDigitChoices);
}

int DecimalDialog::CheckedPlaces() const
{
    return SizeChoice::FirstChecked(placesButtons, kNumDigitChoices);
}

// Example: whole Two gives Min 10 and Max 99, and places Two gives MinMantissa 10 and MaxMantissa
// 100.
int DecimalDialog::GetMinNum() const
{
    return kWholeMin[CheckedWhole()];
}

int DecimalDialog::GetMaxNum() const
{
    return kWholeMax[CheckedWhole()];
}

int DecimalDialog::GetMinNumMantissa() const
{
    return kNumeratorMin[CheckedPlaces()];
}

int DecimalDialog::GetMaxNumMantissa() const
{
    return kDenominator[CheckedPlaces()];
}

void DecimalDialog::EnableRestricted(bool enable)
{
    // Only the Three and Four buttons of each group are toggled; One and Two stay enabled.
    for (wxRadioButton* button : {wholeButtons[kThree], wholeButtons[kFour], placesButtons[kThree], placesButtons[kFour]})
        button->Enable(enable);
}

void DecimalDialog::RestrictForDivision()
{
    // A choice beyond two in either group moves both groups to two.
    if (wholeButtons[kFour]->GetValue() || placesButtons[kFour]->GetValue() || placesButtons[kThree]->GetValue() ||
        wholeButtons[kThree]->GetValue())
    {
        // Both groups move together, so whole Three with places One ends as whole Two with places
        // Two. Moving before disabling keeps any disabled button from staying checked.
        wholeButtons[kTwo]->SetValue(true);
        placesButtons[kTwo]->SetValue(true);
    }
    EnableRestricted(false);
}

void DecimalDialog::LiftDivisionRestriction()
{
    // Checks are left as they are, so groups moved to Two stay on Two.
    EnableRestricted(true);
}

DecimalOperationOptions DecimalDialog::GetOptions() const
{
    return DecimalOperationOptions().Operation(GetOperation()).Min(GetMinNum()).Max(GetMaxNum())
        .MinMantissa(GetMinNumMantissa()).MaxMantissa(GetMaxNumMantissa());
}

void DecimalDialog::GenerateSample()
{
    // Old samples are cleared first, so the preview shows only kNumSamples questions from the
    // current options.
    ClearSamples();
    for (int i = 0; i < kNumSamples; ++i)
        AddSample(new DecimalOperation(GetOptions()));
    preview->Refresh(true);
}

void DecimalDialog::OnNewOperation(wxCommandEvent& event)
{
    // FollowOperation runs first, so the samples follow the state after the change.
    FollowOperation(event);
    GenerateSample();
}
