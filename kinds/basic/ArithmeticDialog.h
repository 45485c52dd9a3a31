#pragma once

#include "kinds/basic/ArithmeticOptions.h"
#include "kinds/basic/OperationDialog.h"

class wxCheckBox;
class wxRadioButton;

// The options of the integer operation questions: the operation, negative operands, remainders
// in division and the number of digits of the answer, with eight samples that follow every change.
class ArithmeticDialog : public OperationDialog
{
public:
    static constexpr int kDigitsId = 335;
    static constexpr int kRemainderId = 336;
    static constexpr int kNegativeId = 337;
    static constexpr int kNumSamples = 8;
    static constexpr int kNumDigitChoices = 5;

    explicit ArithmeticDialog(wxWindow* parent);

    void Setup(wxWindow* parent);

    // The answer range of the checked digit count: answers run from min + 1 to max.
    int GetMinNum() const;
    int GetMaxNum() const;
    bool IsRemainder() const;
    bool IsNegative() const;
    // All of the above.
    ArithmeticOptions GetOptions() const;

    // A preset, without events. (SetIsDivision also keeps the answer to three digits at most.)
    void SetIsRemainder(bool value);

    void GenerateSample();
    void OnNewOperation(wxCommandEvent& event) override;

    // The digit buttons "One" to "Five" (for tests and the dispatch's presets).
    wxRadioButton* GetDigitButton(int index) const { return digitButtons[index]; }

private:
    int CheckedDigits() const;
    void RestrictForDivision() override;
    void LiftDivisionRestriction() override;

    wxCheckBox* remainderBox = nullptr;
    wxCheckBox* negativeBox = nullptr;
    wxRadioButton* digitButtons[kNumDigitChoices] = {};

    wxDECLARE_CLASS(ArithmeticDialog);
    wxDECLARE_EVENT_TABLE();
};
