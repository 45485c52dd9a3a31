#pragma once

#include "kinds/basic/FractionOperationOptions.h"
#include "kinds/basic/OperationDialog.h"

class wxCheckBox;
class wxRadioButton;

// The options of fraction operation questions: the operation, a third fraction, like
// denominators and the sizes of numerators and denominators, with five samples.
class FractionOperationDialog : public OperationDialog
{
public:
    static constexpr int kSizeId = 335;
    static constexpr int kOptionId = 336;

    explicit FractionOperationDialog(wxWindow* parent);

    int GetMinNumTop() const;
    int GetMaxNumTop() const;
    int GetMinNumBottom() const;
    int GetMaxNumBottom() const;
    bool IsThree() const;
    bool IsLikeDenominators() const;
    // All of the above.
    FractionOperationOptions GetOptions() const;

    void GenerateSample();
    void OnNewOperation(wxCommandEvent& event) override;

    wxRadioButton* GetOperationButton(int operation) const { return operations.GetButton(operation); }
    wxRadioButton* GetNumeratorSizeButton(int size) const { return numeratorSizes[size]; }
    wxRadioButton* GetDenominatorSizeButton(int size) const { return denominatorSizes[size]; }
    wxCheckBox* GetThreeBox() const { return threeBox; }
    wxCheckBox* GetLikeBox() const { return likeBox; }

private:
    void Setup();

    wxCheckBox* threeBox = nullptr;
    wxCheckBox* likeBox = nullptr;
    wxRadioButton* numeratorSizes[3] = {};
    wxRadioButton* denominatorSizes[3] = {};

    wxDECLARE_CLASS(FractionOperationDialog);
    wxDECLARE_EVENT_TABLE();
};
