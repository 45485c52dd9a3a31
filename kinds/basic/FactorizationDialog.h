#pragma once

#include "kinds/basic/FactoringIntegersOptions.h"
#include "widgets/QuestionDialog.h"

class wxCheckBox;
class wxRadioButton;

// The options of the factoring questions: the exercise, a third number for common factors and
// multiples, and two- or three-digit numbers; four samples with their answers.
class FactorizationDialog : public QuestionDialog
{
public:
    explicit FactorizationDialog(wxWindow* parent);

    // A FactoringExercise.
    int GetExercise() const;
    // Numbers are drawn above the minimum, up to the maximum.
    int GetMinNum() const;
    int GetMaxNum() const;
    bool GetIsThreeNum() const;
    // All of the above.
    FactoringIntegersOptions GetOptions() const;
    bool IsFactorTree() const;
    bool IsGCF() const;
    bool IsLCM() const;
    // Checking one exercise clears the others; the topic list presets the exercise of its row.
    void SetIsFactorTree(bool value);
    void SetIsGCF(bool value);
    void SetIsLCM(bool value);

    void GenerateSample();
    void OnNewOperation(wxCommandEvent& event) override;

private:
    void Setup();

    wxRadioButton* factorTreeButton = nullptr;
    wxRadioButton* gcfButton = nullptr;
    wxRadioButton* lcmButton = nullptr;
    wxCheckBox* threeNumbersBox = nullptr;
    wxRadioButton* twoDigitsButton = nullptr;
    wxRadioButton* threeDigitsButton = nullptr;

    wxDECLARE_CLASS(FactorizationDialog);
    wxDECLARE_EVENT_TABLE();
};
