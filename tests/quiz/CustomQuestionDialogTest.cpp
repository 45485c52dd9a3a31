/*
 * Tests for the custom question dialog: its fixed title, flags and buttons, setters read back by
 * getters, OK building a question handed to the caller once and appending one database record,
 * every way out short of OK filing nothing, a failed write reported while OK still ends the
 * dialog, and the drawn layout. Each test gets a fresh dialog under the app's top window and its
 * own working folder, so the database file checked by its plain name holds only that test's
 * records.
 */
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "kinds/basic/KindRecordTest.h"
#include "model/SafeFileWriter.h"
#include "quiz/CustomQuestion.h"
#include "quiz/CustomQuestionDialog.h"
#include "quiz/QuizTestSupport.h"
#include "quiz/TextQuestionDialogParts.h"
#include "support/ScopedWriteFaults.h"
#include "support/DialogCheck.h"
#include "support/TestSupport.h"
#include "widgets/TextBox.h"

using namespace QuizTestSupport;

namespace
{
// A \x02 byte followed by "b" or "/b" opens or closes bold in the main text;
// GetMainTextUnformatted drops these markers, so B + "Bold" + EndB + " and plain" reads back as
// "Bold and plain".
const wxString B = wxString("\x02") + "b";
const wxString EndB = wxString("\x02") + "/b";

class CustomQuestionDialogTest : public ::testing::Test
{
protected:
    // The dialog belongs to the window system once created, so TearDown ends it with Destroy
    // rather than delete.
    void SetUp() override { dialog = new CustomQuestionDialog(wxTheApp->GetTopWindow()); }
    void TearDown() override { dialog->Destroy(); }

    // Types into the question box, the bold toggle off.
    void TypeQuestion(const wxString& text) { dialog->GetQuestionBox()->GetTextCtrl()->WriteText(text); }
    // The answer box is itself the text control, while the question box wraps one reached through
    // GetTextCtrl.
    void TypeAnswer(const wxString& text) { dialog->GetAnswerBox()->WriteText(text); }

    TestSupport::TempWorkingDir folder;
    CustomQuestionDialog* dialog = nullptr;
};
}

TEST_F(CustomQuestionDialogTest, IsTheFixedDialogWithItsOwnButtonIds)
{
    EXPECT_EQ("New Custom Question", dialog->GetTitle());
    EXPECT_FALSE(dialog->HasFlag(wxRESIZE_BORDER));
    EXPECT_TRUE(dialog->HasFlag(wxCLOSE_BOX));
    auto* ok = wxDynamicCast(dialog->FindWindow(TEXT_QUESTION_OK), wxButton);
    auto* cancel = wxDynamicCast(dialog->FindWindow(TEXT_QUESTION_CANCEL), wxButton);
    ASSERT_NE(nullptr, ok);
    ASSERT_NE(nullptr, cancel);
    EXPECT_EQ("OK", ok->GetLabel());
    EXPECT_EQ("Cancel", cancel->GetLabel());
    EXPECT_TRUE(dialog->GetAnswerBox()->IsMultiLine());
    EXPECT_TRUE(dialog->GetDescriptionBox()->IsSingleLine());
    EXPECT_EQ("", dialog->GetMainText());
    EXPECT_EQ("", dialog->GetAnswer());
    EXPECT_EQ("", dialog->GetDescription());
}

TEST_F(CustomQuestionDialogTest, SettersFillTheBoxesTheGettersRead)
{
    dialog->SetMainText(B + "Bold" + EndB + " and plain");
    dialog->SetAnswer("first line\nsecond line");
    dialog->SetDescription("  padded  ");
    EXPECT_EQ(B + "Bold" + EndB + " and plain", dialog->GetMainText());
    EXPECT_EQ("Bold and plain", dialog->GetMainTextUnformatted());
    EXPECT_EQ("first line\nsecond line", dialog->GetAnswer());
    EXPECT_EQ("  padded  ", dialog->GetDescription()) << "the description box is read untrimmed";
}

TEST_F(CustomQuestionDialogTest, OkFilesTheQuestionUnderItsDescriptionOrItsPlainText)
{
    struct Case
    {
        const char* name;
        wxString typedDescription;
        wxString filedDescription;
        // The document's question keeps the description as typed, trimmed.
        wxString handedDescription;
    };
    // The filed description falls back to the question as typed only when the box is empty: ""
    // files "Explain\nplants.", while "   " is not empty, so it is kept and then trimmed to "" in
    // both the record and the handed question.
    const Case cases[] = {
        {"typed", "Photosynthesis", "Photosynthesis", "Photosynthesis"},
        {"empty: the question as typed", "", "Explain\nplants.", ""},
        {"blanks only: kept, then trimmed", "   ", "", ""},
    };
    // The database file stays in the same folder across cases, so after the three OKs it holds 1,
    // 2, then 3 records, and the newest is always last.
    size_t filedCount = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case needs its own dialog because OK ends it and TakeQuestion empties it.
        auto* fresh = new CustomQuestionDialog(wxTheApp->GetTopWindow());
        fresh->GetQuestionBox()->GetTextCtrl()->WriteText("Explain\nplants.");
        fresh->GetAnswerBox()->WriteText("Light\nand water");
        fresh->SetDescription(c.typedDescription);
        TestSupport::ClickButton(fresh, TEXT_QUESTION_OK);
        EXPECT_EQ(wxID_OK, fresh->GetReturnCode());
        EXPECT_EQ(c.typedDescription, fresh->GetDescription()) << "the caller gets the box as typed";
        const std::unique_ptr<CustomQuestion> handed = fresh->TakeQuestion();
        EXPECT_EQ(nullptr, fresh->TakeQuestion()) << "the question is handed over once";
        // The dialog is destroyed before the ASSERTs below, so one that returns early leaves no
        // dialog open.
        fresh->Destroy();
        ASSERT_NE(nullptr, handed) << "OK hands over the question it built";
        // The handed question joins the typed lines with a blank as well, while the answer keeps
        // its line break.
        EXPECT_EQ("Explain plants.", handed->GetQuestion());
        EXPECT_EQ("Light\nand water", handed->GetAnswer());
        EXPECT_EQ(c.handedDescription, handed->GetDescription());

        const auto filed = DatabaseQuestions();
        ASSERT_EQ(++filedCount, filed.size()) << "every OK appends one record";
        auto* last = dynamic_cast<CustomQuestion*>(filed.back().get());
        ASSERT_NE(nullptr, last);
        EXPECT_EQ("Explain plants.", last->GetQuestion()) << "the coded text joins its lines with a blank";
        EXPECT_EQ("Light\nand water", last->GetAnswer());
        EXPECT_EQ(c.filedDescription, last->GetDescription());
    }
}

TEST_F(CustomQuestionDialogTest, CancelEscapeAndTheCloseBoxFileNothing)
{
    TypeQuestion("Never filed");
    TypeAnswer("no");
    ExpectEveryWayOutCancels(dialog, TEXT_QUESTION_CANCEL);
    EXPECT_FALSE(wxFileExists(QuestionDatabase::kFileName));
    EXPECT_EQ(nullptr, dialog->TakeQuestion()) << "no question is built";
}

TEST_F(CustomQuestionDialogTest, AFailedAppendIsReportedAndTheDialogStillEndsWithOk)
{
    TypeQuestion("Kept in the document");
    SafeFileWriter::Faults faults;
    // A limit of zero bytes makes the first write fail, for as long as the scoped faults below
    // stay alive.
    faults.failAfterBytes = 0;
    ScopedWriteFaults active(faults);
    {
        // The OK click must raise a modal message box, which is answered with OK; if no such box
        // appears, the test fails instead of hanging.
        wxTEST_DIALOG(TestSupport::ClickButton(dialog, TEXT_QUESTION_OK),
                      wxExpectModal<wxMessageDialog>(wxOK).Describe("the database could not be written"));
    }
    EXPECT_EQ(wxID_OK, dialog->GetReturnCode());
    EXPECT_TRUE(TestSupport::ReadAll(QuestionDatabase::kFileName).empty()) << "no record is filed";
    const std::unique_ptr<CustomQuestion> kept = dialog->TakeQuestion();
    ASSERT_NE(nullptr, kept) << "the document still gets the question";
    EXPECT_EQ("Kept in the document", kept->GetQuestion());
}

// What the teacher sees on opening a filled question: the dialog by its title, the description,
// the question with its bold word, the answer, each part under its heading, and no control
// covering another.
TEST_F(CustomQuestionDialogTest, LooksAsDrawn)
{
    dialog->SetDescription("States of water");
    dialog->SetMainText(B + "Name" + EndB + " the three states of water.");
    dialog->SetAnswer("ice, water, steam");
    EXPECT_EQ("New Custom Question", dialog->GetTitle());
    // Labels come in the order the dialog holds its controls: each heading, then its prompt, then
    // the buttons.
    EXPECT_EQ((std::vector<std::string>{"Question Identification",
                                        "Enter a short description or name for this question (optional): ",
                                        "Question", "Enter question text here.", "Bold Text: ", "Answer", "Enter answer text here.",
                                        "OK", "Cancel"}),
              DialogCheck::Labels(*dialog));
    // An empty string means the layout check found no control overlapping another or clipped.
    EXPECT_EQ("", DialogCheck::LayoutFaults(*dialog));
    EXPECT_EQ("States of water", dialog->GetDescriptionBox()->GetValue());
    wxTextCtrl* question = dialog->GetQuestionBox()->GetTextCtrl();
    EXPECT_EQ("Name the three states of water.", question->GetValue());
    // The bold word set through the markers shows as bold in the control, while its value carries
    // no markers.
    EXPECT_EQ("Name", DialogCheck::BoldText(*question));
    EXPECT_EQ("ice, water, steam", dialog->GetAnswerBox()->GetValue());
    EXPECT_GT(dialog->GetSize().x, 500);
}
