/*
 * Checks the open-ended question kind the way callers meet it: built from the dialog's texts,
 * measured, written to a record and read back through the kind factory, drawn with and without its
 * answer, and edited through its dialog. TextMeasure::FixedMetrics pins the text sizes, so wrap
 * points and heights become plain arithmetic. The edit test drives the real CustomQuestionDialog
 * through a modal expectation, so the dialog's own button handlers decide what ShowEditDialog
 * returns and whether a question is filed in the database.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "kinds/basic/KindRecordTest.h"
#include "model/Document.h"
#include "model/Label.h"
#include "model/RecordWriter.h"
#include "model/TextMeasure.h"
#include "quiz/CustomQuestion.h"
#include "quiz/CustomQuestionDialog.h"
#include "quiz/TextQuestionDialogParts.h"
#include "quiz/QuizTestSupport.h"
#include "support/TestSupport.h"
#include "widgets/TextBox.h"

using namespace QuizTestSupport;

namespace
{
// Control-character markers placed around a run of question text. The tests only join and compare
// them as characters, so text holding them must pass through wrapping, records and the dialog
// unchanged.
const wxString B = wxString("\x02") + "b";
const wxString EndB = wxString("\x02") + "/b";

// Answers the edit dialog: checks what it was filled with, changes the texts and presses a
// button of the dialog, so its own handlers run.
struct EditAnswer : wxExpectModalBase<CustomQuestionDialog, EditAnswer>
{
    EditAnswer(int button, wxString description, wxString answer)
        : button(button), description(description), answer(answer)
    {
    }
    // The first four checks fix what ShowEditDialog fills in from the question built in the
    // editing test. Any change there fails every use of this answer before a button is pressed.
    int OnInvoked(CustomQuestionDialog* dialog) const override
    {
        EXPECT_EQ("New Custom Question", dialog->GetTitle()) << "editing keeps the creation title";
        EXPECT_EQ("Fractions", dialog->GetDescription());
        EXPECT_EQ(B + "Half" + EndB + " of 8?", dialog->GetMainText());
        EXPECT_EQ("4\nfour", dialog->GetAnswer());
        // ChangeValue sets the boxes without sending a text event, so the new values reach a
        // question only through what the pressed button's handler reads from the dialog.
        dialog->GetDescriptionBox()->ChangeValue(description);
        dialog->GetAnswerBox()->ChangeValue(answer);
        // wxID_CLOSE stands for the window's close box. It has no button to click, so it goes
        // through PressCloseBox instead.
        if (button == wxID_CLOSE)
            PressCloseBox(dialog);
        else
            TestSupport::ClickButton(dialog, button);
        // wxTEST_DIALOG hands this return code, as set by the dialog's handler, back to the
        // ShowModal call under test.
        return dialog->GetReturnCode();
    }
    int button;
    wxString description, answer;
};
}

TEST(CustomQuestion, BuiltFromTheDialogsTexts)
{
    TextMeasure::FixedMetrics fixed(10, 16);
    // 100 characters of 10 pixels wrap to two lines within 715; the answer's break starts a line.
    wxString longText;
    // Twenty copies of the five-character "abcd " make 100 characters, or 1000 pixels. That is
    // more than the 715 available, so the text wraps into exactly two lines.
    for (int i = 0; i < 20; ++i)
        longText += "abcd ";
    CustomQuestion question(TextQuestionFields().Text(longText).Description("  Fractions \t\n"), "one\ntwo");
    EXPECT_EQ(QT_CUSTOM, question.GetQuestionType());
    EXPECT_EQ(750, question.GetWidth());
    EXPECT_FALSE(question.CanRegenerate());
    EXPECT_EQ(0, question.GetLeeway());
    // The trailing " \t\n" is cut, but the two leading blanks stay.
    EXPECT_EQ("  Fractions", question.GetDescription()) << "only trailing white space goes";
    EXPECT_EQ(2u, question.GetQuestionLines().size());
    EXPECT_EQ((std::vector<wxString>{"one", "two"}), question.GetAnswerLines());
    // Two lines measure 16 + 21, the answer's two the same; then 50 more.
    EXPECT_EQ(37 + 37 + 50, question.GetHeight());
    // CalculateHeight measures again from the current lines. Matching GetHeight shows the
    // constructor stored the measured value.
    EXPECT_EQ(question.GetHeight(), question.CalculateHeight());
    EXPECT_EQ(nullptr, question.Regenerate()) << "an open-ended question is never regenerated";

    // Empty texts still give one question line and one answer line, 20 high each, plus the same 50
    // as above, for 90 in all.
    CustomQuestion empty(TextQuestionFields().Text("").Description("   "), "");
    EXPECT_EQ("", empty.GetDescription());
    EXPECT_EQ(1u, empty.GetQuestionLines().size());
    EXPECT_EQ(1u, empty.GetAnswerLines().size());
    EXPECT_EQ(20 + 20 + 50, empty.GetHeight());

    // The default constructor, used before a record is read, starts at 200 high and 750 wide
    // without measuring anything.
    CustomQuestion forReading;
    EXPECT_EQ(QT_CUSTOM, forReading.GetQuestionType());
    EXPECT_EQ(200, forReading.GetHeight());
    EXPECT_EQ(750, forReading.GetWidth());
    EXPECT_FALSE(forReading.CanRegenerate());
}

TEST(CustomQuestion, RecordsReadBackThroughTheKindFactoryAsTheyWereWritten)
{
    struct Case
    {
        const char* name;
        wxString question, answer, description;
    };
    const Case cases[] = {
        {"plain", "What is 2 + 2?", "4", "Addition"},
        {"bold run and line breaks", B + "Explain" + EndB + " photosynthesis.", "Light\nwater\n\nsugar", ""},
        {"empty", "", "", ""},
        {"beyond ASCII", wxString::FromUTF8("Où est la tête ?"), wxString::FromUTF8("Là — ici"),
         wxString::FromUTF8("Géographie")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A question number is set before saving. The byte check at the end of the loop then shows
        // the copy writes exactly what the original wrote.
        CustomQuestion original(TextQuestionFields().Text(c.question).Description(c.description), c.answer);
        original.SetQuestionNumber(7);
        const std::vector<unsigned char> bytes = SaveRecord(original);
        std::unique_ptr<Question> read = ReadRecord(bytes);
        ASSERT_NE(nullptr, read);
        // dynamic_cast rather than static_cast, so a factory that built another kind from this
        // record fails here instead of misreading the object.
        auto* copy = dynamic_cast<CustomQuestion*>(read.get());
        ASSERT_NE(nullptr, copy);
        EXPECT_EQ(c.question, copy->GetQuestion());
        EXPECT_EQ(c.answer, copy->GetAnswer());
        // The description is compared with the original's, not the case's, because the constructor
        // may already have trimmed it.
        EXPECT_EQ(original.GetDescription(), copy->GetDescription());
        EXPECT_EQ(original.GetQuestionLines(), copy->GetQuestionLines());
        EXPECT_EQ(original.GetAnswerLines(), copy->GetAnswerLines());
        EXPECT_EQ(original.GetHeight(), copy->GetHeight());
        EXPECT_FALSE(copy->CanRegenerate());
        // Writing the copy again must give the same bytes, so reading loses nothing that the
        // writer stores.
        EXPECT_EQ(bytes, SaveRecord(*copy));
    }
}

TEST(CustomQuestion, ARecordKeepsItsStoredHeightAndWrapsAtItsStoredWidth)
{
    TextMeasure::FixedMetrics fixed(10, 16);
    CustomQuestion original(
        TextQuestionFields().Text("one two three four five six seven eight").Description("  kept blanks  "),
        "an answer");
    // No measurement of this text would give this height, so reading back shows whether the height
    // was stored or measured again.
    original.SetHeight(999);
    original.SetWidth(235);   // 200 pixels for the question, 165 for the answer
    std::unique_ptr<Question> read = ReadRecord(SaveRecord(original));
    ASSERT_NE(nullptr, read);
    auto* copy = static_cast<CustomQuestion*>(read.get());
    EXPECT_EQ(999, copy->GetHeight()) << "nothing is measured on reading";
    EXPECT_EQ("  kept blanks", copy->GetDescription());
    // Wrapping the copy's question again at 200 pixels, in the bold 12-point Swiss font, must
    // reproduce its lines. This ties the copy's wrap to the stored width of 235, not the default
    // 750.
    EXPECT_EQ(Label::SetLines(copy->GetQuestion(), 200, wxFont(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL,
                                                                wxFONTWEIGHT_BOLD)),
              copy->GetQuestionLines());
    // More than one line shows the narrow width actually took effect.
    EXPECT_GT(copy->GetQuestionLines().size(), 1u);
}

TEST(CustomQuestion, EveryCutShortRecordIsRefused)
{
    CustomQuestion original(TextQuestionFields().Text(B + "Why?" + EndB).Description("Reasons"), "Because.");
    // The question has markers, a description and an answer, so every field of the record holds
    // something for the helper to cut into.
    ExpectEveryCutShortRecordRefused(original);
}

TEST(CustomQuestion, TheAnswerIsDrawnRedBelowTheQuestionOnlyWhileShown)
{
    CustomQuestion question(
        TextQuestionFields()
            .Text(B + "Name" + EndB +
                  " the three states of water and give an example of each one "
                  "that you can find in your kitchen at home.")
            .Description("States of water"),
        "Solid: ice cubes in the freezer.\nLiquid: water from the tap.\nGas: steam from the kettle.");
    question.SetQuestionNumber(3);
    const int x = 20, y = 15;
    // The image is 40 pixels taller than the question, so anything drawn past the measured height
    // would still show.
    const wxImage hidden = DrawQuestion(question, 800, question.GetHeight() + 40, x, y);
    EXPECT_EQ(-1, RowsWith(hidden, IsRed).first) << "no answer while answers are hidden";
    // Dark rows from the text indent rightwards locate the question text. The first and second
    // members are the top and bottom rows found, or -1 when none.
    const auto textRows = RowsWith(hidden, IsDark, x + CustomQuestion::kTextIndent);
    ASSERT_GE(textRows.first, y);
    // The number stands at the top left, before the text.
    EXPECT_NE(-1, RowsWith(hidden, IsDark, x, x + 20).first);

    question.SetShowAnswer(true);
    const wxImage shown = DrawQuestion(question, 800, question.GetHeight() + 40, x, y);
    const auto red = RowsWith(shown, IsRed);
    ASSERT_NE(-1, red.first);
    EXPECT_GT(red.first, textRows.second + 30) << "the answer begins 40 below the question's text height";
    EXPECT_LT(red.second, y + question.GetHeight()) << "the measured height holds the answer";
    // No red appears left of the text indent: the answer starts under the text, not under the
    // number.
    EXPECT_EQ(-1, RowsWith(shown, IsRed, 0, x + CustomQuestion::kTextIndent).first);
    // The pictures are saved for a person to look at; no check reads them.
    shown.SaveFile(TestSupport::LookDir() + "/custom-question-answer-shown.png", wxBITMAP_TYPE_PNG);
    hidden.SaveFile(TestSupport::LookDir() + "/custom-question-answer-hidden.png", wxBITMAP_TYPE_PNG);
}

TEST(CustomQuestion, EditingGivesANewQuestionAndFilesItOnlyOnOk)
{
    TestSupport::TempWorkingDir folder;
    CustomQuestion original(TextQuestionFields().Text(B + "Half" + EndB + " of 8?").Description("Fractions"),
                            "4\nfour");

    Question* same = nullptr;
    {
        // The inner braces end each wxTEST_DIALOG scope, so its expectation is verified before the
        // next edit starts.
        wxTEST_DIALOG(same = original.ShowEditDialog(wxTheApp->GetTopWindow()),
                      EditAnswer(TEXT_QUESTION_CANCEL, "changed", "changed").Describe("edit cancelled"));
    }
    // Cancel and the close box both return the edited question itself, which tells the caller
    // nothing changed.
    EXPECT_EQ(&original, same);
    {
        wxTEST_DIALOG(same = original.ShowEditDialog(wxTheApp->GetTopWindow()),
                      EditAnswer(wxID_CLOSE, "changed", "changed").Describe("edit closed"));
    }
    EXPECT_EQ(&original, same);
    EXPECT_TRUE(DatabaseQuestions().empty()) << "nothing is filed without OK";

    Question* edited = nullptr;
    {
        wxTEST_DIALOG(edited = original.ShowEditDialog(wxTheApp->GetTopWindow()),
                      EditAnswer(TEXT_QUESTION_OK, "Fractions", "four").Describe("edit confirmed"));
    }
    // The caller owns only a question that differs from the one edited. Wrapping the original here
    // would delete a stack object.
    std::unique_ptr<Question> owned(edited == &original ? nullptr : edited);
    ASSERT_NE(nullptr, owned);
    auto* result = dynamic_cast<CustomQuestion*>(owned.get());
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(B + "Half" + EndB + " of 8?", result->GetQuestion());
    EXPECT_EQ("four", result->GetAnswer());
    EXPECT_EQ("Fractions", result->GetDescription());
    // The dialog's texts went into a new question, and the original keeps its answer.
    EXPECT_EQ("4\nfour", original.GetAnswer()) << "the question edited stays as it was";

    const auto filed = DatabaseQuestions();
    ASSERT_EQ(1u, filed.size());
    // The filed question's record matches the returned one byte for byte, so what OK files and
    // what it hands back are the same question.
    EXPECT_EQ(SaveRecord(*result), SaveRecord(*filed[0]));
}
