/*
 * Builds the factoring options into QuestionDialog's properties panel and turns the checked
 * controls into sample questions. Each getter reads its control at the time of the call, so no
 * option is stored in the dialog itself. GetOptions bundles the exercise, the digit range and the
 * three-number flag into a FactoringIntegersOptions, and GenerateSample passes that to the
 * FactoringIntegers constructor once per sample. Every exercise, size or checkbox change the user
 * makes reaches OnNewOperation, which redraws the samples, so the previews follow the controls.
 */
#include "kinds/basic/FactorizationDialog.h"

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "kinds/basic/FactoringIntegers.h"
#include "widgets/DialogBorder.h"
#include "widgets/WindowPlacement.h"

namespace
{
// All buttons of a group share one id, so a single event-table entry catches the whole group.
const int kExerciseId = 333;
const int kThreeNumbersId = 334;
const int kSizeId = 335;
const int kSampleCount = 4;

// Questions draw their numbers from min + 1 to max, so two digits give 11 to 99 and three digits
// give 200 to 999.
const int kTwoDigitMin = 10;
const int kTwoDigitMax = 99;
const int kThreeDigitMin = 199;
const int kThreeDigitMax = 999;
}

wxIMPLEMENT_CLASS(FactorizationDialog, QuestionDialog);

wxBEGIN_EVENT_TABLE(FactorizationDialog, QuestionDialog)
    EVT_RADIOBUTTON(kExerciseId, FactorizationDialog::OnNewOperation)
    EVT_RADIOBUTTON(kSizeId, FactorizationDialog::OnNewOperation)
    EVT_CHECKBOX(kThreeNumbersId, FactorizationDialog::OnNewOperation)
wxEND_EVENT_TABLE()

FactorizationDialog::FactorizationDialog(wxWindow* parent) : QuestionDialog(parent)
{
    SetTitle("Prime Factorization, GCF, and LCM");
    Setup();
}

void FactorizationDialog::Setup()
{
    const wxSizerFlags border = wxSizerFlags().Border(wxALL, kDialogBorder);

    auto* optionsPanel = new wxPanel(propertiesPanel);
    auto* optionsSizer = new wxBoxSizer(wxHORIZONTAL);
    auto* exercisePanel = new wxPanel(optionsPanel);
    auto* exerciseSizer = new wxStaticBoxSizer(wxVERTICAL, exercisePanel, "Select Exercise");
    // wxRB_GROUP starts a new radio group here, so checking one exercise clears the other two but
    // leaves the digit buttons alone.
    factorTreeButton = new wxRadioButton(exercisePanel, kExerciseId, "Prime Factoring",
                                         wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    gcfButton = new wxRadioButton(exercisePanel, kExerciseId, "Finding the GCF");
    lcmButton = new wxRadioButton(exercisePanel, kExerciseId, "Finding the LCM");
    for (wxRadioButton* button : {factorTreeButton, gcfButton, lcmButton})
        exerciseSizer->Add(button, border);
    exercisePanel->SetSizer(exerciseSizer);

    auto* otherPanel = new wxPanel(optionsPanel);
    auto* otherSizer = new wxStaticBoxSizer(wxVERTICAL, otherPanel, "Other Options");
    threeNumbersBox = new wxCheckBox(otherPanel, kThreeNumbersId, "Use 3 numbers in GCF and LCM questions.");
    otherSizer->Add(threeNumbersBox, border);
    otherPanel->SetSizer(otherSizer);
    optionsSizer->Add(exercisePanel, wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder));
    optionsSizer->Add(otherPanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    optionsPanel->SetSizer(optionsSizer);

    auto* sizePanel = new wxPanel(propertiesPanel);
    auto* sizeSizer = new wxStaticBoxSizer(wxHORIZONTAL, sizePanel, "Number Size");
    auto* questionPanel = new wxPanel(sizePanel);
    auto* questionSizer = new wxBoxSizer(wxVERTICAL);
    questionSizer->Add(new wxStaticText(questionPanel, wxID_STATIC,
                                        "How many digits to use for numbers in questions?"),
                       border);
    questionPanel->SetSizer(questionSizer);
    auto* digitsPanel = new wxPanel(sizePanel);
    auto* digitsSizer = new wxBoxSizer(wxVERTICAL);
    // A second wxRB_GROUP makes the size choice a group of its own, independent of the exercise.
    twoDigitsButton = new wxRadioButton(digitsPanel, kSizeId, "Two", wxDefaultPosition,
                                        wxDefaultSize, wxRB_GROUP);
    threeDigitsButton = new wxRadioButton(digitsPanel, kSizeId, "Three");
    digitsSizer->Add(twoDigitsButton, border);
    digitsSizer->Add(threeDigitsButton, border);
    digitsPanel->SetSizer(digitsSizer);
    sizeSizer->Add(questionPanel, border);
    sizeSizer->Add(digitsPanel, border);
    sizePanel->SetSizer(sizeSizer);

    propertiesSizer->Add(optionsPanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    propertiesSizer->Add(sizePanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));

    // Two digits is the preset size; the exercise is preset by the caller through the SetIs
    // methods.
    twoDigitsButton->SetValue(true);
    WindowPlacement::FitAndCentre(*this);
}

int FactorizationDialog::GetExercise() const
{
    // Falls through to LCM whenever neither of the first two is checked, including when no
    // exercise is checked at all.
    if (factorTreeButton->GetValue())
        return EXERCISE_PRIME_FACTORING;
    return gcfButton->GetValue() ? EXERCISE_GCF : EXERCISE_LCM;
}

int FactorizationDialog::GetMinNum() const
{
    return twoDigitsButton->GetValue() ? kTwoDigitMin : kThreeDigitMin;
}

int FactorizationDialog::GetMaxNum() const
{
    return twoDigitsButton->GetValue() ? kTwoDigitMax : kThreeDigitMax;
}

bool FactorizationDialog::GetIsThreeNum() const
{
    return threeNumbersBox->GetValue();
}

bool FactorizationDialog::IsFactorTree() const
{
    return factorTreeButton->GetValue();
}

bool FactorizationDialog::IsGCF() const
{
    return gcfButton->GetValue();
}

bool FactorizationDialog::IsLCM() const
{
    return lcmButton->GetValue();
}

void FactorizationDialog::SetIsFactorTree(bool value)
{
    factorTreeButton->SetValue(value);
}

void FactorizationDialog::SetIsGCF(bool value)
{
    gcfButton->SetValue(value);
}

void FactorizationDialog::SetIsLCM(bool value)
{
    lcmButton->SetValue(value);
}

FactoringIntegersOptions FactorizationDialog::GetOptions() const
{
    // Reads every control afresh, so options taken before a later change do not follow it.
    return FactoringIntegersOptions().Exercise(GetExercise()).Min(GetMinNum()).Max(GetMaxNum()).Three(GetIsThreeNum());
}

void FactorizationDialog::GenerateSample()
{
    // The previous samples go first, so each run replaces the previews rather than adding to them.
    ClearSamples();
    for (int i = 0; i < kSampleCount; ++i)
    {
        auto* sample = new FactoringIntegers(GetOptions());
        // Three-digit numbers with four factors 2 grow trees too tall for the preview.
        while (IsFactorTree() && sample->GetFirstNum() >= 101 && sample->GetFirstNum() % 16 == 0)
        {
            // Only prime factoring is filtered, and only three-digit draws can reach 101: 208 = 16
            // × 13 is redrawn, while 200 = 8 × 25 is kept. The rejected question is deleted before
            // the next draw.
            delete sample;
            sample = new FactoringIntegers(GetOptions());
        }
        AddSample(sample);
    }
}

void FactorizationDialog::OnNewOperation(wxCommandEvent& event)
{
    // When no exercise is checked, as SetIsFactorTree(false) and the like can leave it, the radio
    // button that raised the event is checked again; a checkbox event fails the cast and changes
    // nothing.
    if (!IsFactorTree() && !IsGCF() && !IsLCM())
        if (auto* button = dynamic_cast<wxRadioButton*>(event.GetEventObject()))
            button->SetValue(true);
    // Runs for every option change, whichever control sent it.
    GenerateSample();
}
