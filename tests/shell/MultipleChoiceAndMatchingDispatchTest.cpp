/*
 * Drives the topic list's "New Multiple Choice Question" and "New Matching Question" rows through
 * their modal dialogs, then checks what reaches the document, the change recorder and the question
 * database. Each dialog gets a wxExpectModal handler that fills its fields and then presses a
 * button chosen by the test, so OK and Cancel share one handler per dialog. The fixture opens a
 * test-project document that starts with one cell, so a newly added question is cell 2.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "model/TextBox.h"
#include "quiz/MatchingDialog.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceDialog.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/QuestionDatabase.h"
#include "support/TestSupport.h"
#include "quiz/QuizTestSupport.h"
#include "tests/shell/TopicListFixture.h"

namespace
{
// Writes a question into the multiple-choice dialog and presses one of its buttons.
struct AnswerMultipleChoice : wxExpectModalBase<MultipleChoiceDialog, AnswerMultipleChoice>
{
    explicit AnswerMultipleChoice(int button) : button(button) {}
    // Runs while the dialog is modal. Its return value becomes the modal call's result, so the
    // pressed button decides what the activated row sees.
    int OnInvoked(MultipleChoiceDialog* dialog) const override
    {
        dialog->GetQuestionBox()->GetTextCtrl()->WriteText("Which is prime?");
        std::vector<wxString> choices = {"4", "6", "7", "9", "10"};
        dialog->SetChoices(choices);
        dialog->SetAnswer(2);
        // The OK test expects this ticked box to come out as E off on the stored question.
        dialog->SetIsE(true);
        TestSupport::ClickButton(dialog, button);
        return dialog->GetReturnCode();
    }
    int button;
};

// Checks the matching dialog's preset instructions, adds a pair and presses one of its buttons.
struct AnswerMatching : wxExpectModalBase<MatchingDialog, AnswerMatching>
{
    explicit AnswerMatching(int button) : button(button) {}
    int OnInvoked(MatchingDialog* dialog) const override
    {
        // Its two trailing blanks are trimmed: the text ends in bold, without a closing code.
        EXPECT_EQ("\x02" "bMatching.", dialog->GetMainText());
        EXPECT_EQ("Matching.  ", dialog->GetMainTextUnformatted());
        // The pair is added with ID_ADD before the final button is pressed, so on OK the question
        // holds exactly this one pair.
        dialog->GetClueBox()->SetValue("cat");
        dialog->GetAnswerBox()->SetValue("meow");
        TestSupport::ClickButton(dialog, MatchingDialog::ID_ADD);
        TestSupport::ClickButton(dialog, button);
        return dialog->GetReturnCode();
    }
    int button;
};

class MultipleChoiceAndMatchingDispatchTest : public TopicListFixture
{
protected:
    // Order matters here. The list gets the document before Set fills in the project's rows, and
    // the recorder watches that same document, so its copy count reflects only these tests'
    // changes.
    void SetUp() override
    {
        TopicListFixture::SetUp();
        document = NewDocument(PROJECT_TEST);
        list->SetDocument(document);
        list->Set(PROJECT_TEST);
        recorder.document = document;
    }

    // Rows are indented by four spaces, so the label is matched with that prefix. A missing label
    // fails the test and gives -1.
    long RowOf(const char* label)
    {
        for (long i = 0; i < list->GetItemCount(); ++i)
            if (list->GetItemText(i) == "    " + wxString(label))
                return i;
        ADD_FAILURE() << label << " is not in the list";
        return -1;
    }

    // Counts the questions filed in the question database. Each accepted dialog should file
    // exactly one.
    size_t FiledCount() { return QuizTestSupport::DatabaseQuestions().size(); }

    TestSupport::TempWorkingDir folder;
    Document* document = nullptr;
};
}

// One OK should give one new question at cell 2, one recorded copy and one filed question.
TEST_F(MultipleChoiceAndMatchingDispatchTest, OkAddsOneMultipleChoiceQuestionAsOneChange)
{
    wxTEST_DIALOG(Activate(RowOf("New Multiple Choice Question")), AnswerMultipleChoice(MultipleChoiceDialog::ID_OK));
    ASSERT_EQ(2, document->GetNumCells());
    auto* q = dynamic_cast<MultipleChoiceQuestion*>(document->GetQuestion(2));
    ASSERT_NE(nullptr, q);
    EXPECT_EQ("Which is prime?", q->GetMainText());
    EXPECT_EQ(2, q->GetAnswer());
    EXPECT_FALSE(q->GetIsE()) << "the dialog's ticked box means E is off";
    EXPECT_EQ("", q->GetDescription()) << "the document keeps the description as typed";
    EXPECT_EQ(1, recorder.copies);
    EXPECT_EQ(1u, FiledCount());
}

TEST_F(MultipleChoiceAndMatchingDispatchTest, OkAddsOneMatchingQuestionWithThePresetInstructions)
{
    wxTEST_DIALOG(Activate(RowOf("New Matching Question")), AnswerMatching(MatchingDialog::ID_OK));
    ASSERT_EQ(2, document->GetNumCells());
    auto* q = dynamic_cast<MatchingQuestion*>(document->GetQuestion(2));
    ASSERT_NE(nullptr, q);
    EXPECT_EQ("\x02" "bMatching.", q->GetMainText());
    EXPECT_EQ((MatchingQuestion::Pairs{{"cat", "meow"}}), q->GetPairs());
    EXPECT_EQ(1, recorder.copies);
    EXPECT_EQ(1u, FiledCount());
}

// Both dialogs are cancelled in turn. The document keeps its single starting cell, nothing is
// recorded and nothing is filed.
TEST_F(MultipleChoiceAndMatchingDispatchTest, CancelAddsAndFilesNothing)
{
    wxTEST_DIALOG(Activate(RowOf("New Multiple Choice Question")),
                  AnswerMultipleChoice(MultipleChoiceDialog::ID_CANCEL));
    wxTEST_DIALOG(Activate(RowOf("New Matching Question")), AnswerMatching(MatchingDialog::ID_CANCEL));
    EXPECT_EQ(1, document->GetNumCells());
    EXPECT_EQ(0, recorder.copies);
    EXPECT_EQ(0u, FiledCount());
}
