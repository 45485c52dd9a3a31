#pragma once

#include "kinds/basic/OperationChoice.h"
#include "model/QuestionDialog.h"

class wxCheckBox;
class wxRadioButton;

// The options of the integer operation questions: the operation, negative operands, remainders
// in division and the number of digits of the answer, with eight samples that follow every change.
class ArithmeticDialog : public QuestionDialog
{
public:
    static constexpr int kOperationId = 333;
    static constexpr int kDigitsId = 335;
    static constexpr int kRemainderId = 336;
    static constexpr int kNegativeId = 337;
    static constexpr int kNumSamples = 8;
    static constexpr int kNumDigitChoices = 5;

    explicit ArithmeticDialog(wxWindow* parent);

    void Setup(wxWindow* parent);

    int GetOperation() const;
    // The answer range of the checked digit count: answers run from min + 1 to max.
    int GetMinNum() const;
    int GetMaxNum() const;
    bool IsRemainder() const;
    bool IsNegative() const;
    bool IsAddition() const;
    bool IsSubtraction() const;
    bool IsMultiplication() const;
    bool IsDivision() const;

    // Presets, without events: the samples and directions are not rebuilt.
    void SetIsAddition(bool value);
    void SetIsSubtraction(bool value);
    void SetIsMultiplication(bool value);
    // Also keeps the answer to three digits at most (whatever the value).
    void SetIsDivision(bool value);
    void SetIsRemainder(bool value);

    void GenerateSample();
    void OnNewOperation(wxCommandEvent& event) override;

    // The digit buttons "One" to "Five" (for tests and the dispatch's presets).
    wxRadioButton* GetDigitButton(int index) const { return digitButtons[index]; }

private:
    int CheckedDigits() const;
    void RestrictForDivision();

    OperationChoice operations;
    wxCheckBox* remainderBox = nullptr;
    wxCheckBox* negativeBox = nullptr;
    wxRadioButton* digitButtons[kNumDigitChoices] = {};

    wxDECLARE_CLASS(ArithmeticDialog);
    wxDECLARE_EVENT_TABLE();
};
