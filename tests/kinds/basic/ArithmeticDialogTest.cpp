/*
 * Works ArithmeticDialog through OptionEvents the way a user would: opening it for each topic,
 * changing options, picking digit counts, moving the question slider and pressing OK. After each
 * step it checks the getters, the directions text and the sample questions. ExpectSamplesOf is the
 * shared check that each sample carries the dialog's current operation, range and flags and shows
 * its answer. The last test also checks labels, layout and the preview drawing, and compares the
 * words drawn for each division sample with a quotient and remainder it computes itself.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include "kinds/basic/Arithmetic.h"
#include "kinds/basic/ArithmeticDialog.h"
#include "kinds/basic/OptionEvents.h"
#include "model/RandomSource.h"
#include "support/DialogCheck.h"
#include "support/DrawingCheck.h"
#include "widgets/QuestionPreview.h"

namespace
{
using DialogPtr = OptionEvents::DialogPtr<ArithmeticDialog>;

// wxDynamicCast gives null when the window with this id is not a check box.
wxCheckBox* Box(ArithmeticDialog& dialog, int id)
{
    return wxDynamicCast(dialog.FindWindow(id), wxCheckBox);
}

// The samples show the dialog's options now, and each is a right question of them.
void ExpectSamplesOf(ArithmeticDialog& dialog)
{
    // An ASSERT here returns only from this helper. The calling test goes on.
    ASSERT_EQ(static_cast<size_t>(ArithmeticDialog::kNumSamples), dialog.GetSamples().size());
    for (const auto& sample : dialog.GetSamples())
    {
        Arithmetic& q = dynamic_cast<Arithmetic&>(*sample);
        EXPECT_EQ(dialog.GetOperation(), q.GetOperation());
        EXPECT_EQ(dialog.GetMaxNum(), q.GetMax());
        EXPECT_EQ(dialog.GetMinNum(), q.GetMin());
        EXPECT_EQ(dialog.IsRemainder(), q.GetIsRemainder());
        EXPECT_EQ(dialog.IsNegative(), q.GetIsNegative());
        EXPECT_TRUE(q.GetShowAnswer());
    }
}
}

// Operations 0 to 3 follow the directions array: addition, subtraction, multiplication, division.
// Each topic opens on the two-digit range, 10 to 99, with both flags off and one question.
TEST(ArithmeticDialog, PresetsOfTheFourTopics)
{
    const char* const directions[] = {"Add.", "Subtract.", "Multiply.", "Divide."};
    for (int operation = 0; operation < 4; ++operation)
    {
        SCOPED_TRACE(operation);
        DialogPtr dialog = OptionEvents::OpenFor<ArithmeticDialog>(operation, directions[operation]);
        EXPECT_EQ("Integer Operations", dialog->GetTitle());
        EXPECT_EQ(operation, dialog->GetOperation());
        EXPECT_EQ(directions[operation], dialog->GetDirections());
        EXPECT_EQ(10, dialog->GetMinNum());
        EXPECT_EQ(99, dialog->GetMaxNum());
        EXPECT_FALSE(dialog->IsRemainder());
        EXPECT_FALSE(dialog->IsNegative());
        EXPECT_EQ(1, dialog->GetNumQuestions());
        // The four- and five-digit buttons are turned off only for division.
        EXPECT_EQ(operation != 3, dialog->GetDigitButton(3)->IsEnabled());
        EXPECT_EQ(operation != 3, dialog->GetDigitButton(4)->IsEnabled());
        ExpectSamplesOf(*dialog);
        for (const auto& sample : dialog->GetSamples())
        {
            Arithmetic& q = dynamic_cast<Arithmetic&>(*sample);
            // The quotient range 11 to 99 is one above the minimum of 10, up to the maximum.
            if (operation == 3)
            {
                // Exact divisions with quotients from 11 to 99.
                EXPECT_EQ(0, q.GetFirstNum() % q.GetSecondNum());
                const long long quotient = q.ComputeAnswer();
                EXPECT_TRUE(quotient >= 11 && quotient <= 99) << quotient;
            }
        }
    }
}

TEST(ArithmeticDialog, EveryOptionChangeRebuildsTheSamplesAndResetsTheDirections)
{
    DialogPtr dialog = OptionEvents::OpenFor<ArithmeticDialog>(0, "Add.");
    // Each change runs on the same dialog, in order, and builds on the ones before it. That is why
    // the end state is addition with negatives and remainders both on and the one-digit minimum of
    // 1.
    struct Change
    {
        const char* name;
        std::function<void()> make;
        const char* directions;
    } changes[] = {
        {"Subtraction", [&] { OptionEvents::Choose(OptionEvents::Find<wxRadioButton>(*dialog, "Subtraction")); }, "Subtract."},
        {"Negatives", [&] { OptionEvents::Toggle(Box(*dialog, ArithmeticDialog::kNegativeId)); }, "Subtract."},
        {"Three digits", [&] { OptionEvents::Choose(dialog->GetDigitButton(2)); }, "Subtract."},
        {"Multiplication", [&] { OptionEvents::Choose(OptionEvents::Find<wxRadioButton>(*dialog, "Multiplication")); }, "Multiply."},
        {"Division", [&] { OptionEvents::Choose(OptionEvents::Find<wxRadioButton>(*dialog, "Division")); }, "Divide."},
        {"Remainders", [&] { OptionEvents::Toggle(Box(*dialog, ArithmeticDialog::kRemainderId)); }, "Divide."},
        {"One digit", [&] { OptionEvents::Choose(dialog->GetDigitButton(0)); }, "Divide."},
        {"Regenerate", [&] { OptionEvents::Press(dialog.get(), QuestionDialog::kRegenerateId); }, "Divide."},
        {"Addition", [&] { OptionEvents::Choose(OptionEvents::Find<wxRadioButton>(*dialog, "Addition")); }, "Add."},
    };
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.name);
        // Whatever the user typed is replaced by the operation's sentence.
        dialog->GetDirectionsField()->ChangeValue("My own directions");
        const long drawnBefore = RandomSource::DrawCount();
        change.make();
        // At least two draws per sample shows that every sample was built again, not just some of
        // them.
        EXPECT_GE(RandomSource::DrawCount() - drawnBefore, ArithmeticDialog::kNumSamples * 2);
        // The directions follow the operation only. A change to the sign, digit or remainder
        // options, or Regenerate, sets the current operation's sentence again, for example
        // "Subtract." after Negatives.
        EXPECT_EQ(change.directions, dialog->GetDirections());
        ExpectSamplesOf(*dialog);
    }
    EXPECT_TRUE(dialog->IsAddition());
    EXPECT_TRUE(dialog->IsNegative());
    EXPECT_TRUE(dialog->IsRemainder());
    EXPECT_EQ(1, dialog->GetMinNum());
}

// Division has no four- or five-digit setting, so choosing division moves the choice to three
// digits, 199 to 999. Going back to addition turns the larger buttons on again but keeps three
// digits chosen.
TEST(ArithmeticDialog, DivisionMovesFourAndFiveDigitsToThree)
{
    DialogPtr dialog = OptionEvents::OpenFor<ArithmeticDialog>(0, "Add.");
    OptionEvents::Choose(dialog->GetDigitButton(4));
    EXPECT_EQ(10000, dialog->GetMinNum());
    EXPECT_EQ(100000, dialog->GetMaxNum());
    OptionEvents::Choose(OptionEvents::Find<wxRadioButton>(*dialog, "Division"));
    EXPECT_TRUE(dialog->GetDigitButton(2)->GetValue());
    EXPECT_EQ(199, dialog->GetMinNum());
    EXPECT_EQ(999, dialog->GetMaxNum());
    EXPECT_FALSE(dialog->GetDigitButton(3)->IsEnabled());
    EXPECT_FALSE(dialog->GetDigitButton(4)->IsEnabled());
    ExpectSamplesOf(*dialog);
    OptionEvents::Choose(OptionEvents::Find<wxRadioButton>(*dialog, "Addition"));
    EXPECT_TRUE(dialog->GetDigitButton(3)->IsEnabled());
    EXPECT_TRUE(dialog->GetDigitButton(4)->IsEnabled());
    EXPECT_TRUE(dialog->GetDigitButton(2)->GetValue());
}

TEST(ArithmeticDialog, OkGivesTheChosenNumberOfQuestionsWithTheChosenOptions)
{
    DialogPtr dialog = OptionEvents::OpenFor<ArithmeticDialog>(1, "Subtract.");
    OptionEvents::Choose(dialog->GetDigitButton(2));
    dialog->GetNumberSlider()->SetValue(30);
    // The slider's value is set, and then a thumb-track event is sent by hand so that the dialog's
    // own handler sees the count of 30.
    wxScrollEvent scroll(wxEVT_SCROLL_THUMBTRACK, QuestionDialog::kNumberSliderId, 30);
    scroll.SetEventObject(dialog->GetNumberSlider());
    dialog->GetNumberSlider()->ProcessWindowEvent(scroll);
    OptionEvents::Press(dialog.get(), QuestionDialog::kOkId);
    EXPECT_EQ(wxID_OK, dialog->GetReturnCode());
    ASSERT_EQ(30, dialog->GetNumQuestions());
    // What the topic list then builds, the getters read again for every question.
    for (int i = 0; i < dialog->GetNumQuestions(); ++i)
    {
        // Three-digit subtraction answers run from 200, one above the minimum of 199, up to 999.
        Arithmetic q(dialog->GetOptions());
        const long long answer = q.ComputeAnswer();
        EXPECT_TRUE(answer >= 200 && answer <= 999) << answer;
    }
}

// What the teacher sees on opening the division topic and asking for remainders: the dialog
// by its title with its options, none covering another, and division samples whose quotient and
// remainder stand in red in the preview.
TEST(ArithmeticDialog, ShowsItsOptionsAndDivisionSamplesWithTheirAnswers)
{
    DialogPtr dialog = OptionEvents::OpenFor<ArithmeticDialog>(3, "Divide.");
    // Remainders are turned on so that some samples divide unevenly.
    OptionEvents::Toggle(Box(*dialog, ArithmeticDialog::kRemainderId));
    EXPECT_EQ("Integer Operations", dialog->GetTitle());
    for (const char* label : {"Addition", "Subtraction", "Multiplication", "Division", "Include negative numbers",
                              "For division questions, allow remainders in answers", "Number Size", "Two",
                              "Sample Questions", "Regenerate", "OK", "Cancel"})
        EXPECT_TRUE(DialogCheck::HasLabel(*dialog, label)) << label;
    // An empty string means the check found no overlap or clipping.
    EXPECT_EQ("", DialogCheck::LayoutFaults(*dialog));
    EXPECT_EQ("", DrawingCheck::PreviewFaults(*dialog->GetPreview(), ArithmeticDialog::kNumSamples));

    bool remainderSeen = false;
    for (const auto& sample : dialog->GetSamples())
    {
        Arithmetic& q = dynamic_cast<Arithmetic&>(*sample);
        const long long dividend = q.GetFirstNum(), divisor = q.GetSecondNum();
        ASSERT_GT(divisor, 0);
        // The expected answer text is the quotient, with " R " and the remainder added only when
        // one exists. For example, 157 over 3 gives "52 R 1".
        std::string answer = std::to_string(dividend / divisor);
        if (dividend % divisor != 0)
        {
            answer += " R " + std::to_string(dividend % divisor);
            remainderSeen = true;
        }
        // The second argument asks for the words with the answer shown. Question and answer are
        // read apart.
        const DrawingCheck::Words words = DrawingCheck::WordsOf(q, true);
        EXPECT_EQ(std::to_string(q.GetQuestionNumber()) + ") " + std::to_string(dividend) + " " +
                      std::to_string(divisor),
                  words.question);
        EXPECT_EQ(answer, words.answer);
    }
    // Without this check, a set of samples that all divide evenly would leave the remainder text
    // untested.
    EXPECT_TRUE(remainderSeen);
}
