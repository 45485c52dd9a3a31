/*
 * The options dialog for the statistics question: Setup builds four statistic checkboxes, the
 * negative and in-order boxes, a data-point slider and the size radio buttons into the properties
 * panel, and each getter reads its widget directly. GetOptions gathers every getter into one
 * StatComputationOptions, and GenerateSample draws two sample questions from it. The event table
 * sends every checkbox and size button to OnNewOperation and every slider event to
 * OnNumOfNumSlide, and both regenerate the samples. The getters dereference widget pointers that
 * Setup assigns, so they work only after the constructor has run.
 */
#include "kinds/basic/StatComputationDialog.h"

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "kinds/basic/SizeChoice.h"
#include "kinds/basic/StatComputation.h"
#include "widgets/DialogBorder.h"
#include "widgets/WindowPlacement.h"

namespace
{
// All six checkboxes share this id, so negative and in-order changes also reach OnNewOperation and
// redraw the samples.
const int kBoxId = 555;
const int kSizeId = 556;
const int kSliderId = 557;
const int kSampleCount = 2;
const int kDefaultDataPoints = 5;
// The slider's lower end. A question of 2 or more values is always within
// StatComputation::CanGenerate's count limit of 1 to 30.
const int kFewestDataPoints = 2;

// "Small", "Medium", "Large": values are drawn above the minimum, up to the maximum.
const int kSmallMin = 1, kSmallMax = 35;
// Each size holds at least 30 values above its minimum, enough for the slider's maximum count. For
// example, Small offers 2 to 35, which is 34 values.
const int kMediumMin = 10, kMediumMax = 100;
const int kLargeMin = 50, kLargeMax = 1000;

// The spaces around the count are part of the text, so the label is laid out with room beyond its
// digits.
wxString DataPointText(int count)
{
    return wxString::Format("Number of Data Points:     %d     ", count);
}
}

wxIMPLEMENT_CLASS(StatComputationDialog, QuestionDialog);

wxBEGIN_EVENT_TABLE(StatComputationDialog, QuestionDialog)
    EVT_CHECKBOX(kBoxId, StatComputationDialog::OnNewOperation)
    EVT_RADIOBUTTON(kSizeId, StatComputationDialog::OnNewOperation)
    EVT_COMMAND_SCROLL(kSliderId, StatComputationDialog::OnNumOfNumSlide)
wxEND_EVENT_TABLE()

StatComputationDialog::StatComputationDialog(wxWindow* parent) : QuestionDialog(parent)
{
    SetTitle("Mean, Median, Mode, and Range");
    Setup(this);
}

void StatComputationDialog::Setup(wxWindow*)
{
    // One set of flags for every checkbox and panel that needs no stretching.
    const wxSizerFlags item = wxSizerFlags(0).Border(wxALL, kDialogBorder);

    auto* rowPanel = new wxPanel(propertiesPanel);
    auto* rowSizer = new wxBoxSizer(wxHORIZONTAL);

    auto* computationsPanel = new wxPanel(rowPanel);
    auto* computationsSizer = new wxStaticBoxSizer(wxVERTICAL, computationsPanel, "Computations to Include");
    meanBox = new wxCheckBox(computationsPanel, kBoxId, "Mean");
    medianBox = new wxCheckBox(computationsPanel, kBoxId, "Median");
    modeBox = new wxCheckBox(computationsPanel, kBoxId, "Mode");
    rangeBox = new wxCheckBox(computationsPanel, kBoxId, "Range");
    // All four statistics start checked. OnNewOperation then keeps at least one of them checked.
    for (wxCheckBox* box : {meanBox, medianBox, modeBox, rangeBox})
    {
        box->SetValue(true);
        computationsSizer->Add(box, item);
    }
    computationsPanel->SetSizer(computationsSizer);

    auto* optionsPanel = new wxPanel(rowPanel);
    auto* optionsSizer = new wxStaticBoxSizer(wxVERTICAL, optionsPanel, "Options");
    negativeBox = new wxCheckBox(optionsPanel, kBoxId, "Negative Numbers Allowed");
    inOrderBox = new wxCheckBox(optionsPanel, kBoxId, "Arrange Numbers In Order");
    optionsSizer->Add(negativeBox, item);
    optionsSizer->Add(inOrderBox, item);
    auto* sliderPanel = new wxPanel(optionsPanel);
    auto* sliderSizer = new wxBoxSizer(wxVERTICAL);
    dataPointLabel = new wxStaticText(sliderPanel, wxID_STATIC, DataPointText(kDefaultDataPoints));
    dataPointSlider = new wxSlider(sliderPanel, kSliderId, kDefaultDataPoints, kFewestDataPoints,
                                   StatComputation::kMaxDataPoints);
    sliderSizer->Add(dataPointLabel, wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder));
    sliderSizer->Add(dataPointSlider, wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder));
    sliderPanel->SetSizer(sliderSizer);
    optionsSizer->Add(sliderPanel, item);
    optionsPanel->SetSizer(optionsSizer);

    rowSizer->Add(computationsPanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    rowSizer->Add(optionsPanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    rowPanel->SetSizer(rowSizer);

    // GetMinNum and GetMaxNum later read the same sizes array that is passed here.
    wxPanel* sizePanel = SizeChoice::CreateSizeBox(propertiesPanel, kSizeId, sizes);

    propertiesSizer->Add(rowPanel, wxSizerFlags(1).Expand().Border(wxALL, kDialogBorder));
    propertiesSizer->Add(sizePanel, wxSizerFlags(0).Expand().Border(wxALL, kDialogBorder));
    WindowPlacement::FitAndCentre(*this);
}

bool StatComputationDialog::IsMean() const
{
    return meanBox->GetValue();
}

bool StatComputationDialog::IsMedian() const
{
    return medianBox->GetValue();
}

bool StatComputationDialog::IsMode() const
{
    return modeBox->GetValue();
}

bool StatComputationDialog::IsRange() const
{
    return rangeBox->GetValue();
}

bool StatComputationDialog::IsNegative() const
{
    return negativeBox->GetValue();
}

bool StatComputationDialog::IsInOrder() const
{
    return inOrderBox->GetValue();
}

int StatComputationDialog::GetNumDataPoints() const
{
    return dataPointSlider->GetValue();
}

int StatComputationDialog::GetMinNum() const
{
    // FirstChecked's result indexes this three-entry table, so it must be 0, 1 or 2. With Medium
    // (1), the minimum is 10 and values are drawn from 11 to 100.
    const int mins[3] = {kSmallMin, kMediumMin, kLargeMin};
    return mins[SizeChoice::FirstChecked(sizes, 3)];
}

int StatComputationDialog::GetMaxNum() const
{
    const int maxes[3] = {kSmallMax, kMediumMax, kLargeMax};
    return maxes[SizeChoice::FirstChecked(sizes, 3)];
}

StatComputationOptions StatComputationDialog::GetOptions() const
{
    return StatComputationOptions().Count(GetNumDataPoints()).Min(GetMinNum()).Max(GetMaxNum()).Mean(IsMean())
        .Median(IsMedian()).Mode(IsMode()).Range(IsRange()).Negative(IsNegative()).InOrder(IsInOrder());
}

void StatComputationDialog::GenerateSample()
{
    // The old samples are removed first, so the preview never holds more than kSampleCount
    // questions.
    ClearSamples();
    for (int i = 0; i < kSampleCount; ++i)
        AddSample(new StatComputation(GetOptions()));
}

void StatComputationDialog::OnNewOperation(wxCommandEvent& event)
{
    // This runs after the box has already changed. For example, if only Mode is checked and the
    // user clears it, all four read false and Mode is checked again. Radio buttons fail the cast,
    // but the invariant that one statistic stays checked means the test never passes for them.
    if (!IsMean() && !IsMedian() && !IsMode() && !IsRange())
        if (auto* box = dynamic_cast<wxCheckBox*>(event.GetEventObject()))
            box->SetValue(true);
    GenerateSample();
}

void StatComputationDialog::OnNumOfNumSlide(wxScrollEvent&)
{
    // EVT_COMMAND_SCROLL catches every scroll event type, so the label and samples follow the
    // thumb while it is dragged, not only when it is released.
    dataPointLabel->SetLabel(DataPointText(dataPointSlider->GetValue()));
    GenerateSample();
}
