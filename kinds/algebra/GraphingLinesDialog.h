#pragma once

#include "kinds/algebra/GraphingLinesOptions.h"
#include "widgets/QuestionDialog.h"

class wxCheckBox;
class wxRadioButton;

// The options of graphing questions: the form of the statement, whether slopes and intercepts
// may be fractions, and the number size, with one sample and its answer line.
class GraphingLinesDialog : public QuestionDialog
{
public:
    // The form buttons and "Fractions Allowed" share one id, the size buttons another.
    enum GraphingLinesDialogId
    {
        ID_FORM = 3699,
        ID_SIZE = 3700
    };

    explicit GraphingLinesDialog(wxWindow* parent);

    // A LinearEquationForm: 1 given slope and intercept, 2 standard form, 3 slope-intercept.
    int GetFormA() const;
    int GetMinNum() const;
    int GetMaxNum() const;
    bool IsFractions() const;
    // All of the above.
    GraphingLinesOptions GetOptions() const;

    void GenerateSample();
    void OnNewOperation(wxCommandEvent& event) override;

private:
    void Setup(wxWindow* parent);

    wxRadioButton* standardButton = nullptr;
    wxRadioButton* slopeInterceptButton = nullptr;
    wxRadioButton* givenButton = nullptr;
    wxCheckBox* fractionsBox = nullptr;
    // The NumberSize group: "Small", "Medium", "Large".
    wxRadioButton* sizes[3] = {};

    wxDECLARE_CLASS(GraphingLinesDialog);
    wxDECLARE_EVENT_TABLE();
};
