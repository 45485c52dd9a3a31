#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/stattext.h>

#include <algorithm>
#include <memory>

#include "kinds/basic/DialogControls.h"
#include "kinds/basic/StatComputation.h"
#include "kinds/basic/StatComputationDialog.h"
#include "model/QuestionPreview.h"
#include "model/RandomSource.h"
#include "support/TestSupport.h"

namespace
{
using DialogControls::Find;

const StatComputation& Sample(const StatComputationDialog& dialog, size_t i)
{
    return static_cast<const StatComputation&>(*dialog.GetSamples().at(i));
}

std::unique_ptr<StatComputationDialog> Open()
{
    RandomSource::Seed(23);
    auto dialog = std::make_unique<StatComputationDialog>(wxTheApp->GetTopWindow());
    dialog->SetDirections("For each set of data, compute the indicated statistics.");
    dialog->GenerateSample();
    return dialog;
}

TEST(StatComputationDialogTest, Defaults)
{
    auto d = Open();
    EXPECT_EQ("Mean, Median, Mode, and Range", d->GetTitle());
    EXPECT_TRUE(d->IsMean() && d->IsMedian() && d->IsMode() && d->IsRange());
    EXPECT_FALSE(d->IsNegative());
    EXPECT_FALSE(d->IsInOrder());
    EXPECT_EQ(5, d->GetNumDataPoints());
    EXPECT_EQ(1, d->GetMinNum());
    EXPECT_EQ(35, d->GetMaxNum());
    EXPECT_TRUE(Find<wxStaticText>(d.get(), "Number of Data Points:     5     "));
    ASSERT_EQ(2u, d->GetSamples().size());
    for (size_t i = 0; i < 2; ++i)
    {
        const StatComputation& q = Sample(*d, i);
        EXPECT_TRUE(q.GetShowAnswer());
        EXPECT_EQ(5u, q.GetNumbers().size());
        EXPECT_TRUE(q.IsMean() && q.IsMedian() && q.IsMode() && q.IsRange());
        for (int v : q.GetNumbers())
        {
            EXPECT_GE(v, 2);
            EXPECT_LE(v, 35);
        }
    }
}

TEST(StatComputationDialogTest, SizesMapToRanges)
{
    auto d = Open();
    const struct
    {
        const char* label;
        int min, max;
    } sizes[] = {{"Medium", 10, 100}, {"Large", 50, 1000}, {"Small", 1, 35}};
    for (const auto& s : sizes)
    {
        DialogControls::Select(Find<wxRadioButton>(d.get(), s.label));
        EXPECT_EQ(s.min, d->GetMinNum()) << s.label;
        EXPECT_EQ(s.max, d->GetMaxNum()) << s.label;
        EXPECT_EQ(s.min, Sample(*d, 0).GetMinNum()) << s.label;
        EXPECT_EQ(s.max, Sample(*d, 1).GetMaxNum()) << s.label;
    }
}

TEST(StatComputationDialogTest, TheLastStatisticCannotBeCleared)
{
    auto d = Open();
    for (const char* label : {"Mean", "Median", "Mode"})
        DialogControls::Set(Find<wxCheckBox>(d.get(), label), false);
    EXPECT_FALSE(d->IsMean() || d->IsMedian() || d->IsMode());
    EXPECT_TRUE(d->IsRange());
    EXPECT_FALSE(Sample(*d, 0).IsMean());

    const StatComputation* before = &Sample(*d, 0);
    DialogControls::Set(Find<wxCheckBox>(d.get(), "Range"), false);
    EXPECT_TRUE(d->IsRange());
    EXPECT_TRUE(Sample(*d, 0).IsRange());
    EXPECT_NE(before, &Sample(*d, 0));
}

TEST(StatComputationDialogTest, SliderFollowsTheDrag)
{
    auto d = Open();
    auto* slider = dynamic_cast<wxSlider*>(d->FindWindow(557));
    ASSERT_TRUE(slider);
    EXPECT_EQ(2, slider->GetMin());
    EXPECT_EQ(30, slider->GetMax());
    for (int value : {12, 30})
    {
        DialogControls::Drag(slider, value);
        EXPECT_TRUE(Find<wxStaticText>(d.get(), wxString::Format("Number of Data Points:     %d     ", value)))
            << value;
        EXPECT_EQ(value, d->GetNumDataPoints());
        ASSERT_EQ(2u, d->GetSamples().size());
        for (size_t i = 0; i < 2; ++i)
            EXPECT_EQ(static_cast<size_t>(value), Sample(*d, i).GetNumbers().size());
    }
    // Thirty values wrap over several lines.
    EXPECT_GT(Sample(*d, 0).GetHeight(), 20 + 50 + 140 + 10);
}

TEST(StatComputationDialogTest, OptionsReachTheSamples)
{
    auto d = Open();
    DialogControls::Set(Find<wxCheckBox>(d.get(), "Arrange Numbers In Order"), true);
    DialogControls::Set(Find<wxCheckBox>(d.get(), "Negative Numbers Allowed"), true);
    EXPECT_TRUE(d->IsInOrder());
    EXPECT_TRUE(d->IsNegative());
    for (int round = 0; round < 20; ++round)
    {
        DialogControls::Press(Find<wxButton>(d.get(), "Regenerate"));
        for (size_t i = 0; i < 2; ++i)
        {
            const StatComputation& q = Sample(*d, i);
            EXPECT_TRUE(q.IsNegative());
            EXPECT_TRUE(std::is_sorted(q.GetNumbers().begin(), q.GetNumbers().end()));
        }
    }
}

TEST(StatComputationDialogTest, PictureOfTheSamples)
{
    auto d = Open();
    const wxSize size = d->GetPreview()->GetSize();
    wxBitmap bitmap(size, 24);
    {
        wxMemoryDC dc(bitmap);
        d->GetPreview()->Render(dc);
    }
    EXPECT_TRUE(bitmap.SaveFile(TestSupport::LookDir() + "/statistics_dialog.png", wxBITMAP_TYPE_PNG));
}
}
