/*
 * Tests MultipleChoiceDialog through several paths: its empty starting state, and how ticking
 * "Disable answer choice 'E'" moves an E selection to D and greys E's row. It also covers how the
 * setters load a question, what OK files in the question database, that each way out without OK
 * files nothing, and whether ShowEditDialog returns a new or the same question. Each test builds
 * its own dialog, destroyed afterwards, and holds a TempWorkingDir. Checks on
 * QuestionDatabase::kFileName therefore see only what that test filed.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "kinds/basic/DialogControls.h"
#include "model/TextFormatCode.h"
#include "quiz/MultipleChoiceDialog.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/QuestionDatabase.h"
#include "support/DialogCheck.h"
#include "support/TestSupport.h"
#include "quiz/QuizTestSupport.h"
#include "widgets/TextBox.h"

namespace
{
MultipleChoiceQuestion& AsMultipleChoice(Question& question)
{
    return dynamic_cast<MultipleChoiceQuestion&>(question);
}

class MultipleChoiceDialogTest : public ::testing::Test
{
protected:
    // The dialog is parented to the app's top window and freed with Destroy, as wx top-level
    // windows are.
    void SetUp() override { dialog = new MultipleChoiceDialog(wxTheApp->GetTopWindow()); }
    void TearDown() override { dialog->Destroy(); }

    // Needs at least five choices, since it indexes 0 to 4. WriteText inserts at the caret of the
    // empty box, and ChangeValue sets each choice without sending a text-change event.
    void Fill(const wxString& question, std::vector<wxString> choices)
    {
        dialog->GetQuestionBox()->GetTextCtrl()->WriteText(question);
        for (int k = 0; k < 5; ++k)
            dialog->GetChoiceBox(k)->ChangeValue(choices[k]);
    }
    void TickDisableE(bool ticked) { DialogControls::Set(dialog->GetDisableEBox(), ticked); }
    // Returns the state of E's answer button and checks that E's label and choice box agree with
    // it, so one call covers E's whole row.
    bool EControlsEnabled() const
    {
        const bool button = dialog->GetAnswerButton(4)->IsEnabled();
        EXPECT_EQ(button, dialog->GetELabel()->IsEnabled());
        EXPECT_EQ(button, dialog->GetChoiceBox(4)->IsEnabled());
        return button;
    }

    TestSupport::TempWorkingDir folder;
    MultipleChoiceDialog* dialog = nullptr;
};

// Checks the dialog an edit opened, then confirms or cancels it as the user would.
struct AnswerEdit : wxExpectModalBase<MultipleChoiceDialog, AnswerEdit>
{
    // button is the id clicked at the end, OK or Cancel.
    explicit AnswerEdit(int button) : button(button) {}
    // wxTEST_DIALOG calls this when the edit dialog opens modally. Its return value ends the modal
    // loop, so the dialog's own return code is passed on.
    int OnInvoked(MultipleChoiceDialog* dialog) const override
    {
        EXPECT_EQ("Multiple Choice Question", dialog->GetTitle());
        EXPECT_TRUE(dialog->IsEDisabled()) << "E is disabled in the question, so the box is ticked";
        EXPECT_FALSE(dialog->GetChoiceBox(4)->IsEnabled());
        // The question was built with Correct(4) and DisableE(true). Unlike ticking the box,
        // loading keeps the answer at E.
        EXPECT_EQ(4, dialog->GetAnswer()) << "an answer E stays E, though E is disabled, until one is chosen";
        EXPECT_EQ("ghost", (*dialog->GetChoices())[4]);
        EXPECT_EQ("Old", dialog->GetDescription());
        EXPECT_EQ("\x02" "bPick\x02" "/b one", dialog->GetMainText());
        // Changing choice A gives a confirmed edit something to keep and a cancelled one something
        // to drop.
        dialog->GetChoiceBox(0)->ChangeValue("changed");
        TestSupport::ClickButton(dialog, button);
        return dialog->GetReturnCode();
    }
    int button;
};
}

TEST_F(MultipleChoiceDialogTest, StartsEmptyWithAChosenAndEEnabled)
{
    EXPECT_EQ("Multiple Choice Question", dialog->GetTitle());
    // Each button label begins with a space.
    const char* buttons[] = {" A", " B", " C", " D", " E"};
    for (int k = 0; k < 5; ++k)
    {
        EXPECT_EQ(buttons[k], dialog->GetAnswerButton(k)->GetLabel());
        EXPECT_TRUE(dialog->GetChoiceBox(k)->IsEmpty());
    }
    for (const char* row : {"A)", "B)", "C)", "D)", "E)"})
        EXPECT_NE(nullptr, DialogControls::Find<wxStaticText>(dialog, row)) << row;
    EXPECT_EQ("E)", dialog->GetELabel()->GetLabel());
    EXPECT_NE(nullptr, DialogControls::Find<wxCheckBox>(dialog, "Disable answer choice 'E'"));
    EXPECT_EQ(0, dialog->GetAnswer());
    EXPECT_FALSE(dialog->IsEDisabled());
    EXPECT_TRUE(EControlsEnabled());
}

TEST_F(MultipleChoiceDialogTest, DisablingEMovesItsSelectionToDAndKeepsItsText)
{
    dialog->GetChoiceBox(4)->ChangeValue("kept");
    DialogControls::Select(dialog->GetAnswerButton(4));
    EXPECT_EQ(4, dialog->GetAnswer());
    TickDisableE(true);
    // With E selected, ticking moves the answer from 4 to 3.
    EXPECT_EQ(3, dialog->GetAnswer());
    EXPECT_FALSE(EControlsEnabled());
    EXPECT_EQ("kept", (*dialog->GetChoices())[4]);
    TickDisableE(false);
    EXPECT_TRUE(EControlsEnabled());
    EXPECT_EQ(3, dialog->GetAnswer()) << "enabling leaves the selection where it is";
    // With another answer chosen, disabling E leaves it alone.
    DialogControls::Select(dialog->GetAnswerButton(1));
    TickDisableE(true);
    EXPECT_EQ(1, dialog->GetAnswer());
}

TEST_F(MultipleChoiceDialogTest, SettersLoadAQuestion)
{
    std::vector<wxString> choices = {"a", "b", "c", "d", "e"};
    dialog->SetChoices(choices);
    EXPECT_EQ(choices, *dialog->GetChoices());
    for (int answer : {2, 4, 0})
    {
        dialog->SetAnswer(answer);
        EXPECT_EQ(answer, dialog->GetAnswer());
    }
    // An answer none of the buttons stands for (a file written elsewhere) is kept until one is
    // chosen; so is an answer E with E disabled.
    dialog->SetAnswer(9);
    EXPECT_EQ(9, dialog->GetAnswer());
    dialog->SetAnswer(-1);
    EXPECT_EQ(-1, dialog->GetAnswer());
    DialogControls::Select(dialog->GetAnswerButton(2));
    EXPECT_EQ(2, dialog->GetAnswer());
    // Loading through setters keeps 4 even after E is disabled, whereas ticking the box moved it
    // to 3.
    dialog->SetAnswer(4);
    dialog->SetEDisabled(true);
    EXPECT_EQ(4, dialog->GetAnswer());
    EXPECT_TRUE(dialog->GetDisableEBox()->GetValue());
    EXPECT_FALSE(EControlsEnabled());
    dialog->SetEDisabled(false);
    EXPECT_TRUE(EControlsEnabled());
    // The description is kept untrimmed.
    dialog->SetDescription("  blanks kept  ");
    EXPECT_EQ("  blanks kept  ", dialog->GetDescription());
}

TEST_F(MultipleChoiceDialogTest, OkFilesTheQuestionWithItsMainTextForAnEmptyDescription)
{
    // On OK the description keeps the newline, while the main text has it replaced by a space.
    Fill("Largest planet?\nThink!", {"Mars", "Jupiter", "Venus", "Earth", "Pluto"});
    DialogControls::Select(dialog->GetAnswerButton(1));
    TickDisableE(true);
    TestSupport::ClickButton(dialog, MultipleChoiceDialog::ID_OK);
    EXPECT_EQ(wxID_OK, dialog->GetReturnCode());
    auto filed = QuizTestSupport::DatabaseQuestions();
    ASSERT_EQ(1u, filed.size());
    auto& q = AsMultipleChoice(*filed[0]);
    EXPECT_EQ("Largest planet?\nThink!", q.GetDescription()) << "the main text as typed stands for the description";
    EXPECT_EQ("Largest planet? Think!", q.GetMainText());
    EXPECT_EQ(1, q.GetAnswer());
    // GetIsE reads false when E was disabled, both here and in the confirmed edit.
    EXPECT_FALSE(q.GetIsE());
    EXPECT_EQ("Pluto", q.GetAnswerText(4)) << "a disabled E keeps its text";
    // Only the filed question takes the main text; the dialog's own description field stays empty.
    EXPECT_EQ("", dialog->GetDescription()) << "the caller still gets the description as typed";

    // Every OK files another record, also with the same texts.
    dialog->SetDescription("   ");
    // The same texts are filed again as a second record.
    TestSupport::ClickButton(dialog, MultipleChoiceDialog::ID_OK);
    filed = QuizTestSupport::DatabaseQuestions();
    ASSERT_EQ(2u, filed.size());
    EXPECT_EQ("   ", filed[1]->GetDescription()) << "a description of blanks is not empty";
}

TEST_F(MultipleChoiceDialogTest, CancelEscapeAndTheCloseBoxFileNothing)
{
    Fill("Q", {"a", "b", "c", "d", "e"});
    QuizTestSupport::ExpectEveryWayOutCancels(dialog, MultipleChoiceDialog::ID_CANCEL);
    // No database file is created at all.
    EXPECT_FALSE(wxFileExists(QuestionDatabase::kFileName));
}

TEST_F(MultipleChoiceDialogTest, EditConfirmedGivesANewQuestionAndFilesIt)
{
    std::vector<wxString> choices = {"a", "b", "c", "d", "ghost"};
    // The bold codes around Pick give AnswerEdit a stored main text to compare against.
    MultipleChoiceQuestion original(TextQuestionFields().Text(TextFormatCode::Bold("Pick") + " one").Description("Old"),
                                    MultipleChoiceAnswers().Choices(choices).Correct(4).DisableE(true));
    Question* result = nullptr;
    // Runs the call and answers the modal dialog with AnswerEdit, which clicks OK.
    wxTEST_DIALOG(result = original.ShowEditDialog(wxTheApp->GetTopWindow()), AnswerEdit(MultipleChoiceDialog::ID_OK));
    ASSERT_NE(nullptr, result);
    // A confirmed edit returns a new question that the caller owns, so it is wrapped below while
    // the original stays on the stack.
    ASSERT_NE(&original, result);
    std::unique_ptr<Question> edited(result);
    auto& q = AsMultipleChoice(*edited);
    EXPECT_EQ("changed", q.GetAnswerText(0));
    EXPECT_EQ(4, q.GetAnswer()) << "the answer was not changed";
    EXPECT_FALSE(q.GetIsE());
    EXPECT_EQ("Old", q.GetDescription());
    // The edit filed exactly one record.
    ASSERT_EQ(1u, QuizTestSupport::DatabaseQuestions().size());
}

TEST_F(MultipleChoiceDialogTest, EditCancelledGivesTheSameQuestionAndFilesNothing)
{
    std::vector<wxString> choices = {"a", "b", "c", "d", "ghost"};
    MultipleChoiceQuestion original(TextQuestionFields().Text(TextFormatCode::Bold("Pick") + " one").Description("Old"),
                                    MultipleChoiceAnswers().Choices(choices).Correct(4).DisableE(true));
    Question* result = nullptr;
    wxTEST_DIALOG(result = original.ShowEditDialog(wxTheApp->GetTopWindow()),
                  AnswerEdit(MultipleChoiceDialog::ID_CANCEL));
    // Cancelling returns the original object itself, and its first choice is still "a".
    EXPECT_EQ(&original, result);
    EXPECT_EQ("a", original.GetAnswerText(0));
    EXPECT_FALSE(wxFileExists(QuestionDatabase::kFileName));
}

// What the teacher sees after filling a question and disabling E: the dialog by its title, the
// question, each choice beside its letter, the answer B checked, E's row greyed, and no control
// covering another.
TEST_F(MultipleChoiceDialogTest, LooksFilledIn)
{
    dialog->SetDescription("Planets");
    Fill("Which planet is the largest?", {"Mars", "Jupiter", "Venus", "Earth", "Pluto"});
    DialogControls::Select(dialog->GetAnswerButton(1));
    TickDisableE(true);
    EXPECT_EQ("Multiple Choice Question", dialog->GetTitle());
    for (const char* label : {"Settings", "Set Answer", "Disable answer choice 'E'", "Answer Choices", "A)", "B)",
                              "C)", "D)", "E)", "OK", "Cancel"})
        EXPECT_TRUE(DialogCheck::HasLabel(*dialog, label)) << label;
    // An empty string means no control overlaps another.
    EXPECT_EQ("", DialogCheck::LayoutFaults(*dialog));
    EXPECT_EQ("Planets", dialog->GetDescriptionBox()->GetValue());
    EXPECT_EQ("Which planet is the largest?", dialog->GetQuestionBox()->GetTextCtrl()->GetValue());
    const char* const choices[] = {"Mars", "Jupiter", "Venus", "Earth", "Pluto"};
    for (int k = 0; k < 5; ++k)
    {
        EXPECT_EQ(choices[k], dialog->GetChoiceBox(k)->GetValue()) << k;
        // Only B is checked, and only E's button is disabled.
        EXPECT_EQ(k == 1, dialog->GetAnswerButton(k)->GetValue()) << k;
        EXPECT_EQ(k != 4, dialog->GetAnswerButton(k)->IsEnabled()) << k;
    }
    EXPECT_FALSE(EControlsEnabled());
}
