/*
 * Builds the options dialog for graphing questions and keeps its sample in step with it. Setup
 * lays out a row with the form radio group beside the fractions box, with the size box below. Each
 * control in the event table calls OnNewOperation, which regenerates the sample. GetOptions
 * gathers the chosen form, the size row's bounds and the fractions flag into one
 * GraphingLinesOptions, and GenerateSample builds the preview's question from that value.
 */
#include "kinds/algebra/GraphingLinesDialog.h"

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "kinds/algebra/GraphingLines.h"
#include "kinds/algebra/LinearEquationForm.h"
#include "kinds/basic/SizeChoice.h"
#include "widgets/DialogBorder.h"
#include "widgets/QuestionPreview.h"
#include "widgets/WindowPlacement.h"

wxIMPLEMENT_CLASS(GraphingLinesDialog, QuestionDialog);

// The three form buttons and the fractions box share ID_FORM, so ticking fractions draws a new
// sample through OnNewOperation, just as picking a form or a size does.
wxBEGIN_EVENT_TABLE(GraphingLinesDialog, QuestionDialog)
    EVT_RADIOBUTTON(GraphingLinesDialog::ID_FORM, GraphingLinesDialog::OnNewOperation)
    EVT_CHECKBOX(GraphingLinesDialog::ID_FORM, GraphingLinesDialog::OnNewOperation)
    EVT_RADIOBUTTON(GraphingLinesDialog::ID_SIZE, GraphingLinesDialog::OnNewOperation)
wxEND_EVENT_TABLE()

namespace
{
// "Small", "Medium", "Large": only the maximum shapes the numbers; the minimum is kept.
const int kRange[3][2] = {{1, 8}, {5, 10}, {10, 20}};
}

GraphingLinesDialog::GraphingLinesDialog(wxWindow* parent) : QuestionDialog(parent)
{
    SetTitle("Graphing Linear Equations");
    Setup(this);
}

void GraphingLinesDialog::Setup(wxWindow*)
{
    const wxSizerFlags item = wxSizerFlags(0).Border(wxALL, kDialogBorder);

    auto* rowPanel = new wxPanel(propertiesPanel);
    auto* rowSizer = new wxBoxSizer(wxHORIZONTAL);

    auto* formPanel = new wxPanel(rowPanel);
    auto* formSizer = new wxStaticBoxSizer(wxVERTICAL, formPanel, "Linear Equation Format");
    // wxRB_GROUP on the first button makes the three form buttons one exclusive group; GetFormA
    // reads which of them is set.
    givenButton = new wxRadioButton(formSizer->GetStaticBox(), ID_FORM, "Given the slope and y-intercept",
                                    wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    standardButton = new wxRadioButton(formSizer->GetStaticBox(), ID_FORM, "Standard Form");
    slopeInterceptButton = new wxRadioButton(formSizer->GetStaticBox(), ID_FORM, "Slope-Intercept Form");
    for (wxRadioButton* button : {givenButton, standardButton, slopeInterceptButton})
        formSizer->Add(button, item);
    // The given form is checked at the start, so GetFormA returns FORM_GIVEN until another button
    // is picked.
    givenButton->SetValue(true);
    formPanel->SetSizer(formSizer);

    auto* optionsPanel = new wxPanel(rowPanel);
    auto* optionsSizer = new wxStaticBoxSizer(wxVERTICAL, optionsPanel, "Options");
    fractionsBox = new wxCheckBox(optionsSizer->GetStaticBox(), ID_FORM, "Fractions Allowed");
    optionsSizer->Add(fractionsBox, item);
    optionsPanel->SetSizer(optionsSizer);

    rowSizer->Add(formPanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    rowSizer->Add(optionsPanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    rowPanel->SetSizer(rowSizer);

    // The size buttons are kept in sizes, which GetMinNum and GetMaxNum read back through
    // SizeChoice::FirstChecked.
    wxPanel* sizePanel = SizeChoice::CreateSizeBox(propertiesPanel, ID_SIZE, sizes);

    propertiesSizer->Add(rowPanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    propertiesSizer->Add(sizePanel, wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder));
    WindowPlacement::FitAndCentre(*this);
}

int GraphingLinesDialog::GetFormA() const
{
    if (givenButton->GetValue())
        return FORM_GIVEN;
    if (standardButton->GetValue())
        return FORM_STANDARD;
    // When neither of the first two buttons is set, the third one, slope-intercept, is the choice
    // left.
    return FORM_SLOPE_INTERCEPT;
}

int GraphingLinesDialog::GetMinNum() const
{
    // The checked size picks a row of kRange: if FirstChecked gives 1, Medium, the bounds are 5
    // and 10, and GetMaxNum reads the second number of that same row.
    return kRange[SizeChoice::FirstChecked(sizes, 3)][0];
}

int GraphingLinesDialog::GetMaxNum() const
{
    return kRange[SizeChoice::FirstChecked(sizes, 3)][1];
}

bool GraphingLinesDialog::IsFractions() const
{
    return fractionsBox->GetValue();
}

GraphingLinesOptions GraphingLinesDialog::GetOptions() const
{
    return GraphingLinesOptions().Form(GetFormA()).Min(GetMinNum()).Max(GetMaxNum()).Fractions(IsFractions());
}

void GraphingLinesDialog::GenerateSample()
{
    ClearSamples();
    // Each call makes a new random question, so the numbers change at every control event even
    // when the options stay the same.
    AddSample(new GraphingLines(GetOptions()));
    preview->Refresh();
}

void GraphingLinesDialog::OnNewOperation(wxCommandEvent&)
{
    GenerateSample();
}
