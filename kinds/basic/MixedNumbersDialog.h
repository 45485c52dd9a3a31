#pragma once

#include "kinds/basic/MixedNumbersOptions.h"
#include "widgets/QuestionDialog.h"

class wxRadioButton;

// The options of fraction-basics questions: the exercise and the number size, with six samples.
class MixedNumbersDialog : public QuestionDialog
{
public:
    static constexpr int kSizeId = 321;
    static constexpr int kExerciseId = 322;

    explicit MixedNumbersDialog(wxWindow* parent);

    // Checks the button of exercise 0 to 3; any other value checks the comparison.
    void SetExercise(int exercise);
    int GetExercise() const;
    int GetMinNum() const;
    int GetMaxNum() const;
    // All of the above.
    MixedNumbersOptions GetOptions() const;

    void GenerateSample();
    void OnNewOperation(wxCommandEvent& event) override;

    wxRadioButton* GetExerciseButton(int exercise) const { return exercises[exercise]; }
    wxRadioButton* GetSizeButton(int size) const { return sizes[size]; }

    // The directions sentence each exercise writes.
    static wxString DirectionsFor(int exercise);

private:
    void Setup();

    wxRadioButton* exercises[5] = {};
    wxRadioButton* sizes[3] = {};

    wxDECLARE_CLASS(MixedNumbersDialog);
    wxDECLARE_EVENT_TABLE();
};
