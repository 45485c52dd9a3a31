// Every typed-question dialog files its question in the question database on OK and tells the
// user what the database had to say: a write that failed, or a damaged rest of the file set
// aside. The question still goes into the document, so the dialog ends with OK either way.
#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "kinds/basic/KindRecordTest.h"
#include "model/RecordWriter.h"
#include "model/SafeFileWriter.h"
#include "quiz/CustomQuestion.h"
#include "quiz/CustomQuestionDialog.h"
#include "quiz/MatchingDialog.h"
#include "quiz/MultipleChoiceDialog.h"
#include "quiz/QuizTestSupport.h"
#include "quiz/TextQuestionDialogParts.h"
#include "quiz/TrueFalseDialog.h"
#include "support/ScopedWriteFaults.h"
#include "support/TestSupport.h"

namespace
{
using Bytes = std::vector<unsigned char>;

// One entry per typed-question dialog. make builds a new dialog on each call. okId is the button
// that files, which differs for the multiple-choice and matching dialogs.
struct DialogCase
{
    const char* name;
    // A fresh dialog holding a question described "filed".
    std::function<wxDialog*()> make;
    int okId;
};

// Every maker describes its question "filed", so the tests can tell it from the question already
// in the database. The true/false and matching makers leave their answers at the dialog's
// defaults.
const DialogCase kDialogs[] = {
    {"open-ended",
     [] {
         auto* dialog = new CustomQuestionDialog(wxTheApp->GetTopWindow());
         dialog->SetDescription("filed");
         dialog->SetMainText("Why does it rain?");
         dialog->SetAnswer("Clouds");
         return static_cast<wxDialog*>(dialog);
     },
     TEXT_QUESTION_OK},
    {"true/false",
     [] {
         auto* dialog = new TrueFalseDialog(wxTheApp->GetTopWindow());
         dialog->SetDescription("filed");
         dialog->SetMainText("Ice floats.");
         return static_cast<wxDialog*>(dialog);
     },
     TEXT_QUESTION_OK},
    {"multiple choice",
     [] {
         auto* dialog = new MultipleChoiceDialog(wxTheApp->GetTopWindow());
         dialog->SetDescription("filed");
         dialog->SetMainText("Which is a gas?");
         std::vector<wxString> choices{"steam", "ice", "water", "stone", "wood"};
         dialog->SetChoices(choices);
         return static_cast<wxDialog*>(dialog);
     },
     MultipleChoiceDialog::ID_OK},
    {"matching",
     [] {
         auto* dialog = new MatchingDialog(wxTheApp->GetTopWindow());
         dialog->SetDescription("filed");
         dialog->SetMainText("Match the states.");
         return static_cast<wxDialog*>(dialog);
     },
     MatchingDialog::ID_OK},
};

// Clicks OK on the dialog, expecting one message, whose caption and text are returned.
void OkTold(const DialogCase& c, wxString& caption, wxString& message)
{
    wxDialog* dialog = c.make();
    // The return code is reset so the wxID_OK check below reflects this click alone.
    dialog->SetReturnCode(0);
    // ToldMessage expects exactly one message box and captures its caption and text.
    wxTEST_DIALOG(TestSupport::ClickButton(dialog, c.okId), QuizTestSupport::ToldMessage(&caption, &message).Describe("told"));
    EXPECT_EQ(wxID_OK, dialog->GetReturnCode()) << "the question still goes into the document";
    dialog->Destroy();
}
}

TEST(TypedQuestionFilingTest, EachDialogTellsOfADamagedRestSetAsideAndFilesTheQuestion)
{
    for (const DialogCase& c : kDialogs)
    {
        SCOPED_TRACE(c.name);
        TestSupport::TempWorkingDir folder;
        CustomQuestion kept(TextQuestionFields().Text("Kept?").Description("kept"), "yes");
        // A saved open-ended question, followed by the word 99, which the reader takes as an
        // unknown kind and stops at.
        Bytes bytes = SaveRecord(kept);
        // A record of a kind the database does not hold ends what reads.
        RecordWriter foreign;
        foreign.WriteInt32(99);
        const Bytes tail = foreign.GetBytes();
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        TestSupport::WriteAll(QuestionDatabase::kFileName, bytes);

        wxString caption, message;
        OkTold(c, caption, message);
        EXPECT_EQ("Question Database", caption);
        // One question was readable before the damage.
        EXPECT_TRUE(message.StartsWith("Only the first 1 questions of ")) << message;
        EXPECT_TRUE(message.Contains(QuestionDatabase().GetPath() + ".bak")) << message << " names the copy";
        // The whole file, damage included, is copied byte for byte to the path with ".bak" added.
        EXPECT_EQ(bytes, TestSupport::ReadAll(QuestionDatabase().GetPath() + ".bak"));
        const auto filed = QuizTestSupport::DatabaseQuestions();
        // The readable question stays first, and the newly filed one follows it.
        ASSERT_EQ(2u, filed.size());
        EXPECT_EQ("kept", filed[0]->GetDescription());
        EXPECT_EQ("filed", filed[1]->GetDescription());
    }
}

TEST(TypedQuestionFilingTest, EachDialogTellsOfAFailedWriteAndLeavesTheFileAsItWas)
{
    for (const DialogCase& c : kDialogs)
    {
        SCOPED_TRACE(c.name);
        TestSupport::TempWorkingDir folder;
        CustomQuestion kept(TextQuestionFields().Text("Kept?").Description("kept"), "yes");
        const Bytes before = SaveRecord(kept);
        TestSupport::WriteAll(QuestionDatabase::kFileName, before);

        wxString caption, message;
        {
            // failAfterBytes of 0 makes the writer fail before its first byte. The faults last
            // only for this scope, so the file read afterwards is checked without them.
            SafeFileWriter::Faults faults;
            faults.failAfterBytes = 0;
            ScopedWriteFaults active(faults);
            OkTold(c, caption, message);
        }
        EXPECT_EQ("Error", caption);
        EXPECT_TRUE(message.StartsWith("Unable to save ")) << message;
        EXPECT_TRUE(message.EndsWith("\nNo space left on device")) << message;
        // A failed save leaves the database file as it was before OK.
        EXPECT_EQ(before, TestSupport::ReadAll(QuestionDatabase::kFileName));
    }
}
