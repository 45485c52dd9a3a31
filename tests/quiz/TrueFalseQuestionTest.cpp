/*
 * Tests the true/false question kind and its edit dialog. It covers building a question from
 * dialog values and the height it measures, the round trip of its stored record including how a
 * stored answer word reads back, refusal of truncated records, and drawing with only the correct
 * choice red while answers show. It also checks that Regenerate gives an independent copy and that
 * the dialog files to the question database only on OK. Fixed text metrics give each character a
 * known width, so wraps and heights are predictable. Tests that file questions run in a temporary
 * working directory, so each starts without a database file.
 */
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "kinds/basic/KindRecordTest.h"
#include "model/RecordWriter.h"
#include "model/PageFont.h"
#include "model/TextMeasure.h"
#include "quiz/QuizTestSupport.h"
#include "quiz/TextQuestionDialogParts.h"
#include "quiz/TrueFalseDialog.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/TrueFalseQuestion.h"
#include "support/RecordingDC.h"
#include "support/TestSupport.h"
#include "widgets/TextBox.h"

using namespace QuizTestSupport;

namespace
{
const wxString B = wxString("\x02") + "b";
const wxString EndB = wxString("\x02") + "/b";

// Gives null when the question is of another kind, so tests can assert on it before using the
// true/false accessors.
TrueFalseQuestion* AsTrueFalse(const std::unique_ptr<Question>& q)
{
    return dynamic_cast<TrueFalseQuestion*>(q.get());
}

// Expectation for wxTEST_DIALOG. It checks that the dialog opened on the fixture question shows
// its text, its untrimmed description and True selected. It then sets the answer and leaves
// through the given button, or through the title-bar close box for wxID_CLOSE. The return code
// handed back is whatever the dialog recorded.
struct EditAnswer : wxExpectModalBase<TrueFalseDialog, EditAnswer>
{
    EditAnswer(int button, bool answer) : button(button), answer(answer) {}
    int OnInvoked(TrueFalseDialog* dialog) const override
    {
        EXPECT_EQ("New True/False Question", dialog->GetTitle()) << "editing keeps the creation title";
        EXPECT_EQ(B + "The sun" + EndB + " is a star.", dialog->GetMainText());
        EXPECT_EQ(" Astronomy ", dialog->GetDescription());
        EXPECT_TRUE(dialog->GetAnswer());
        dialog->SetAnswer(answer);
        // wxID_CLOSE is not a button of the dialog, so it is routed to PressCloseBox rather than
        // ClickButton.
        if (button == wxID_CLOSE)
            PressCloseBox(dialog);
        else
            TestSupport::ClickButton(dialog, button);
        return dialog->GetReturnCode();
    }
    int button;
    bool answer;
};
}

TEST(TrueFalseQuestion, BuiltFromTheDialogsValues)
{
    TextMeasure::FixedMetrics fixed(10, 16);
    TrueFalseQuestion question(TextQuestionFields()
                                   .Text(B + "True or False?" + EndB + "  Water boils at 100 degrees at sea level.")
                                   .Description("  Boiling  "),
                               false);
    EXPECT_EQ(QT_TRUEFALSE, question.GetQuestionType());
    // The width is 760 for every true/false question, built or default-constructed.
    EXPECT_EQ(760, question.GetWidth());
    EXPECT_FALSE(question.CanRegenerate());
    EXPECT_FALSE(question.GetAnswer());
    EXPECT_EQ("  Boiling  ", question.GetDescription()) << "this kind keeps the description as given";
    EXPECT_EQ(1u, question.GetMainLines().size());
    // A one-line statement is 20 high, plus a fixed 60 that the wrapped case below keeps too.
    EXPECT_EQ(20 + 60, question.GetHeight());
    // CalculateHeight measures again from the current text and must agree with the height set on
    // construction.
    EXPECT_EQ(question.GetHeight(), question.CalculateHeight());

    // 90 characters of 10 pixels do not fit in 725.
    wxString longText;
    // Eighteen copies of the five-character "abcd " make 90 characters, or 900 pixels at 10 each,
    // so the text wraps to two lines.
    for (int i = 0; i < 18; ++i)
        longText += "abcd ";
    TrueFalseQuestion wrapped(TextQuestionFields().Text(longText).Description(""), true);
    EXPECT_EQ(2u, wrapped.GetMainLines().size());
    EXPECT_EQ(16 + 21 + 60, wrapped.GetHeight());

    // The default constructor is the one used before reading a record: nothing is measured, and
    // the height starts at 200.
    TrueFalseQuestion forReading;
    EXPECT_EQ(QT_TRUEFALSE, forReading.GetQuestionType());
    EXPECT_EQ(760, forReading.GetWidth());
    EXPECT_EQ(200, forReading.GetHeight());
    EXPECT_FALSE(forReading.CanRegenerate());
}

TEST(TrueFalseQuestion, RecordsReadBackAsWrittenAndAnyStoredNonZeroAnswerIsTrue)
{
    for (bool answer : {true, false})
    {
        // FromUTF8 puts a multibyte dash in the text, so the round trip covers non-ASCII
        // characters.
        TrueFalseQuestion original(
            TextQuestionFields().Text(B + "Bold" + EndB + wxString::FromUTF8(" — claim")).Description("  Claims "),
            answer);
        // The odd height 333 shows the stored height is kept rather than recomputed on reading.
        original.SetHeight(333);
        const std::vector<unsigned char> bytes = SaveRecord(original);
        std::unique_ptr<Question> read = ReadRecord(bytes);
        ASSERT_NE(nullptr, AsTrueFalse(read));
        EXPECT_EQ(original.GetMainText(), AsTrueFalse(read)->GetMainText());
        EXPECT_EQ("  Claims ", read->GetDescription());
        EXPECT_EQ(answer, AsTrueFalse(read)->GetAnswer());
        EXPECT_EQ(333, read->GetHeight()) << "nothing is measured on reading";
        EXPECT_EQ(bytes, SaveRecord(*read));
    }

    TrueFalseQuestion original(TextQuestionFields().Text("Claim").Description("d"), true);
    std::vector<unsigned char> bytes = SaveRecord(original);
    // The answer is the record's last four bytes. Overwriting them with 0, 1, 5 and -1 shows that
    // any nonzero word reads as true.
    for (std::int32_t stored : {0, 1, 5, -1})
    {
        SCOPED_TRACE(stored);
        RecordWriter answer;
        answer.WriteInt32(stored);
        // Copies the new word over the end of the saved record; this relies on the answer being
        // the final field.
        std::copy(answer.GetBytes().begin(), answer.GetBytes().end(), bytes.end() - 4);
        std::unique_ptr<Question> read = ReadRecord(bytes);
        ASSERT_NE(nullptr, AsTrueFalse(read));
        EXPECT_EQ(stored != 0, AsTrueFalse(read)->GetAnswer());
        const std::vector<unsigned char> again = SaveRecord(*read);
        // The saved word puts 1 or 0 in its first byte and zeros after, as the writer lays out a
        // 32-bit value; a stored 5 comes back as 01 00 00 00.
        const std::vector<unsigned char> written = {static_cast<unsigned char>(stored != 0 ? 1 : 0), 0, 0, 0};
        EXPECT_EQ(written, std::vector<unsigned char>(again.end() - 4, again.end())) << "saved again as 1 or 0";
    }
}

TEST(TrueFalseQuestion, EveryCutShortRecordIsRefused)
{
    TrueFalseQuestion original(TextQuestionFields().Text(B + "Claim" + EndB).Description("Claims"), false);
    ExpectEveryCutShortRecordRefused(original);
}

TEST(TrueFalseQuestion, OnlyTheRightChoiceTurnsRedWhileAnswersAreShown)
{
    // The offset at which the question is drawn inside the image.
    const int x = 20, y = 10;
    for (bool answer : {true, false})
    {
        SCOPED_TRACE(answer);
        TrueFalseQuestion question(
            TextQuestionFields().Text(B + "True or False?" + EndB + "  The moon orbits the earth.").Description(""),
            answer);
        question.SetQuestionNumber(4);
        const wxImage hidden = DrawQuestion(question, 800, 120, x, y);
        // RowsWith reports -1 as the first row when no row matches.
        EXPECT_EQ(-1, RowsWith(hidden, IsRed).first) << "both choices black while answers are hidden";

        // Where the two choices stand: two bands of dark rows below the statement.
        const auto statement = RowsWith(hidden, IsDark, x + TrueFalseQuestion::kTextIndent);
        ASSERT_NE(-1, statement.first);
        question.SetShowAnswer(true);
        const wxImage shown = DrawQuestion(question, 800, 120, x, y);
        const auto red = RowsWith(shown, IsRed);
        ASSERT_NE(-1, red.first);
        // "A) True" stands 16 below the statement's height, "B) False" a line of 20 and a gap of 6
        // below it, as a multiple-choice question's rows do: the red band is the upper one for
        // True and the lower one for False.
        const int statementHeight = 20;
        // For True the red band starts 16 below the 20-high statement, at y + 36 = 46. For False
        // it starts a further line of 20 and gap of 6 down, at y + 62 = 72.
        const int choiceTop = y + statementHeight + (answer ? 16 : 42);
        // Two pixels of slack above the row's top; the band must end within one 20-pixel line.
        EXPECT_GE(red.first, choiceTop - 2);
        EXPECT_LT(red.second, choiceTop + 20);
        // Saved for inspection by eye; nothing checks the file.
        shown.SaveFile(TestSupport::LookDir() + (answer ? "/true-false-true.png" : "/true-false-false.png"),
                       wxBITMAP_TYPE_PNG);
    }
}

// The first copy is kept alive. The second is made just before the original is deleted, so it must
// not point into the original's memory. Equal record bytes show both copies match the original.
TEST(TrueFalseQuestion, RegenerateBuildsTheSameQuestionBeforeDeletingTheOld)
{
    auto* original = new TrueFalseQuestion(
        TextQuestionFields().Text(B + "Claim" + EndB + " about facts").Description(" desc "), false);
    const std::vector<unsigned char> before = SaveRecord(*original);
    std::unique_ptr<Question> kept(original->Regenerate());
    ASSERT_NE(nullptr, kept);
    EXPECT_NE(original, kept.get());
    EXPECT_EQ(before, SaveRecord(*kept));
    // Reading the old question after this would be caught by the address sanitizer.
    std::unique_ptr<Question> fresh(original->Regenerate());
    delete original;
    ASSERT_NE(nullptr, fresh);
    EXPECT_EQ(before, SaveRecord(*fresh));
}

// Cancel and the close box both hand back the original and file nothing. OK hands back a new
// question owned by the caller, carrying the edited answer, while the original keeps its answer.
TEST(TrueFalseQuestion, EditingGivesANewQuestionAndFilesItOnlyOnOk)
{
    TestSupport::TempWorkingDir folder;
    TrueFalseQuestion original(
        TextQuestionFields().Text(B + "The sun" + EndB + " is a star.").Description(" Astronomy "), true);
    Question* same = nullptr;
    for (int button : {int(TEXT_QUESTION_CANCEL), int(wxID_CLOSE)})
    {
        wxTEST_DIALOG(same = original.ShowEditDialog(wxTheApp->GetTopWindow()),
                      EditAnswer(button, false).Describe("edit not confirmed"));
        EXPECT_EQ(&original, same);
    }
    EXPECT_TRUE(DatabaseQuestions().empty());

    Question* edited = nullptr;
    {
        wxTEST_DIALOG(edited = original.ShowEditDialog(wxTheApp->GetTopWindow()),
                      EditAnswer(TEXT_QUESTION_OK, false).Describe("edit confirmed"));
    }
    // If OK ever returned the original, owned stays null and the assert fails instead of deleting
    // a stack object.
    std::unique_ptr<Question> owned(edited == &original ? nullptr : edited);
    ASSERT_NE(nullptr, AsTrueFalse(owned));
    EXPECT_FALSE(AsTrueFalse(owned)->GetAnswer());
    EXPECT_TRUE(original.GetAnswer());
    EXPECT_EQ(" Astronomy ", owned->GetDescription());
    const auto filed = DatabaseQuestions();
    ASSERT_EQ(1u, filed.size());
    EXPECT_EQ(SaveRecord(*owned), SaveRecord(*filed[0]));
}

TEST(TrueFalseDialog, StartsWithTrueAndFilesEveryOkUnderItsDescriptionOrPlainText)
{
    TestSupport::TempWorkingDir folder;
    struct Case
    {
        const char* typedDescription;
        bool answer;
        const char* filedDescription;
    };
    // The typed description is filed as given, including one of only spaces. An empty one is
    // replaced by the main text without its markers.
    const Case cases[] = {
        {"Planets", false, "Planets"},
        {"", true, "True or False?  Mars is red."},
        {"   ", false, "   "},
    };
    size_t count = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typedDescription);
        auto* dialog = new TrueFalseDialog(wxTheApp->GetTopWindow());
        EXPECT_TRUE(dialog->GetAnswer()) << "\"True\" starts selected";
        EXPECT_FALSE(dialog->GetFalseButton()->GetValue());
        dialog->SetMainText(B + "True or False?" + EndB + "  ");
        // The statement is finished by typing into the text control, so the filed text comes from
        // the control and not only from SetMainText.
        dialog->GetQuestionBox()->GetTextCtrl()->SetInsertionPointEnd();
        dialog->GetQuestionBox()->GetTextCtrl()->WriteText("Mars is red.");
        dialog->SetDescription(c.typedDescription);
        dialog->SetAnswer(c.answer);
        EXPECT_EQ(c.answer, dialog->GetAnswer());
        EXPECT_EQ(!c.answer, dialog->GetFalseButton()->GetValue());
        TestSupport::ClickButton(dialog, TEXT_QUESTION_OK);
        EXPECT_EQ(wxID_OK, dialog->GetReturnCode());
        EXPECT_EQ(c.typedDescription, dialog->GetDescription());
        dialog->Destroy();

        const auto filed = DatabaseQuestions();
        // The database keeps every earlier case in the same folder, so each OK adds one question
        // and the last one filed is this case's.
        ASSERT_EQ(++count, filed.size());
        auto* last = AsTrueFalse(filed.back());
        ASSERT_NE(nullptr, last);
        EXPECT_EQ(B + "True or False?" + EndB + "  Mars is red.", last->GetMainText());
        EXPECT_EQ(c.filedDescription, last->GetDescription());
        EXPECT_EQ(c.answer, last->GetAnswer());
    }
}

TEST(TrueFalseDialog, CancelEscapeAndTheCloseBoxFileNothing)
{
    TestSupport::TempWorkingDir folder;
    auto* dialog = new TrueFalseDialog(wxTheApp->GetTopWindow());
    dialog->SetMainText("Never filed");
    ExpectEveryWayOutCancels(dialog, TEXT_QUESTION_CANCEL);
    // Leaving the dialog in any of these ways never creates the database file.
    EXPECT_FALSE(wxFileExists(QuestionDatabase::kFileName));
    dialog->SetDescription("Moons");
    // The description is set after the cancels only for the screenshot.
    EXPECT_TRUE(TestSupport::SaveScreenLook(*dialog, TestSupport::LookDir() + "/true-false-dialog.png"));
    EXPECT_GT(dialog->GetSize().x, 500);
    dialog->Destroy();
}

namespace
{
// Where the texts drawn stand across, by text; the first place of each.
std::map<wxString, int> Lefts(Question& question)
{
    // RecordingDC records each text drawn together with its box, so positions are compared without
    // rendering pixels.
    RecordingDC dc;
    dc.SetFont(PageFont::Sans(12));
    question.Draw(dc, 1.0, 25, 40);
    std::map<wxString, int> lefts;
    for (const RecordingDC::Mark& mark : dc.GetMarks())
        if (mark.kind == RecordingDC::Mark::TEXT)
            lefts.emplace(mark.text, mark.box.x);
    return lefts;
}
}

TEST(TrueFalseQuestion, ItsChoicesStandWhereAMultipleChoiceQuestionsDo)
{
    TrueFalseQuestion trueFalse(TextQuestionFields().Text("The sun is a star.").Description(""), true);
    std::vector<wxString> texts = {"Mercury", "Venus", "Earth", "Mars", "Jupiter"};
    MultipleChoiceQuestion choice(TextQuestionFields().Text("Which planet is closest to the sun?"),
                                  MultipleChoiceAnswers().Choices(texts).Correct(0));
    // Positions are compared with answers hidden and shown, since showing answers recolours the
    // correct choice.
    for (bool answers : {false, true})
    {
        SCOPED_TRACE(answers);
        trueFalse.SetShowAnswer(answers);
        choice.SetShowAnswer(answers);
        std::map<wxString, int> tf = Lefts(trueFalse);
        std::map<wxString, int> mc = Lefts(choice);
        // The letters in one column, the choices' texts in another, in both kinds.
        ASSERT_TRUE(tf.count("A) ") && tf.count("B) ") && tf.count("True") && tf.count("False"));
        ASSERT_TRUE(mc.count("A) ") && mc.count("B) ") && mc.count("Mercury"));
        EXPECT_EQ(mc["A) "], tf["A) "]);
        EXPECT_EQ(mc["B) "], tf["B) "]);
        EXPECT_EQ(mc["Mercury"], tf["True"]);
        EXPECT_EQ(mc["Mercury"], tf["False"]);
    }
}
