#pragma once

#include "kinds/basic/DecimalOperationOptions.h"
#include "kinds/basic/OperationDialog.h"

class wxRadioButton;

// The options of the decimal operation questions: the operation, the digits of the whole part
// of the answer and its number of decimal places, with eight samples that follow every change.
class DecimalDialog : public OperationDialog
{
public:
    static constexpr int kDigitsId = 335;
    static constexpr int kNumSamples = 8;
    static constexpr int kNumDigitChoices = 4;

    explicit DecimalDialog(wxWindow* parent);

    void Setup(wxWindow* parent);

    // The whole part of the answer runs from min + 1 to max.
    int GetMinNum() const;
    int GetMaxNum() const;
    // The fraction of the answer runs from (min + 1) / max to max / max: max is the denominator.
    int GetMinNumMantissa() const;
    int GetMaxNumMantissa() const;
    // All of the above.
    DecimalOperationOptions GetOptions() const;
    // SetIsDivision also keeps both digit choices to two at most (whatever the value).

    void GenerateSample();
    void OnNewOperation(wxCommandEvent& event) override;

    // "One" to "Four" of the whole part and of the decimal places.
    wxRadioButton* GetWholeButton(int index) const { return wholeButtons[index]; }
    wxRadioButton* GetPlacesButton(int index) const { return placesButtons[index]; }

private:
    int CheckedWhole() const;
    int CheckedPlaces() const;
    void RestrictForDivision() override;
    void LiftDivisionRestriction() override;
    void EnableRestricted(bool enable);

    wxRadioButton* wholeButtons[kNumDigitChoices] = {};
    wxRadioButton* placesButtons[kNumDigitChoices] = {};

    wxDECLARE_CLASS(DecimalDialog);
    wxDECLARE_EVENT_TABLE();
};
