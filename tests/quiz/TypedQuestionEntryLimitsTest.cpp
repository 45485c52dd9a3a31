#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "model/TextMeasure.h"
#include "quiz/CustomQuestion.h"
#include "quiz/CustomQuestionDialog.h"
#include "quiz/MultipleChoiceDialog.h"
#include "quiz/QuizTestSupport.h"
#include "quiz/TextQuestionDialogParts.h"
#include "quiz/TrueFalseDialog.h"
#include "quiz/TypedQuestionText.h"
#include "support/TestSupport.h"
#include "widgets/TextBox.h"

namespace
{
const size_t kLimit = TypedQuestionText::kMaxTextLength;

// Lets the dialog's queued work run: the excess of a paste is dropped right after it.
void Settle()
{
    for (int i = 0; i < 3; ++i)
        wxYield();
}

// Pastes the text at the end of the field, as the user does after clicking there (a one-line
// field selects all it holds when it takes the focus).
void Paste(wxTextCtrl* field, const wxString& text)
{
    field->SetFocus();
    field->SetInsertionPointEnd();
    field->WriteText(text);
    Settle();
}
}

// Each box of the typed-question dialogs takes no more than the database and the document file
// read back: a paste beyond it keeps the first characters.
TEST(TypedQuestionEntryLimitsTest, EveryTextBoxStopsAtTheLimit)
{
    struct Case
    {
        const char* name;
        std::function<wxTextCtrl*(wxWindow*, std::unique_ptr<wxDialog>&)> field;
        // The text pasted: lines of words, as a teacher pastes them (one endless word costs
        // the toolkit's line breaking minutes); the answer box gets empty lines, the case
        // of the fault.
        const char* line;
    };
    const Case cases[] = {
        {"description",
         [](wxWindow* parent, std::unique_ptr<wxDialog>& dialog) {
             auto* d = new TrueFalseDialog(parent);
             dialog.reset(d);
             return d->GetDescriptionBox();
         },
         "description "},
        {"question",
         [](wxWindow* parent, std::unique_ptr<wxDialog>& dialog) {
             auto* d = new TrueFalseDialog(parent);
             dialog.reset(d);
             return d->GetQuestionBox()->GetTextCtrl();
         },
         "a line of the question\n"},
        {"open-ended answer, line by line",
         [](wxWindow* parent, std::unique_ptr<wxDialog>& dialog) {
             auto* d = new CustomQuestionDialog(parent);
             dialog.reset(d);
             return d->GetAnswerBox();
         },
         "\n"},
        {"answer choice",
         [](wxWindow* parent, std::unique_ptr<wxDialog>& dialog) {
             auto* d = new MultipleChoiceDialog(parent);
             dialog.reset(d);
             return d->GetChoiceBox(2);
         },
         "choice "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        wxString text;
        while (text.length() < kLimit)
            text += c.line;
        text.Truncate(kLimit);
        std::unique_ptr<wxDialog> dialog;
        wxTextCtrl* field = c.field(wxTheApp->GetTopWindow(), dialog);
        Paste(field, text);
        EXPECT_EQ(kLimit, field->GetValue().length()) << "as much as the limit is taken";
        Paste(field, "more");
        EXPECT_EQ(text, field->GetValue()) << "nothing more";
    }
}

// The case of the fault: an answer of many short lines was filed, then refused by the reader,
// which stopped there for good. Now it is cut to what the reader takes, and read back. Twenty
// thousand lines do not fit on a page, so OK refuses them with a message and files nothing; the
// question the dialog holds, filed as a question bank from elsewhere would hold it, reads back.
TEST(TypedQuestionEntryLimitsTest, AnAnswerPastedPastTheLimitIsFiledAndReadBack)
{
    TextMeasure::FixedMetrics fixed(10, 19);
    TestSupport::TempWorkingDir folder;
    std::unique_ptr<CustomQuestionDialog> dialog(new CustomQuestionDialog(wxTheApp->GetTopWindow()));
    dialog->GetQuestionBox()->GetTextCtrl()->WriteText("Write one line for each");
    Paste(dialog->GetAnswerBox(), wxString("a\n") + wxString('\n', kLimit));
    wxTEST_DIALOG(TestSupport::ClickButton(dialog.get(), TEXT_QUESTION_OK),
                  wxExpectModal<wxMessageDialog>(wxOK).Describe("too long for a page"));
    EXPECT_TRUE(QuizTestSupport::DatabaseQuestions().empty());
    CustomQuestion held(TextQuestionFields().Text(dialog->GetMainText()).Description(""), dialog->GetAnswer());
    const QuestionDatabase::Report report = QuestionDatabase().File(held);
    ASSERT_TRUE(report.done) << report.message;
    EXPECT_FALSE(report.HasMessage()) << report.message;
    const auto filed = QuizTestSupport::DatabaseQuestions();
    ASSERT_EQ(1u, filed.size());
    const wxString answer = static_cast<CustomQuestion*>(filed[0].get())->GetAnswer();
    EXPECT_EQ(kLimit, answer.length());
    EXPECT_TRUE(answer.StartsWith("a\n"));
}
