/*
 * Tests the fraction operation and mixed numbers dialogs through presets, simulated clicks and the
 * samples they rebuild. Each test seeds the random source first so its samples repeat from run to
 * run. Click stands in for a user's click, so the dialogs' own event handlers run. The checks
 * cover the directions text, the number ranges and the exercise each rebuilt sample carries.
 */
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include "kinds/basic/FractionOperation.h"
#include "kinds/basic/FractionOperationDialog.h"
#include "kinds/basic/MixedNumbers.h"
#include "kinds/basic/MixedNumbersDialog.h"
#include "model/RandomSource.h"

namespace
{
// What a click on a radio button or check box sends.
template <typename Control>
void Click(Control* control, wxEventType type)
{
    // The value is set before the event is sent, so a handler that reads the control sees the new
    // state; SetInt(1) gives the same state to handlers that read the event.
    control->SetValue(true);
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(1);
    // A command event sent to the control travels up to the dialog, where the option handlers are
    // bound.
    control->ProcessWindowEvent(event);
}

const FractionOperation& Sample(const QuestionDialog& dialog, size_t i)
{
    // Callers assert the sample count before indexing.
    return static_cast<const FractionOperation&>(*dialog.GetSamples()[i]);
}
}

TEST(FractionOperationDialogTest, DivisionTopicShowsFiveSmallDivisionSamples)
{
    RandomSource::Seed(1);
    FractionOperationDialog dialog(nullptr);
    dialog.SetIsDivision(true);
    dialog.SetDirections("Divide.");
    dialog.GenerateSample();
    EXPECT_EQ("Fraction Operations", dialog.GetTitle());
    EXPECT_TRUE(dialog.IsDivision());
    EXPECT_FALSE(dialog.IsAddition());
    // Operation 3 is division, as the sentences table in the next test shows.
    EXPECT_EQ(3, dialog.GetOperation());
    // Size button 0 is the smallest size: denominators 2 to 13, numerators 1 to 9.
    EXPECT_TRUE(dialog.GetNumeratorSizeButton(0)->GetValue());
    EXPECT_TRUE(dialog.GetDenominatorSizeButton(0)->GetValue());
    ASSERT_EQ(5u, dialog.GetSamples().size());
    for (size_t i = 0; i < 5; ++i)
    {
        const FractionOperation& q = Sample(dialog, i);
        EXPECT_EQ(3, q.GetOperation());
        for (int bottom : {q.GetFirstNumBottom(), q.GetSecondNumBottom()})
        {
            EXPECT_GE(bottom, 2);
            EXPECT_LE(bottom, 13);
        }
        for (int top : {q.GetFirstNumTop(), q.GetSecondNumTop()})
        {
            EXPECT_GE(top, 1);
            EXPECT_LE(top, 9);
        }
    }
}

TEST(FractionOperationDialogTest, OptionChangesRewriteDirectionsAndRebuildSamples)
{
    RandomSource::Seed(2);
    FractionOperationDialog dialog(nullptr);
    dialog.SetIsSubtraction(true);
    dialog.SetDirections("My own words");
    dialog.GenerateSample();
    // The pointer of the first sample is kept only to see that a rebuild replaced it.
    const Question* before = dialog.GetSamples()[0].get();

    // A size change overwrites the user's own directions with the operation's sentence and sets
    // numerators to 40 to 200.
    Click(dialog.GetNumeratorSizeButton(2), wxEVT_RADIOBUTTON);
    EXPECT_EQ("Subtract.", dialog.GetDirections());
    EXPECT_EQ(40, dialog.GetMinNumTop());
    EXPECT_EQ(200, dialog.GetMaxNumTop());
    ASSERT_EQ(5u, dialog.GetSamples().size());
    EXPECT_NE(before, dialog.GetSamples()[0].get());

    Click(dialog.GetThreeBox(), wxEVT_CHECKBOX);
    // With three fractions and like denominators, every sample's three denominators must match.
    Click(dialog.GetLikeBox(), wxEVT_CHECKBOX);
    for (size_t i = 0; i < 5; ++i)
    {
        const FractionOperation& q = Sample(dialog, i);
        EXPECT_TRUE(q.HasThirdFraction());
        EXPECT_EQ(q.GetFirstNumBottom(), q.GetSecondNumBottom());
        EXPECT_EQ(q.GetFirstNumBottom(), q.GetThirdNumBottom());
    }

    // Indexed by operation number, 0 to 3.
    const char* const sentences[4] = {"Add.", "Subtract.", "Multiply.", "Divide."};
    for (int op = 0; op < 4; ++op)
    {
        Click(dialog.GetOperationButton(op), wxEVT_RADIOBUTTON);
        EXPECT_EQ(sentences[op], dialog.GetDirections());
        EXPECT_EQ(op, Sample(dialog, 0).GetOperation());
    }
}

TEST(MixedNumbersDialogTest, ComparingTopicKeepsItsDirectionsUntilAnOptionChanges)
{
    RandomSource::Seed(3);
    MixedNumbersDialog dialog(nullptr);
    // The comparing topic's own directions stay until an option changes.
    const wxString topic = MixedNumbersDialog::DirectionsFor(4);
    dialog.SetDirections(topic);
    dialog.SetExercise(4);
    dialog.GenerateSample();
    EXPECT_EQ("Fractions-Basic", dialog.GetTitle());
    EXPECT_EQ(topic, dialog.GetDirections());
    EXPECT_TRUE(dialog.GetExerciseButton(4)->GetValue());
    EXPECT_TRUE(dialog.GetSizeButton(0)->GetValue());
    ASSERT_EQ(6u, dialog.GetSamples().size());
    for (const auto& sample : dialog.GetSamples())
    {
        EXPECT_EQ(4, static_cast<const MixedNumbers&>(*sample).GetExercise());
        EXPECT_TRUE(sample->GetShowAnswer());
    }

    Click(dialog.GetExerciseButton(2), wxEVT_RADIOBUTTON);
    EXPECT_EQ("Reduce each fraction completely.", dialog.GetDirections());
    EXPECT_EQ(2, static_cast<const MixedNumbers&>(*dialog.GetSamples()[0]).GetExercise());

    // A size change after the exercise change keeps that exercise's sentence, sets 50 to 99, and
    // every rebuilt sample takes the new maximum.
    Click(dialog.GetSizeButton(2), wxEVT_RADIOBUTTON);
    EXPECT_EQ("Reduce each fraction completely.", dialog.GetDirections());
    EXPECT_EQ(50, dialog.GetMinNum());
    EXPECT_EQ(99, dialog.GetMaxNum());
    for (const auto& sample : dialog.GetSamples())
        EXPECT_EQ(99, static_cast<const MixedNumbers&>(*sample).GetMax());
}

TEST(MixedNumbersDialogTest, ExercisePresets)
{
    MixedNumbersDialog dialog(nullptr);
    // Exercises 0 to 3 are kept as given, while 4, 7 and -1 all end as 4; the mixed order shows
    // each call replaces the last.
    for (int exercise : {0, 2, 3, 1, 4, 7, -1})
    {
        dialog.SetExercise(exercise);
        EXPECT_EQ(exercise >= 0 && exercise < 4 ? exercise : 4, dialog.GetExercise());
    }
}
