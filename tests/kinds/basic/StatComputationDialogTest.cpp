/*
 * Checks the statistics dialog as a teacher meets it: its title and defaults, the three size
 * choices, the rule that one statistic stays checked, the data-point slider, and samples whose
 * drawn key matches statistics worked out independently. Every test starts from Open, which seeds
 * the random source, builds the dialog and generates its samples. Each then changes a control
 * through DialogControls and reads back both the dialog's getters and its two samples, so a test
 * also catches an option that reaches the dialog but not the samples.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kinds/basic/DialogControls.h"
#include "kinds/basic/StatComputation.h"
#include "kinds/basic/StatComputationDialog.h"
#include "model/RandomSource.h"
#include "support/DialogCheck.h"
#include "support/DrawingCheck.h"
#include "support/TestSupport.h"
#include "widgets/QuestionPreview.h"

namespace
{
using DialogControls::Find;

// at() throws when the dialog holds fewer samples, so a missing sample fails the test instead of
// reading past the end; the cast takes every sample to be a StatComputation.
const StatComputation& Sample(const StatComputationDialog& dialog, size_t i)
{
    return static_cast<const StatComputation&>(*dialog.GetSamples().at(i));
}

std::unique_ptr<StatComputationDialog> Open()
{
    // Seeding before the dialog is built makes its samples the same on every run.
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
    // The label must match exactly, padding spaces included.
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
            // With the minimum 1, sample values start at 2: they lie above the minimum and up to
            // the maximum.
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
        // The minimum is read from one sample and the maximum from the other, so both samples must
        // have been remade with the new range.
        EXPECT_EQ(s.min, Sample(*d, 0).GetMinNum()) << s.label;
        EXPECT_EQ(s.max, Sample(*d, 1).GetMaxNum()) << s.label;
    }
}

TEST(StatComputationDialogTest, TheLastStatisticCannotBeCleared)
{
    auto d = Open();
    // Clearing these three leaves Range as the only statistic still checked.
    for (const char* label : {"Mean", "Median", "Mode"})
        DialogControls::Set(Find<wxCheckBox>(d.get(), label), false);
    EXPECT_FALSE(d->IsMean() || d->IsMedian() || d->IsMode());
    EXPECT_TRUE(d->IsRange());
    EXPECT_FALSE(Sample(*d, 0).IsMean());

    // The address is kept to show that the refused clearing still remakes the sample, even though
    // Range stays set.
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
    // 30 is the slider's maximum, so the loop also covers the top of the range.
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
    // Twenty regenerations give an unsorted or positive-only sample many chances to appear.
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

std::string OnePlace(double value)
{
    char text[64];
    // snprintf cuts the text to fit the buffer and always ends it with a terminating zero.
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The four statistics of the values, worked out here, as the key shows them.
std::string Statistics(std::vector<long long> values)
{
    // Sorting works on the by-value copy; the median and the range both need the sorted order.
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    double sum = 0;
    std::map<long long, int> counts;
    for (long long v : values)
    {
        // The sum is taken in double from long long values, so values near the 32-bit limits
        // cannot overflow it.
        sum += static_cast<double>(v);
        ++counts[v];
    }
    // An odd count takes the middle value; an even one averages the two middle values, so {3, 4}
    // gives 3.5.
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
    // The map is ordered by value and max_element keeps the first of equal counts, so ties go to
    // the smallest value: {5, 5, 9, 9} gives 5.
    auto most = std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    // A top count of 1 means no value repeats, which gives "None"; a repeated 0 gives "0.0", not
    // "None".
    const std::string mode = most->second > 1 ? OnePlace(static_cast<double>(most->first)) : "None";
    // The words are joined by single spaces in the order mean, median, mode and range, as the
    // key's answer words are.
    return OnePlace(sum / n) + " " + OnePlace(median) + " " + mode + " " +
           OnePlace(static_cast<double>(values.back() - values.front()));
}

// What the teacher sees on opening the topic: the dialog by its title with its options, none
// covering another, and samples whose mean, median, mode and range stand in red in the preview.
TEST(StatComputationDialogTest, ShowsItsOptionsAndSamplesWithTheirAnswers)
{
    auto d = Open();
    EXPECT_EQ("Mean, Median, Mode, and Range", d->GetTitle());
    for (const char* label : {"Computations to Include", "Mean", "Median", "Mode", "Range",
                              "Negative Numbers Allowed", "Arrange Numbers In Order", "Small", "Medium", "Large",
                              "Number of Data Points:     5     ", "Regenerate", "OK", "Cancel"})
        EXPECT_TRUE(DialogCheck::HasLabel(*d, label)) << label;
    EXPECT_EQ("", DialogCheck::LayoutFaults(*d));
    EXPECT_EQ("", DrawingCheck::PreviewFaults(*d->GetPreview(), 2));

    for (const auto& sample : d->GetSamples())
    {
        const DrawingCheck::Words words = DrawingCheck::WordsOf(*sample, true);
        std::vector<long long> values;
        // Words that are not whole numbers, such as "3)", "," and the labels, fail ToLongLong and
        // are skipped.
        for (const wxString& word : wxSplit(words.question, ' ', 0))
        {
            long long value = 0;
            if (word.ToLongLong(&value))
                values.push_back(value);
        }
        ASSERT_EQ(5u, values.size()) << words.question;
        EXPECT_EQ(Statistics(values), words.answer) << words.question;
    }
}
}
