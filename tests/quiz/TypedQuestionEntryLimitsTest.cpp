#include <chrono>
#include <functional>
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/textctrl.h>

#include "model/TextBox.h"
#include "model/TextMeasure.h"
#include "quiz/CustomQuestion.h"
#include "quiz/CustomQuestionDialog.h"
#include "quiz/MultipleChoiceDialog.h"
#include "quiz/QuizTestSupport.h"
#include "quiz/TextQuestionDialogParts.h"
#include "quiz/TrueFalseDialog.h"
#include "quiz/TypedQuestionText.h"
#include "support/TestSupport.h"

namespace
{
const size_t kLimit = TypedQuestionText::kMaxTextLength;

// Lets the dialog's queued work run: the excess of a paste is dropped right after it.
void Settle()
{
    for (int i = 0; i < 3; ++i)
        wxYield();
}

// Pastes the text at the field's insertion point, as the user does.
void Paste(wxTextCtrl* field, const wxString& text)
{
    field->SetFocus();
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
        wxChar filler;
    };
    const Case cases[] = {
        {"description",
         [](wxWindow* parent, std::unique_ptr<wxDialog>& dialog) {
             auto* d = new TrueFalseDialog(parent);
             dialog.reset(d);
             return d->GetDescriptionBox();
         },
         'd'},
        {"question",
         [](wxWindow* parent, std::unique_ptr<wxDialog>& dialog) {
             auto* d = new TrueFalseDialog(parent);
             dialog.reset(d);
             return d->GetQuestionBox()->GetTextCtrl();
         },
         'q'},
        {"open-ended answer, line by line",
         [](wxWindow* parent, std::unique_ptr<wxDialog>& dialog) {
             auto* d = new CustomQuestionDialog(parent);
             dialog.reset(d);
             return d->GetAnswerBox();
         },
         '\n'},
        {"answer choice",
         [](wxWindow* parent, std::unique_ptr<wxDialog>& dialog) {
             auto* d = new MultipleChoiceDialog(parent);
             dialog.reset(d);
             return d->GetChoiceBox(2);
         },
         'c'},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<wxDialog> dialog;
        wxTextCtrl* field = c.field(wxTheApp->GetTopWindow(), dialog);
        const auto t0 = std::chrono::steady_clock::now();
        Paste(field, wxString(c.filler, kLimit));
        EXPECT_EQ(kLimit, field->GetValue().length()) << "as much as the limit is taken";
        const auto t1 = std::chrono::steady_clock::now();
        Paste(field, wxString(c.filler, 50));
        EXPECT_EQ(wxString(c.filler, kLimit), field->GetValue()) << "nothing more";
        const auto t2 = std::chrono::steady_clock::now();
        printf("%s: %ld %ld\n", c.name, (long)std::chrono::duration_cast<std::chrono::milliseconds>(t1 - t0).count(), (long)std::chrono::duration_cast<std::chrono::milliseconds>(t2 - t1).count());
    }
}

// The case of the fault: an answer of many short lines was filed, then refused by the reader,
// which stopped there for good. Now it is cut to what the reader takes, and read back.
TEST(TypedQuestionEntryLimitsTest, AnAnswerPastedPastTheLimitIsFiledAndReadBack)
{
    TextMeasure::FixedMetrics fixed(10, 19);
    TestSupport::TempWorkingDir folder;
    std::unique_ptr<CustomQuestionDialog> dialog(new CustomQuestionDialog(wxTheApp->GetTopWindow()));
    dialog->GetQuestionBox()->GetTextCtrl()->WriteText("Write one line for each");
    Paste(dialog->GetAnswerBox(), wxString("a\n") + wxString('\n', kLimit));
    TestSupport::ClickButton(dialog.get(), TEXT_QUESTION_OK);
    const auto filed = QuizTestSupport::DatabaseQuestions();
    ASSERT_EQ(1u, filed.size());
    const wxString answer = static_cast<CustomQuestion*>(filed[0].get())->GetAnswer();
    EXPECT_EQ(kLimit, answer.length());
    EXPECT_TRUE(answer.StartsWith("a\n"));
}
