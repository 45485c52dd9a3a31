#pragma once

#include "kinds/basic/StatComputationOptions.h"
#include "widgets/QuestionDialog.h"

class wxCheckBox;
class wxRadioButton;
class wxScrollEvent;
class wxSlider;
class wxStaticText;

// The options of the statistics question: which statistics to ask for, negative values, values
// in order, how many values and their size; two samples with their answers.
class StatComputationDialog : public QuestionDialog
{
public:
    explicit StatComputationDialog(wxWindow* parent);

    bool IsMean() const;
    bool IsMedian() const;
    bool IsMode() const;
    bool IsRange() const;
    bool IsNegative() const;
    bool IsInOrder() const;
    // 2 to 30.
    int GetNumDataPoints() const;
    // Values are drawn above the minimum, up to the maximum.
    int GetMinNum() const;
    int GetMaxNum() const;
    // All of the above.
    StatComputationOptions GetOptions() const;

    void GenerateSample();
    // The last statistic still asked for cannot be cleared.
    void OnNewOperation(wxCommandEvent& event) override;
    void OnNumOfNumSlide(wxScrollEvent& event);

private:
    void Setup(wxWindow* parent);

    wxCheckBox* rangeBox = nullptr;
    wxCheckBox* medianBox = nullptr;
    wxCheckBox* modeBox = nullptr;
    wxCheckBox* meanBox = nullptr;
    wxCheckBox* negativeBox = nullptr;
    wxCheckBox* inOrderBox = nullptr;
    // "Small", "Medium", "Large".
    wxRadioButton* sizes[3] = {};
    wxSlider* dataPointSlider = nullptr;
    wxStaticText* dataPointLabel = nullptr;

    wxDECLARE_CLASS(StatComputationDialog);
    wxDECLARE_EVENT_TABLE();
};
