/*
 * Builds the fraction-basics options dialog: five exercise buttons and a Small/Medium/Large size
 * box, with six sample questions in the preview. Both button sets fire OnNewOperation, which sets
 * the directions for the checked exercise and redraws the samples. The samples come from
 * GetOptions, whose exercise and bounds come from the indexes of the checked buttons.
 */
#include "kinds/basic/MixedNumbersDialog.h"

#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "kinds/basic/MixedNumbers.h"
#include "kinds/basic/SizeChoice.h"
#include "widgets/DialogBorder.h"
#include "widgets/QuestionPreview.h"
#include "widgets/WindowPlacement.h"

wxIMPLEMENT_CLASS(MixedNumbersDialog, QuestionDialog);

// Exercise and size buttons share one handler, so any choice refreshes both the directions and the
// samples.
wxBEGIN_EVENT_TABLE(MixedNumbersDialog, QuestionDialog)
    EVT_RADIOBUTTON(MixedNumbersDialog::kSizeId, MixedNumbersDialog::OnNewOperation)
    EVT_RADIOBUTTON(MixedNumbersDialog::kExerciseId, MixedNumbersDialog::OnNewOperation)
wxEND_EVENT_TABLE()

namespace
{
struct ExerciseText
{
    const char* button;
    const char* directions;
};

// Entries follow the MixedNumbers::Exercise order, so a button's index is its exercise number.
const ExerciseText kExercises[5] = {
    {"Convert Mixed Number to Fraction", "Convert each mixed number to a fraction."},
    {"Convert Improper Fraction to Mixed Number", "Convert each fraction to a mixed number."},
    {"Reducing Fractions", "Reduce each fraction completely."},
    {"Equivalent Fractions", "For each question, rewrite the fractions so they have a common denominator."},
    {"Comparing and Ordering Fractions",
     "Write whether the first fraction is less than <, greather than >, or equal to =, the second fraction."},
};

// Small, Medium, Large.
const int kRange[3][2] = {{1, 9}, {10, 49}, {50, 99}};
}

MixedNumbersDialog::MixedNumbersDialog(wxWindow* parent) : QuestionDialog(parent)
{
    SetTitle("Fractions-Basic");
    Setup();
}

wxString MixedNumbersDialog::DirectionsFor(int exercise)
{
    // Values outside 0 to 3 fall to entry 4, so -1 or 7 get the comparing directions and the index
    // never leaves the table.
    return kExercises[exercise >= 0 && exercise < 4 ? exercise : 4].directions;
}

void MixedNumbersDialog::Setup()
{
    auto* exercisePanel = new wxPanel(propertiesPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxTAB_TRAVERSAL | wxNO_BORDER);
    auto* exerciseSizer = new wxBoxSizer(wxHORIZONTAL);
    auto* choicePanel = new wxPanel(exercisePanel);
    auto* choiceBox = new wxStaticBoxSizer(wxVERTICAL, choicePanel, "Select Exercise");
    for (int i = 0; i < 5; ++i)
    {
        // The first button starts the radio group, so one exercise is checked at a time, beginning
        // with exercise 0.
        exercises[i] = new wxRadioButton(choiceBox->GetStaticBox(), kExerciseId, kExercises[i].button,
                                         wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        choiceBox->Add(exercises[i], wxSizerFlags().Border(wxALL, kDialogBorder));
    }
    exercises[0]->SetValue(true);
    choicePanel->SetSizer(choiceBox);
    exerciseSizer->Add(choicePanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    exerciseSizer->Add(new wxPanel(exercisePanel), wxSizerFlags(0).Expand());
    exercisePanel->SetSizer(exerciseSizer);

    wxPanel* sizePanel = SizeChoice::CreateSizeBox(propertiesPanel, kSizeId, sizes);

    propertiesSizer->Add(exercisePanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    // Both halves have proportion 1, so they split any extra height evenly.
    propertiesSizer->Add(sizePanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    WindowPlacement::FitAndCentre(*this);
}

void MixedNumbersDialog::SetExercise(int exercise)
{
    // Clamped the same way as DirectionsFor, so an out-of-range value checks the comparing button.
    exercises[exercise >= 0 && exercise < 4 ? exercise : 4]->SetValue(true);
}

int MixedNumbersDialog::GetExercise() const
{
    return SizeChoice::FirstChecked(exercises, 5);
}

int MixedNumbersDialog::GetMinNum() const
{
    // Medium gives 10 to 49. Every row keeps max above a min of at least 1, as mixed-to-fraction
    // generation needs.
    return kRange[SizeChoice::FirstChecked(sizes, 3)][0];
}

int MixedNumbersDialog::GetMaxNum() const
{
    return kRange[SizeChoice::FirstChecked(sizes, 3)][1];
}

MixedNumbersOptions MixedNumbersDialog::GetOptions() const
{
    return MixedNumbersOptions().Exercise(GetExercise()).Min(GetMinNum()).Max(GetMaxNum());
}

void MixedNumbersDialog::GenerateSample()
{
    ClearSamples();
    // Each of the six samples reads GetOptions afresh.
    for (int i = 0; i < 6; ++i)
        AddSample(new MixedNumbers(GetOptions()));
    preview->Refresh(true);
}

void MixedNumbersDialog::OnNewOperation(wxCommandEvent&)
{
    // The directions are set before the samples are made, and both follow the exercise now
    // checked.
    SetDirections(DirectionsFor(GetExercise()));
    GenerateSample();
}
