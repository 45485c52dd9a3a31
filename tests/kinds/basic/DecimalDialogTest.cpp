/*
 * Tests the decimal operations dialog by opening it through OptionEvents for one of four operation
 * topics, choosing its radio buttons and pressing its buttons, then reading back its options, its
 * sample questions and its drawn preview. ExpectSamplesOf is called after each change to check
 * that every sample was built from the dialog's current options and shows its answer.
 * RestrictedEnabled and RestrictedDisabled test the third and fourth buttons of both the
 * whole-size group and the places group, the ones that division turns off. Each test opens its own
 * dialog.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include "kinds/basic/DecimalDialog.h"
#include "kinds/basic/DecimalOperation.h"
#include "kinds/basic/OptionEvents.h"
#include "model/NumberParser.h"
#include "model/RandomSource.h"
#include "support/DialogCheck.h"
#include "support/DrawingCheck.h"
#include "widgets/QuestionPreview.h"

namespace
{
using DialogPtr = OptionEvents::DialogPtr<DecimalDialog>;

// Fails at once unless there are exactly kNumSamples samples, then checks that each sample carries
// the dialog's operation, whole range and mantissa range, and has its answer shown.
void ExpectSamplesOf(DecimalDialog& dialog)
{
    ASSERT_EQ(static_cast<size_t>(DecimalDialog::kNumSamples), dialog.GetSamples().size());
    for (const auto& sample : dialog.GetSamples())
    {
        // The samples are held as generic questions; the cast throws std::bad_cast if one is not a
        // DecimalOperation, which fails the test.
        DecimalOperation& q = dynamic_cast<DecimalOperation&>(*sample);
        EXPECT_EQ(dialog.GetOperation(), q.GetOperation());
        EXPECT_EQ(dialog.GetMaxNum(), q.GetMax());
        EXPECT_EQ(dialog.GetMinNum(), q.GetMin());
        EXPECT_EQ(dialog.GetMaxNumMantissa(), q.GetMaxMantissa());
        EXPECT_EQ(dialog.GetMinNumMantissa(), q.GetMinMantissa());
        EXPECT_TRUE(q.GetShowAnswer());
    }
}

// True only when all four of the third and fourth buttons (index 2 and 3) of the whole and places
// groups are enabled; RestrictedDisabled is its strict opposite, so a mix of states makes both
// false.
bool RestrictedEnabled(DecimalDialog& dialog)
{
    return dialog.GetWholeButton(2)->IsEnabled() && dialog.GetWholeButton(3)->IsEnabled() &&
           dialog.GetPlacesButton(2)->IsEnabled() && dialog.GetPlacesButton(3)->IsEnabled();
}

bool RestrictedDisabled(DecimalDialog& dialog)
{
    return !dialog.GetWholeButton(2)->IsEnabled() && !dialog.GetWholeButton(3)->IsEnabled() &&
           !dialog.GetPlacesButton(2)->IsEnabled() && !dialog.GetPlacesButton(3)->IsEnabled();
}
}

TEST(DecimalDialog, PresetsOfTheFourTopics)
{
    const char* const directions[] = {"Add.", "Subtract.", "Multiply.", "Divide."};
    // Operation indexes 0 to 3 are addition, subtraction, multiplication and division, in that
    // order, matching the directions array.
    for (int operation = 0; operation < 4; ++operation)
    {
        SCOPED_TRACE(operation);
        DialogPtr dialog = OptionEvents::OpenFor<DecimalDialog>(operation, directions[operation]);
        EXPECT_EQ("Decimal Operations", dialog->GetTitle());
        EXPECT_EQ(operation, dialog->GetOperation());
        EXPECT_EQ(directions[operation], dialog->GetDirections());
        // Whole parts of the answer from 2 to 9, tenths.
        EXPECT_EQ(1, dialog->GetMinNum());
        EXPECT_EQ(9, dialog->GetMaxNum());
        EXPECT_EQ(1, dialog->GetMinNumMantissa());
        EXPECT_EQ(10, dialog->GetMaxNumMantissa());
        // Only division (operation 3) starts with the larger sizes turned off; the other three
        // start with them on.
        EXPECT_EQ(operation == 3, RestrictedDisabled(*dialog));
        EXPECT_EQ(operation != 3, RestrictedEnabled(*dialog));
        ExpectSamplesOf(*dialog);
    }
}

// Each case chooses a whole button and a places button by index, then division. If either index is
// above 1, both groups end at index 1, for example {3, 0} becomes {1, 1}. If both are already at 0
// or 1, they stay where they were.
TEST(DecimalDialog, DivisionMovesBothGroupsToTwoWhenEitherIsBeyondIt)
{
    struct Case
    {
        int whole;
        int places;
        int wholeAfter;
        int placesAfter;
    } cases[] = {{3, 0, 1, 1}, {0, 2, 1, 1}, {2, 3, 1, 1}, {0, 0, 0, 0}, {1, 0, 1, 0}, {0, 1, 0, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.whole << " " << c.places);
        DialogPtr dialog = OptionEvents::OpenFor<DecimalDialog>(0, "Add.");
        // The choices are made under addition, where all four buttons of each group are enabled,
        // so any index can be chosen.
        OptionEvents::Choose(dialog->GetWholeButton(c.whole));
        OptionEvents::Choose(dialog->GetPlacesButton(c.places));
        OptionEvents::Choose(OptionEvents::Find<wxRadioButton>(*dialog, "Division"));
        EXPECT_TRUE(dialog->GetWholeButton(c.wholeAfter)->GetValue());
        EXPECT_TRUE(dialog->GetPlacesButton(c.placesAfter)->GetValue());
        EXPECT_TRUE(RestrictedDisabled(*dialog));
        ExpectSamplesOf(*dialog);
        // Another operation enables them again and leaves the choices where they are.
        OptionEvents::Choose(OptionEvents::Find<wxRadioButton>(*dialog, "Multiplication"));
        EXPECT_TRUE(RestrictedEnabled(*dialog));
        EXPECT_TRUE(dialog->GetWholeButton(c.wholeAfter)->GetValue());
        EXPECT_TRUE(dialog->GetPlacesButton(c.placesAfter)->GetValue());
    }
}

// The custom directions are typed in before any change, so that each change can be shown to keep
// them instead of restoring the preset text.
TEST(DecimalDialog, EveryOptionChangeRebuildsTheSamplesAndKeepsTheDirections)
{
    DialogPtr dialog = OptionEvents::OpenFor<DecimalDialog>(0, "Add.");
    dialog->GetDirectionsField()->ChangeValue("Add these, then check with a calculator.");
    struct Change
    {
        const char* name;
        std::function<void()> make;
    } changes[] = {
        {"Subtraction", [&] { OptionEvents::Choose(OptionEvents::Find<wxRadioButton>(*dialog, "Subtraction")); }},
        {"Whole Four", [&] { OptionEvents::Choose(dialog->GetWholeButton(3)); }},
        {"Places Three", [&] { OptionEvents::Choose(dialog->GetPlacesButton(2)); }},
        {"Multiplication", [&] { OptionEvents::Choose(OptionEvents::Find<wxRadioButton>(*dialog, "Multiplication")); }},
        {"Regenerate", [&] { OptionEvents::Press(dialog.get(), QuestionDialog::kRegenerateId); }},
        {"Division", [&] { OptionEvents::Choose(OptionEvents::Find<wxRadioButton>(*dialog, "Division")); }},
    };
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.name);
        // Each sample draws at least four random values, so a rise of kNumSamples * 4 or more in
        // the draw count shows that every sample was generated again.
        const long drawnBefore = RandomSource::DrawCount();
        change.make();
        EXPECT_GE(RandomSource::DrawCount() - drawnBefore, DecimalDialog::kNumSamples * 4);
        EXPECT_EQ("Add these, then check with a calculator.", dialog->GetDirections());
        ExpectSamplesOf(*dialog);
    }
    // Traced through the list: division is last (operation 3), and it moved the whole group from
    // index 3 to index 1 (max 99) and the places group from index 2 to index 1 (denominator 100).
    EXPECT_EQ(3, dialog->GetOperation());
    EXPECT_EQ(99, dialog->GetMaxNum());
    EXPECT_EQ(100, dialog->GetMaxNumMantissa());
}

TEST(DecimalDialog, OkGivesTheChosenNumberOfQuestionsWithTheChosenOptions)
{
    DialogPtr dialog = OptionEvents::OpenFor<DecimalDialog>(2, "Multiply.");
    OptionEvents::Choose(dialog->GetWholeButton(1));
    OptionEvents::Choose(dialog->GetPlacesButton(1));
    // SetValue on a wxSlider sends no event, so the scroll event is built and sent by hand to make
    // the dialog read the new count of 12.
    dialog->GetNumberSlider()->SetValue(12);
    wxScrollEvent scroll(wxEVT_SCROLL_CHANGED, QuestionDialog::kNumberSliderId, 12);
    scroll.SetEventObject(dialog->GetNumberSlider());
    dialog->GetNumberSlider()->ProcessWindowEvent(scroll);
    OptionEvents::Press(dialog.get(), QuestionDialog::kOkId);
    EXPECT_EQ(wxID_OK, dialog->GetReturnCode());
    ASSERT_EQ(12, dialog->GetNumQuestions());
    for (int i = 0; i < dialog->GetNumQuestions(); ++i)
    {
        // Each question is built from the options the dialog hands out after OK, which is how its
        // caller generates the questions; with whole and places at index 1, the divisor is at
        // least 1 and the first operand is at most 100.
        DecimalOperation q(dialog->GetOptions());
        EXPECT_EQ(2, q.GetOperation());
        EXPECT_GE(q.GetSecondNum(), 1.0);
        EXPECT_LE(q.GetFirstNum(), 100.0);
    }
}

// The dialog as the user sees it and its samples, drawn for a person to look at.
// What the teacher sees on opening the decimal multiplication topic with two places: the decimal
// dialog by its title (not the integer one) with its options, none covering another, and
// multiplication samples of decimals whose products stand in red in the preview.
TEST(DecimalDialog, ShowsItsOptionsAndDecimalSamplesWithTheirAnswers)
{
    DialogPtr dialog = OptionEvents::OpenFor<DecimalDialog>(2, "Multiply.");
    OptionEvents::Choose(dialog->GetPlacesButton(1));
    EXPECT_EQ("Decimal Operations", dialog->GetTitle());
    for (const char* label : {"Addition", "Subtraction", "Multiplication", "Division", "Whole Number Size",
                              "Fractional Number Size", "Sample Questions", "Regenerate", "OK", "Cancel"})
        EXPECT_TRUE(DialogCheck::HasLabel(*dialog, label)) << label;
    EXPECT_EQ("", DialogCheck::LayoutFaults(*dialog));
    // An empty string from each check means no faults were found: no controls overlap, and the
    // preview draws all kNumSamples samples.
    EXPECT_EQ("", DrawingCheck::PreviewFaults(*dialog->GetPreview(), DecimalDialog::kNumSamples));

    for (const auto& sample : dialog->GetSamples())
    {
        DecimalOperation& q = dynamic_cast<DecimalOperation&>(*sample);
        // The second argument asks for the words with the answer shown, so words.answer holds the
        // product as drawn.
        const DrawingCheck::Words words = DrawingCheck::WordsOf(q, true);
        // The question's number, the first factor, the sign and the second factor.
        const wxArrayString given = wxSplit(words.question, ' ', 0);
        ASSERT_EQ(4u, given.size()) << words.question;
        EXPECT_EQ("x", given[2]);
        const wxString shown[] = {given[1], given[3], words.answer};
        double value[3] = {};
        for (int i = 0; i < 3; ++i)
        {
            ASSERT_TRUE(NumberParser::ParseDecimal(shown[i], value[i])) << shown[i];
            EXPECT_TRUE(shown[i].Contains(".")) << shown[i];
        }
        // The parsed product of the two shown factors must equal the shown answer, so the preview
        // and the stored question cannot disagree.
        EXPECT_NEAR(value[0] * value[1], value[2], 1e-9) << words.question << " = " << words.answer;
    }
}
