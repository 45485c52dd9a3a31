/*
 * Builds the options dialog for generated equations: a radio group of formats and two answer
 * checkboxes side by side, with a size choice below, all inside the properties panel the base
 * dialog supplies. Clicking a format, ticking a box or picking a size redraws three sample
 * equations from the options read back off the controls. GetOptions gathers those controls into an
 * EquationOptions. Its type stays kNoType until SetType or a click chooses a format, because the
 * flag formatChosen, not the buttons, records the choice.
 */
#include "kinds/algebra/EquationDialog.h"

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "kinds/algebra/Equation.h"
#include "kinds/basic/SizeChoice.h"
#include "widgets/DialogBorder.h"
#include "widgets/QuestionPreview.h"
#include "widgets/WindowPlacement.h"

wxIMPLEMENT_CLASS(EquationDialog, QuestionDialog);

// Format buttons and both checkboxes share kOptionId and are told apart by event kind: a radio
// event marks a format chosen, while a checkbox event only redraws.
wxBEGIN_EVENT_TABLE(EquationDialog, QuestionDialog)
    EVT_RADIOBUTTON(EquationDialog::kOptionId, EquationDialog::OnFormatChosen)
    EVT_CHECKBOX(EquationDialog::kOptionId, EquationDialog::OnNewOperation)
    EVT_RADIOBUTTON(EquationDialog::kSizeId, EquationDialog::OnNewOperation)
wxEND_EVENT_TABLE()

namespace
{
const int kSampleCount = 3;
// "Small", "Medium", "Large": the smallest and largest number of each.
const int kRange[3][2] = {{1, 12}, {8, 49}, {50, 99}};
}

EquationDialog::EquationDialog(wxWindow* parent) : QuestionDialog(parent)
{
    SetTitle("Equations");
    Setup(parent);
}

void EquationDialog::Setup(wxWindow*)
{
    const wxSizerFlags control = wxSizerFlags(0).Border(wxALL, kDialogBorder);

    auto* panelA = new wxPanel(propertiesPanel);
    auto* rowSizer = new wxBoxSizer(wxHORIZONTAL);
    auto* formatPanel = new wxPanel(panelA);
    auto* formatBox = new wxStaticBoxSizer(wxVERTICAL, formatPanel, "Equation Format");
    // Only the first button carries wxRB_GROUP, so all formats form one group with a single button
    // checked at a time.
    for (int i = 0; i < EQUATION_TYPE_COUNT; ++i)
    {
        formats[i] = new wxRadioButton(formatBox->GetStaticBox(), kOptionId, EquationTypeLabel(i),
                                       wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        formatBox->Add(formats[i], control);
    }
    formatPanel->SetSizer(formatBox);
    auto* optionPanel = new wxPanel(panelA);
    auto* optionBox = new wxStaticBoxSizer(wxVERTICAL, optionPanel, "Options");
    fractions = new wxCheckBox(optionBox->GetStaticBox(), kOptionId, "Fractions Allowed");
    negative = new wxCheckBox(optionBox->GetStaticBox(), kOptionId, "Negative Answers Allowed");
    optionBox->Add(fractions, control);
    optionBox->Add(negative, control);
    optionPanel->SetSizer(optionBox);
    rowSizer->Add(formatPanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    rowSizer->Add(optionPanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    panelA->SetSizer(rowSizer);

    wxPanel* panelB = SizeChoice::CreateSizeBox(propertiesPanel, kSizeId, sizes);

    propertiesSizer->Add(panelA, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    propertiesSizer->Add(panelB, wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder));
    WindowPlacement::FitAndCentre(*this);
}

void EquationDialog::SetType(int type)
{
    // An out-of-range type returns before formats is indexed and leaves formatChosen as it was.
    if (type < 0 || type >= EQUATION_TYPE_COUNT)
        return;
    formats[type]->SetValue(true);
    formatChosen = true;
}

int EquationDialog::GetType() const
{
    // Until a format is chosen this answers kNoType, even though some button already shows as
    // checked.
    if (!formatChosen)
        return kNoType;
    for (int i = 0; i < EQUATION_TYPE_COUNT; ++i)
        if (formats[i]->GetValue())
            return i;
    return kNoType;
}

bool EquationDialog::IsFractionAnswer() const
{
    return fractions->GetValue();
}

bool EquationDialog::IsNegative() const
{
    return negative->GetValue();
}

int EquationDialog::GetMinNum() const
{
    // Row 1 of kRange, for example, gives 8 here and 49 from GetMaxNum.
    return kRange[SizeChoice::FirstChecked(sizes, 3)][0];
}

int EquationDialog::GetMaxNum() const
{
    return kRange[SizeChoice::FirstChecked(sizes, 3)][1];
}

EquationOptions EquationDialog::GetOptions() const
{
    return EquationOptions()
        .Type(GetType())
        .Min(GetMinNum())
        .Max(GetMaxNum())
        .Fractions(IsFractionAnswer())
        .Negative(IsNegative());
}

void EquationDialog::GenerateSample()
{
    ClearSamples();
    // Each sample is a new Equation from the same options, so the three are separate random draws.
    for (int i = 0; i < kSampleCount; ++i)
        AddSample(new Equation(GetOptions()));
    preview->Refresh(true);
}

void EquationDialog::OnNewOperation(wxCommandEvent&)
{
    GenerateSample();
}

void EquationDialog::OnFormatChosen(wxCommandEvent& event)
{
    // The flag is set before redrawing, so the samples use the clicked format rather than kNoType.
    formatChosen = true;
    OnNewOperation(event);
}
