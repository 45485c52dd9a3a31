/*
 * Builds the fraction-operation options dialog. A row holds the operation buttons and two check
 * boxes, and below it are two Small/Medium/Large groups, one for numerator size and one for
 * denominator size. Every radio button and check box goes to OnNewOperation, which ends by drawing
 * five fresh sample questions. Samples read the controls only through GetOptions, whose size
 * getters turn the first checked size button into bounds from the range tables.
 */
#include "kinds/basic/FractionOperationDialog.h"

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "kinds/basic/FractionOperation.h"
#include "kinds/basic/SizeChoice.h"
#include "widgets/DialogBorder.h"
#include "widgets/QuestionPreview.h"
#include "widgets/WindowPlacement.h"

wxIMPLEMENT_CLASS(FractionOperationDialog, OperationDialog);

// The operation buttons, all six size buttons (which share kSizeId) and both check boxes (which
// share kOptionId) go to one handler, so any change redraws the samples.
wxBEGIN_EVENT_TABLE(FractionOperationDialog, OperationDialog)
    EVT_RADIOBUTTON(FractionOperationDialog::kOperationId, FractionOperationDialog::OnNewOperation)
    EVT_RADIOBUTTON(FractionOperationDialog::kSizeId, FractionOperationDialog::OnNewOperation)
    EVT_CHECKBOX(FractionOperationDialog::kOptionId, FractionOperationDialog::OnNewOperation)
wxEND_EVENT_TABLE()

namespace
{
// Numerator and denominator sizes by button: Small, Medium, Large.
const int kTopRange[3][2] = {{1, 9}, {10, 50}, {40, 200}};
// Rows follow kTopRange: index 0, 1 and 2 are Small, Medium and Large, each {least, greatest}. For
// example, Medium gives numerators 10 to 50 and denominators 12 to 60.
const int kBottomRange[3][2] = {{1, 12}, {12, 60}, {40, 300}};

// Adds a size group, its question beside its buttons; returns its box.
wxBoxSizer* AddSizeGroup(wxWindow* parent, wxSizer* sizer, const wxString& title, const wxString& question,
                         wxRadioButton* buttons[3])
{
    // The group sits on its own panel so the caller adds it as one window. The returned sizer lets
    // Setup change the group's orientation later.
    auto* panel = new wxPanel(parent);
    auto* box = new wxStaticBoxSizer(wxHORIZONTAL, panel, title);
    box->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, question), wxSizerFlags().Border(wxALL, kDialogBorder));
    auto* column = new wxBoxSizer(wxVERTICAL);
    const char* const labels[3] = {"Small", "Medium", "Large"};
    for (int i = 0; i < 3; ++i)
    {
        // wxRB_GROUP on the first button starts a new radio group, so the numerator and
        // denominator sets each keep a choice of their own instead of joining the controls created
        // before them.
        buttons[i] = new wxRadioButton(box->GetStaticBox(), FractionOperationDialog::kSizeId, labels[i],
                                       wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        column->Add(buttons[i], wxSizerFlags().Border(wxALL, kDialogBorder));
    }
    // Small starts checked, so FirstChecked has a checked button to find before the user picks
    // one.
    buttons[0]->SetValue(true);
    box->Add(column, wxSizerFlags().Border(wxALL, kDialogBorder));
    panel->SetSizer(box);
    sizer->Add(panel, wxSizerFlags().Expand().Border(wxALL, kDialogBorder));
    return box;
}
}

FractionOperationDialog::FractionOperationDialog(wxWindow* parent) : OperationDialog(parent)
{
    SetTitle("Fraction Operations");
    Setup();
}

void FractionOperationDialog::Setup()
{
    auto* optionsPanel = new wxPanel(propertiesPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                     wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* optionsSizer = new wxBoxSizer(wxHORIZONTAL);

    wxPanel* operationPanel = operations.Create(optionsPanel, kOperationId, wxSizerFlags().Border(wxALL, kDialogBorder));
    SetIsAddition(true);
    optionsSizer->Add(operationPanel, wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder));

    auto* otherPanel = new wxPanel(optionsPanel);
    auto* otherBox = new wxStaticBoxSizer(wxVERTICAL, otherPanel, "Other Options");
    threeBox = new wxCheckBox(otherBox->GetStaticBox(), kOptionId, "Include three fractions in operation.");
    likeBox = new wxCheckBox(otherBox->GetStaticBox(), kOptionId, "Fractions have like denominators.");
    otherBox->Add(threeBox, wxSizerFlags().Expand().Border(wxALL, kDialogBorder));
    otherBox->Add(likeBox, wxSizerFlags().Expand().Border(wxALL, kDialogBorder));
    otherPanel->SetSizer(otherBox);
    // Proportion 1 gives the check-box group whatever width the operation buttons leave.
    optionsSizer->Add(otherPanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    optionsPanel->SetSizer(optionsSizer);

    auto* sizePanel = new wxPanel(propertiesPanel);
    auto* sizeSizer = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* groups[] = {
        AddSizeGroup(sizePanel, sizeSizer, "Numerator Size", "What should be the\nnumber size of the numerator?",
                     numeratorSizes),
        AddSizeGroup(sizePanel, sizeSizer, "Denominator Size",
                     "What should be the\nnumber size of the denominator?", denominatorSizes)};
    sizePanel->SetSizer(sizeSizer);

    propertiesSizer->Add(optionsPanel, wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder));
    // The size groups take any extra height, while the options row keeps its natural height.
    propertiesSizer->Add(sizePanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    // On a low screen at a large text scale the two size groups, one above the other, make the
    // dialog taller than the screen: they go side by side, each question above its buttons.
    if (GetSizer()->GetMinSize().y > WindowPlacement::Room(*this).y)
    {
        sizeSizer->SetOrientation(wxHORIZONTAL);
        for (wxBoxSizer* group : groups)
            group->SetOrientation(wxVERTICAL);
    }
    // The fit comes after any orientation change, so the dialog is sized for the layout it ends
    // with.
    WindowPlacement::FitAndCentre(*this);
}

int FractionOperationDialog::GetMinNumTop() const
{
    // The index of the checked button picks the row; for example, Large gives 40 here and 200 in
    // GetMaxNumTop.
    return kTopRange[SizeChoice::FirstChecked(numeratorSizes, 3)][0];
}

int FractionOperationDialog::GetMaxNumTop() const
{
    return kTopRange[SizeChoice::FirstChecked(numeratorSizes, 3)][1];
}

int FractionOperationDialog::GetMinNumBottom() const
{
    return kBottomRange[SizeChoice::FirstChecked(denominatorSizes, 3)][0];
}

int FractionOperationDialog::GetMaxNumBottom() const
{
    return kBottomRange[SizeChoice::FirstChecked(denominatorSizes, 3)][1];
}

bool FractionOperationDialog::IsThree() const
{
    return threeBox->GetValue();
}

bool FractionOperationDialog::IsLikeDenominators() const
{
    return likeBox->GetValue();
}

FractionOperationOptions FractionOperationDialog::GetOptions() const
{
    return FractionOperationOptions().Operation(GetOperation()).MinTop(GetMinNumTop()).MaxTop(GetMaxNumTop())
        .MinBottom(GetMinNumBottom()).MaxBottom(GetMaxNumBottom()).Three(IsThree()).Like(IsLikeDenominators());
}

// Old samples are cleared first. Each of the five new questions calls GetOptions itself, so all of
// them reflect the controls as they stand now.
void FractionOperationDialog::GenerateSample()
{
    ClearSamples();
    for (int i = 0; i < 5; ++i)
        AddSample(new FractionOperation(GetOptions()));
    preview->Refresh(true);
}

// Runs for every operation, size or option event. The samples come last, after FollowOperation and
// the directions have run.
void FractionOperationDialog::OnNewOperation(wxCommandEvent& event)
{
    FollowOperation(event);
    SetOperationDirections();
    GenerateSample();
}
