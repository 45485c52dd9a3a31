// The equation options dialog driven through its controls, as a person would, without showing it.
#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include "kinds/algebra/Equation.h"
#include "kinds/algebra/EquationDialog.h"
#include "kinds/basic/OptionEvents.h"
#include "model/RandomSource.h"
#include "support/DialogCheck.h"
#include "support/DrawingCheck.h"
#include "widgets/QuestionPreview.h"

namespace
{
using OptionEvents::Choose;
using OptionEvents::Find;
using OptionEvents::Toggle;

// Builds the dialog under the application's top window without showing it, presets a format and
// directions, and asks for samples, so each test starts with three samples already placed.
OptionEvents::DialogPtr<EquationDialog> Open(int type)
{
    OptionEvents::DialogPtr<EquationDialog> dialog(new EquationDialog(wxTheApp->GetTopWindow()));
    dialog->SetType(type);
    dialog->SetDirections("Solve for the unknown.");
    dialog->GenerateSample();
    return dialog;
}

Equation& Sample(EquationDialog& dialog, size_t i)
{
    // at throws when there are too few samples, and the reference dynamic_cast throws
    // std::bad_cast when a sample is not an Equation, so either fails the test instead of reading
    // a wrong object.
    return dynamic_cast<Equation&>(*dialog.GetSamples().at(i));
}

// The sample texts, to tell one set from the next.
wxString Texts(EquationDialog& dialog)
{
    wxString all;
    for (const auto& sample : dialog.GetSamples())
        all += dynamic_cast<Equation&>(*sample).GetEquation() + "|";
    return all;
}
}

TEST(EquationDialog, OpensWithTheTopicsFormatSmallNumbersAndThreeSamples)
{
    // A fixed seed makes the generated samples the same on every run.
    RandomSource::Seed(4);
    auto dialog = Open(EQUATION_DOUBLE1);
    EXPECT_EQ("Equations", dialog->GetTitle());
    EXPECT_EQ(EQUATION_DOUBLE1, dialog->GetType());
    EXPECT_FALSE(dialog->IsFractionAnswer());
    EXPECT_FALSE(dialog->IsNegative());
    EXPECT_EQ(1, dialog->GetMinNum());
    EXPECT_EQ(12, dialog->GetMaxNum());
    ASSERT_EQ(3u, dialog->GetSamples().size());
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(EQUATION_DOUBLE1, Sample(*dialog, i).GetType());
        EXPECT_TRUE(Sample(*dialog, i).GetShowAnswer());
        EXPECT_EQ(12, Sample(*dialog, i).GetMaxNum());
    }
    EXPECT_EQ(3u, dialog->GetPreview()->GetNumPlaced());
    // For each format, the radio button found by its label must be the one the dialog returns for
    // that format.
    for (int type = 0; type < EQUATION_TYPE_COUNT; ++type)
        EXPECT_EQ(dialog->GetFormatButton(type), Find<wxRadioButton>(*dialog, EquationTypeLabel(type)));
}

TEST(EquationDialog, WithoutAFormatTheTypeIsSevenAndTheSamplesAreEmpty)
{
    // Each of -1, 6 and 7 leaves the dialog with kNoType, yet it still holds three samples, the
    // first with no equation text.
    for (int preset : {-1, 6, 7})
    {
        auto dialog = Open(preset);
        EXPECT_EQ(EquationDialog::kNoType, dialog->GetType());
        ASSERT_EQ(3u, dialog->GetSamples().size());
        EXPECT_TRUE(Sample(*dialog, 0).GetEquation().empty());
    }
}

TEST(EquationDialog, EveryOptionShowsNewSamplesBuiltWithIt)
{
    RandomSource::Seed(10);
    auto dialog = Open(EQUATION_RATIO);

    // Choose sends the event a click would, so the dialog changes its type and rebuilds the
    // samples. The third sample is checked to show the rebuild reached past the first.
    Choose(Find<wxRadioButton>(*dialog, "Multi-step: ax + b = cx + d"));
    EXPECT_EQ(EQUATION_MULTI1, dialog->GetType());
    EXPECT_EQ(EQUATION_MULTI1, Sample(*dialog, 2).GetType());

    Choose(Find<wxRadioButton>(*dialog, "Large"));
    // Large sets the range to 50..99 and Medium to 8..49, and every sample is rebuilt with the
    // chosen range.
    EXPECT_EQ(50, dialog->GetMinNum());
    EXPECT_EQ(99, dialog->GetMaxNum());
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(50, Sample(*dialog, i).GetMinNum());
        EXPECT_EQ(99, Sample(*dialog, i).GetMaxNum());
    }
    Choose(Find<wxRadioButton>(*dialog, "Medium"));
    EXPECT_EQ(8, Sample(*dialog, 0).GetMinNum());
    EXPECT_EQ(49, Sample(*dialog, 0).GetMaxNum());

    Toggle(Find<wxCheckBox>(*dialog, "Fractions Allowed"));
    EXPECT_TRUE(dialog->IsFractionAnswer());
    EXPECT_TRUE(Sample(*dialog, 1).IsFractions());

    // Twice: two new sets, the second again without negative answers.
    wxCheckBox* negative = Find<wxCheckBox>(*dialog, "Negative Answers Allowed");
    const wxString before = Texts(*dialog);
    // Each toggle must bring a new set. Comparing only before with after two toggles would pass
    // even if the second toggle restored the first set.
    Toggle(negative);
    const wxString withNegatives = Texts(*dialog);
    EXPECT_TRUE(Sample(*dialog, 0).IsNegative());
    Toggle(negative);
    EXPECT_FALSE(Sample(*dialog, 0).IsNegative());
    EXPECT_NE(before, withNegatives);
    EXPECT_NE(withNegatives, Texts(*dialog));

    const wxString again = Texts(*dialog);
    // The regenerate button alone must also produce a new set, still three samples.
    OptionEvents::Press(dialog.get(), QuestionDialog::kRegenerateId);
    EXPECT_NE(again, Texts(*dialog));
    EXPECT_EQ(3u, dialog->GetSamples().size());
}

// What the teacher sees with fractions and negative answers allowed: the dialog by its title with
// its formats and options, none covering another, and samples whose solutions (the unknown equal
// to the reduced answer) stand in red in the preview.
TEST(EquationDialog, SamplesShowTheirAnswersAndTheDialogCanBeSeen)
{
    // Seed 2026 with fractions and negatives on yields samples whose answers include fractions and
    // signs.
    RandomSource::Seed(2026);
    auto dialog = Open(EQUATION_DOUBLE2);
    Toggle(Find<wxCheckBox>(*dialog, "Fractions Allowed"));
    Toggle(Find<wxCheckBox>(*dialog, "Negative Answers Allowed"));
    EXPECT_EQ("Equations", dialog->GetTitle());
    for (const char* label : {"Equation Format", "Options", "Fractions Allowed", "Negative Answers Allowed",
                              "Small", "Medium", "Large", "Regenerate", "OK", "Cancel"})
        EXPECT_TRUE(DialogCheck::HasLabel(*dialog, label)) << label;
    for (int type = 0; type < EQUATION_TYPE_COUNT; ++type)
        EXPECT_TRUE(DialogCheck::HasLabel(*dialog, EquationTypeLabel(type))) << type;
    // Each check returns an empty string when it finds no fault. The preview check is told to
    // expect three placed samples.
    EXPECT_EQ("", DialogCheck::LayoutFaults(*dialog));
    EXPECT_EQ("", DrawingCheck::PreviewFaults(*dialog->GetPreview(), 3));
    for (size_t i = 0; i < 3; ++i)
    {
        Equation& q = Sample(*dialog, i);
        const long long top = q.GetAnswerTop(), bottom = q.GetAnswerBottom();
        ASSERT_NE(0, bottom);
        // std::gcd is never negative, and the signs are dropped before comparing: top -6, bottom 4
        // gives g = 2 and the text x=32, the 3 and 2 run together.
        const long long g = std::gcd(top, bottom);
        const long long shownTop = std::llabs(top / g), shownBottom = std::llabs(bottom / g);
        std::string expected = q.GetUnknownSym().ToStdString() + "=" + std::to_string(shownTop);
        if (shownBottom != 1)
            expected += std::to_string(shownBottom);
        std::string answer = DrawingCheck::WordsOf(q, true).answer;
        // Spaces between the answer's parts are removed so only the characters are compared.
        answer.erase(std::remove(answer.begin(), answer.end(), ' '), answer.end());
        EXPECT_EQ(expected, answer) << q.GetEquation();
    }
}
