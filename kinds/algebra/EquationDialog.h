#pragma once

#include "kinds/algebra/EquationOptions.h"
#include "widgets/QuestionDialog.h"

class wxCheckBox;
class wxRadioButton;

// The options of generated equations: the format, fraction and negative answers, and the number
// size, with three samples shown with their answers.
class EquationDialog : public QuestionDialog
{
public:
    static constexpr int kOptionId = 555;
    static constexpr int kSizeId = 556;
    // What GetType answers while no format is chosen.
    static constexpr int kNoType = 7;

    explicit EquationDialog(wxWindow* parent);

    void Setup(wxWindow* parent);

    // Checks the format button of an EquationType; any other value does nothing.
    void SetType(int type);
    // The chosen EquationType, or kNoType before one is chosen.
    int GetType() const;
    bool IsFractionAnswer() const;
    bool IsNegative() const;
    int GetMinNum() const;
    int GetMaxNum() const;
    // All of the above; the unknown is x.
    EquationOptions GetOptions() const;

    void GenerateSample();
    void OnNewOperation(wxCommandEvent& event) override;

    wxRadioButton* GetFormatButton(int type) const { return formats[type]; }

private:
    void OnFormatChosen(wxCommandEvent& event);

    wxRadioButton* sizes[3] = {};
    wxCheckBox* fractions = nullptr;
    wxCheckBox* negative = nullptr;
    wxRadioButton* formats[EQUATION_TYPE_COUNT] = {};
    // GTK always checks one button of a radio group, so "no format yet" is kept here.
    bool formatChosen = false;

    wxDECLARE_CLASS(EquationDialog);
    wxDECLARE_EVENT_TABLE();
};
