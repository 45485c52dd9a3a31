#pragma once

#include "model/QuestionDialog.h"

class wxCheckBox;
class wxRadioButton;

// The options of fraction operation questions: the operation, a third fraction, like
// denominators and the sizes of numerators and denominators, with five samples.
class FractionOperationDialog : public QuestionDialog
{
public:
    static constexpr int kOperationId = 333;
    static constexpr int kSizeId = 335;
    static constexpr int kOptionId = 336;

    explicit FractionOperationDialog(wxWindow* parent);

    int GetOperation() const;
    int GetMinNumTop() const;
    int GetMaxNumTop() const;
    int GetMinNumBottom() const;
    int GetMaxNumBottom() const;
    bool IsThree() const;
    bool IsLikeDenominators() const;
    bool IsAddition() const;
    bool IsSubtraction() const;
    bool IsMultiplication() const;
    bool IsDivision() const;
    void SetIsAddition(bool value);
    void SetIsSubtraction(bool value);
    void SetIsMultiplication(bool value);
    void SetIsDivision(bool value);

    void GenerateSample();
    void OnNewOperation(wxCommandEvent& event) override;

    wxRadioButton* GetOperationButton(int operation) const { return operations[operation]; }
    wxRadioButton* GetNumeratorSizeButton(int size) const { return numeratorSizes[size]; }
    wxRadioButton* GetDenominatorSizeButton(int size) const { return denominatorSizes[size]; }
    wxCheckBox* GetThreeBox() const { return threeBox; }
    wxCheckBox* GetLikeBox() const { return likeBox; }

private:
    void Setup();

    wxRadioButton* operations[4] = {};
    wxCheckBox* threeBox = nullptr;
    wxCheckBox* likeBox = nullptr;
    wxRadioButton* numeratorSizes[3] = {};
    wxRadioButton* denominatorSizes[3] = {};

    wxDECLARE_CLASS(FractionOperationDialog);
    wxDECLARE_EVENT_TABLE();
};
