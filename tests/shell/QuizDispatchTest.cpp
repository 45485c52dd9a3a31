/*
 * Drives the quiz rows of a test project's topic list (instructions, open-ended, true/false,
 * multiple choice, matching and the question database) through their dialogs, and checks the items
 * added, the recorder's copies, the database and the info panel. Each Answer struct plays one
 * dialog with wxTEST_DIALOG: it checks the preset, fills the fields and presses a given button, so
 * one struct covers both cancel and confirm. The Box and Break tables pair every row that has a
 * formatted text box with every line-break case. FirstTextBox and OkIdOf find the box and the OK
 * button in any dialog, which lets TypeAndPress, TypeIntoEditor and ReadEditor work on editors
 * they know nothing else about. The fixture opens the project in SetUp, so every test starts from
 * a document of one item.
 */
#include <functional>
#include <memory>
#include <set>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/control.h>
#include <wx/testing.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "kinds/KindTable.h"
#include "model/KindFactory.h"
#include "model/Label.h"
#include "quiz/CustomQuestion.h"
#include "quiz/CustomQuestionDialog.h"
#include "quiz/DatabaseDialog.h"
#include "quiz/MatchingDialog.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/MultipleChoiceDialog.h"
#include "quiz/MultipleChoiceQuestion.h"
#include "quiz/QuestionDatabase.h"
#include "quiz/QuizTestSupport.h"
#include "quiz/TextQuestionDialogParts.h"
#include "quiz/TrueFalseDialog.h"
#include "quiz/TrueFalseQuestion.h"
#include "support/KindSamples.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"
#include "tests/shell/TopicListFixture.h"
#include "widgets/TextBox.h"
#include "widgets/TextInputBox.h"

namespace
{
// The markers that formatted main text holds around bold; the unformatted text drops them, as the
// true/false and matching presets show.
const wxString B = wxString("\x02") + "b";
const wxString EndB = wxString("\x02") + "/b";

// Fills the open-ended dialog and presses one of its buttons.
struct AnswerCustom : wxExpectModalBase<CustomQuestionDialog, AnswerCustom>
{
    explicit AnswerCustom(int button) : button(button) {}
    // Checks that the dialog opens on the main window and with an empty question, then types into
    // the question box and the answer box before pressing the button.
    int OnInvoked(CustomQuestionDialog* dialog) const override
    {
        EXPECT_EQ(wxTheApp->GetTopWindow(), dialog->GetParent()) << "opened on the main window";
        EXPECT_EQ("", dialog->GetMainText());
        dialog->GetQuestionBox()->GetTextCtrl()->WriteText("Why is the sky blue?");
        dialog->GetAnswerBox()->WriteText("Scattering.");
        TestSupport::ClickButton(dialog, button);
        return dialog->GetReturnCode();
    }
    int button;
};

// Checks the true/false dialog's preset, chooses False and presses one of its buttons.
struct AnswerTrueFalse : wxExpectModalBase<TrueFalseDialog, AnswerTrueFalse>
{
    explicit AnswerTrueFalse(int button) : button(button) {}
    // The insertion point is moved to the end first, so the statement follows the preset rather
    // than replacing it.
    int OnInvoked(TrueFalseDialog* dialog) const override
    {
        // Trimmed, the text ends in bold: no closing code then.
        EXPECT_EQ(B + "True or False?", dialog->GetMainText());
        EXPECT_EQ("True or False?  ", dialog->GetMainTextUnformatted());
        dialog->GetQuestionBox()->GetTextCtrl()->SetInsertionPointEnd();
        dialog->GetQuestionBox()->GetTextCtrl()->WriteText("Bats are birds.");
        dialog->SetDescription("Bats");
        dialog->SetAnswer(false);
        TestSupport::ClickButton(dialog, button);
        return dialog->GetReturnCode();
    }
    int button;
};

// Picks bank rows into the list of questions to add and presses a button of the bank.
struct AnswerBank : wxExpectModalBase<DatabaseDialog, AnswerBank>
{
    AnswerBank(std::vector<long> rows, int button) : rows(std::move(rows)), button(button) {}
    // Each row is selected and then added on its own, so the rows' order is the order the
    // questions are added: {1, 0} adds the second record first.
    int OnInvoked(DatabaseDialog* dialog) const override
    {
        EXPECT_EQ(wxTheApp->GetTopWindow(), dialog->GetParent()) << "opened on the main window";
        for (long row : rows)
        {
            dialog->GetBankList()->Select(row);
            TestSupport::ClickButton(dialog, DatabaseDialog::ID_ADD);
        }
        TestSupport::ClickButton(dialog, button);
        return dialog->GetReturnCode();
    }
    std::vector<long> rows;
    int button;
};

// Writes a question into the multiple-choice dialog, E disabled, and presses one of its buttons.
struct AnswerMultipleChoice : wxExpectModalBase<MultipleChoiceDialog, AnswerMultipleChoice>
{
    explicit AnswerMultipleChoice(int button) : button(button) {}
    // Five choices with index 2, "7", as the answer; E disabled must come back as GetIsE() false.
    int OnInvoked(MultipleChoiceDialog* dialog) const override
    {
        EXPECT_EQ(wxTheApp->GetTopWindow(), dialog->GetParent()) << "opened on the main window";
        dialog->GetQuestionBox()->GetTextCtrl()->WriteText("Which is prime?");
        std::vector<wxString> choices = {"4", "6", "7", "9", "10"};
        dialog->SetChoices(choices);
        dialog->SetAnswer(2);
        dialog->SetEDisabled(true);
        TestSupport::ClickButton(dialog, button);
        return dialog->GetReturnCode();
    }
    int button;
};

// Checks the matching dialog's preset instructions, adds a pair and presses one of its buttons.
struct AnswerMatching : wxExpectModalBase<MatchingDialog, AnswerMatching>
{
    explicit AnswerMatching(int button) : button(button) {}
    // Clue and answer are set, then Add puts the pair into the dialog's list before the closing
    // button is pressed.
    int OnInvoked(MatchingDialog* dialog) const override
    {
        EXPECT_EQ(wxTheApp->GetTopWindow(), dialog->GetParent()) << "opened on the main window";
        EXPECT_EQ(B + "Matching.", dialog->GetMainText());
        EXPECT_EQ("Matching.  ", dialog->GetMainTextUnformatted());
        dialog->GetClueBox()->SetValue("cat");
        dialog->GetAnswerBox()->SetValue("meow");
        TestSupport::ClickButton(dialog, MatchingDialog::ID_ADD);
        TestSupport::ClickButton(dialog, button);
        return dialog->GetReturnCode();
    }
    int button;
};

// Depth-first in child order: a child is tested before its own children are searched, and null
// comes back when no window below holds a TextBox.
TextBox* FirstTextBox(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (auto* box = dynamic_cast<TextBox*>(child))
            return box;
        if (TextBox* inner = FirstTextBox(child))
            return inner;
    }
    return nullptr;
}

// Line breaks typed into a formatted text box: the text is stored as one line, and the words on
// either side of each break stay apart.

// Empties the dialog's formatted box, types the text into it as keys do (a line break is a
// character like any other) and presses the button.
struct TypeAndPress : wxExpectModalBase<wxDialog, TypeAndPress>
{
    TypeAndPress(wxString text, int button) : text(std::move(text)), button(button) {}
    // The box is emptied first so the stored text is exactly the typed text; with no box the
    // dialog is cancelled so it still closes and the failed expectation is the only report.
    int OnInvoked(wxDialog* dialog) const override
    {
        TextBox* box = FirstTextBox(dialog);
        EXPECT_NE(nullptr, box);
        if (!box)
            return wxID_CANCEL;
        box->GetTextCtrl()->SetValue(wxString());
        box->GetTextCtrl()->WriteText(text);
        TestSupport::ClickButton(dialog, button);
        return dialog->GetReturnCode();
    }
    wxString text;
    int button;
};

// A box: the row that opens it, its OK button and the text the item added to the document holds.
struct Box
{
    const char* row;
    int ok;
    // Reads the text from the item just added; a cast that fails gives "(another kind)", so a
    // wrong item type shows as a failed comparison, not a crash.
    std::function<wxString(Question*)> stored;
};

// Builds the extractor for the three kinds whose text is read with GetMainText.
template <typename Kind>
std::function<wxString(Question*)> MainTextOf()
{
    return [](Question* item) {
        auto* kind = dynamic_cast<Kind*>(item);
        return kind ? kind->GetMainText() : wxString("(another kind)");
    };
}

// The OK ids differ from dialog to dialog, so each row carries its own.
const Box kBoxes[] = {
    {"New Instructions/Directions", TextInputBox::kOkId,
     [](Question* item) {
         auto* label = dynamic_cast<Label*>(item);
         return label ? label->GetText() : wxString("(another kind)");
     }},
    {"New Open-Ended/Custom Question", TEXT_QUESTION_OK,
     [](Question* item) {
         auto* custom = dynamic_cast<CustomQuestion*>(item);
         return custom ? custom->GetQuestion() : wxString("(another kind)");
     }},
    {"New True/False Question", TEXT_QUESTION_OK, MainTextOf<TrueFalseQuestion>()},
    {"New Multiple Choice Question", MultipleChoiceDialog::ID_OK, MainTextOf<MultipleChoiceQuestion>()},
    {"New Matching Question", MatchingDialog::ID_OK, MainTextOf<MatchingQuestion>()},
};

struct Break
{
    const char* typed;
    const char* stored;
};

// A blank after the break also suffices: "Name the\n  capital" keeps its two typed blanks and adds
// none, while "a\nb\nc" gains one blank per break to give "a b c".
const Break kBreaks[] = {
    {"Name the capital of\nFrance.", "Name the capital of France."},
    // A blank already at the break is enough: no second one.
    {"Name the capital of \nFrance.", "Name the capital of France."},
    {"Name the\n  capital", "Name the  capital"},
    // An empty line between two paragraphs.
    {"First part.\n\nSecond part.", "First part. Second part."},
    // Nothing to join before the first word, nor after the last.
    {"\n\nWhy?", "Why?"},
    {"Why?\n\n", "Why?"},
    {"a\nb\nc", "a b c"},
};

// The id of the dialog's OK button, whichever id the dialog gives it; wxID_NONE without one.
int OkIdOf(wxWindow* window)
{
    // Mnemonics are removed before comparing, so a label such as "&OK" matches; the search is
    // depth-first like FirstTextBox.
    for (wxWindow* child : window->GetChildren())
    {
        if (auto* button = dynamic_cast<wxButton*>(child);
            button && wxControl::RemoveMnemonics(button->GetLabel()) == "OK")
            return button->GetId();
        if (const int inner = OkIdOf(child); inner != wxID_NONE)
            return inner;
    }
    return wxID_NONE;
}

// Answers an item's editor: with a formatted box, types the text there and presses OK; an editor
// without one is cancelled.
struct TypeIntoEditor : wxExpectModalBase<wxDialog, TypeIntoEditor>
{
    TypeIntoEditor(wxString text, bool& hadBox) : text(std::move(text)), hadBox(hadBox) {}
    // hadBox is set before anything else, so the caller learns whether this editor has a formatted
    // box even when it was cancelled.
    int OnInvoked(wxDialog* dialog) const override
    {
        hadBox = FirstTextBox(dialog) != nullptr;
        if (!hadBox)
            return wxID_CANCEL;
        // The OK id is looked up on each dialog because the kinds' editors give their OK buttons
        // different ids.
        return TypeAndPress(text, OkIdOf(dialog)).OnInvoked(dialog);
    }
    wxString text;
    bool& hadBox;
};

// What an item's editor shows in its formatted box as it opens; then cancels.
struct ReadEditor : wxExpectModalBase<wxDialog, ReadEditor>
{
    explicit ReadEditor(wxString& shown) : shown(shown) {}
    // Reports "(no formatted box)" when there is none, alongside the failed expectation, and
    // always cancels so the item is left unchanged.
    int OnInvoked(wxDialog* dialog) const override
    {
        TextBox* box = FirstTextBox(dialog);
        EXPECT_NE(nullptr, box);
        shown = box ? box->GetTextUnformatted() : wxString("(no formatted box)");
        return wxID_CANCEL;
    }
    wxString& shown;
};

class QuizDispatchTest : public TopicListFixture
{
protected:
    // The base SetUp runs first, so the topic list exists before the project is opened on it.
    void SetUp() override
    {
        TopicListFixture::SetUp();
        document = OpenProject(PROJECT_TEST);
    }

    // Holds a temporary working directory for the length of each test.
    TestSupport::TempWorkingDir folder;
    Document* document = nullptr;
};
}

// Cancelling leaves the single item and records no copy; confirming adds one CustomQuestion,
// records one copy and sets the info panel's question count to "1".
TEST_F(QuizDispatchTest, OpenEndedRowAddsTheConfirmedQuestionWithItsDescriptionAsTyped)
{
    {
        wxTEST_DIALOG(Activate(RowOf("New Open-Ended/Custom Question")),
                      AnswerCustom(TEXT_QUESTION_CANCEL).Describe("cancelled"));
    }
    EXPECT_EQ(1, document->GetNumItems());
    EXPECT_EQ(0, recorder.copies);

    {
        wxTEST_DIALOG(Activate(RowOf("New Open-Ended/Custom Question")),
                      AnswerCustom(TEXT_QUESTION_OK).Describe("confirmed"));
    }
    ASSERT_EQ(2, document->GetNumItems());
    auto* added = dynamic_cast<CustomQuestion*>(document->GetQuestion(2));
    ASSERT_NE(nullptr, added);
    EXPECT_EQ("Why is the sky blue?", added->GetQuestion());
    EXPECT_EQ("Scattering.", added->GetAnswer());
    EXPECT_EQ("", added->GetDescription()) << "only the database's copy takes the question text";
    EXPECT_EQ(1, recorder.copies);
    EXPECT_EQ("1", info->GetNumQuestionsText());
}

TEST_F(QuizDispatchTest, TrueFalseRowPresetsItsStatementAndAddsTheConfirmedQuestion)
{
    {
        wxTEST_DIALOG(Activate(RowOf("New True/False Question")),
                      AnswerTrueFalse(TEXT_QUESTION_CANCEL).Describe("cancelled"));
    }
    EXPECT_EQ(1, document->GetNumItems());
    EXPECT_EQ(0, recorder.copies);

    {
        wxTEST_DIALOG(Activate(RowOf("New True/False Question")),
                      AnswerTrueFalse(TEXT_QUESTION_OK).Describe("confirmed"));
    }
    ASSERT_EQ(2, document->GetNumItems());
    auto* added = dynamic_cast<TrueFalseQuestion*>(document->GetQuestion(2));
    ASSERT_NE(nullptr, added);
    // The saved text keeps the bold preset, closed with EndB, then two blanks and the typed
    // statement.
    EXPECT_EQ(B + "True or False?" + EndB + "  Bats are birds.", added->GetMainText());
    EXPECT_EQ("Bats", added->GetDescription());
    EXPECT_FALSE(added->GetAnswer());
    EXPECT_EQ(1, recorder.copies);
}

// Two records are written to the database first, so rows 0 and 1 of the bank are the open-ended
// and the true/false question.
TEST_F(QuizDispatchTest, DatabaseRowAddsThePickedQuestionsInTheirOrder)
{
    CustomQuestion first(TextQuestionFields().Text("First?").Description("First"), "one");
    TrueFalseQuestion second(TextQuestionFields().Text("Second.").Description("Second"), false);
    ASSERT_TRUE(QuestionDatabase().Rewrite({&first, &second}));

    {
        wxTEST_DIALOG(Activate(RowOf("Add Question from Database")),
                      AnswerBank({0, 1}, DatabaseDialog::ID_CANCEL).Describe("cancelled"));
    }
    EXPECT_EQ(1, document->GetNumItems());
    EXPECT_EQ(0, recorder.copies);

    {
        wxTEST_DIALOG(Activate(RowOf("Add Question from Database")),
                      AnswerBank({1, 0}, DatabaseDialog::ID_OK).Describe("confirmed"));
    }
    ASSERT_EQ(3, document->GetNumItems());
    EXPECT_EQ("Second", document->GetQuestion(2)->GetDescription());
    EXPECT_EQ(QT_TRUEFALSE, document->GetQuestion(2)->GetQuestionType());
    EXPECT_EQ("First", document->GetQuestion(3)->GetDescription());
    // The height matching the record's shows the item was added as stored, not laid out again from
    // its text.
    EXPECT_EQ(first.GetHeight(), document->GetQuestion(3)->GetHeight()) << "added as its record stored it";
    EXPECT_EQ(1, recorder.copies);

    {
        wxTEST_DIALOG(Activate(RowOf("Add Question from Database")),
                      AnswerBank({}, DatabaseDialog::ID_OK).Describe("confirmed with nothing picked"));
    }
    EXPECT_EQ(3, document->GetNumItems());
    // Nothing is added, yet the confirmation still counts as a copy: 2 in all.
    EXPECT_EQ(2, recorder.copies) << "an empty confirmation is still recorded";
}

// The database stays empty on cancel and gains one question on confirm, together with the one item
// and one copy.
TEST_F(QuizDispatchTest, MultipleChoiceRowAddsTheConfirmedQuestionAsOneChange)
{
    {
        wxTEST_DIALOG(Activate(RowOf("New Multiple Choice Question")),
                      AnswerMultipleChoice(MultipleChoiceDialog::ID_CANCEL).Describe("cancelled"));
    }
    EXPECT_EQ(1, document->GetNumItems());
    EXPECT_EQ(0, recorder.copies);
    EXPECT_TRUE(QuizTestSupport::DatabaseQuestions().empty());

    {
        wxTEST_DIALOG(Activate(RowOf("New Multiple Choice Question")),
                      AnswerMultipleChoice(MultipleChoiceDialog::ID_OK).Describe("confirmed"));
    }
    ASSERT_EQ(2, document->GetNumItems());
    auto* added = dynamic_cast<MultipleChoiceQuestion*>(document->GetQuestion(2));
    ASSERT_NE(nullptr, added);
    EXPECT_EQ("Which is prime?", added->GetMainText());
    EXPECT_EQ(2, added->GetAnswer());
    EXPECT_FALSE(added->GetIsE()) << "the dialog's ticked box means E is off";
    EXPECT_EQ("", added->GetDescription()) << "only the database's copy takes the question text";
    EXPECT_EQ(1, recorder.copies);
    EXPECT_EQ(1u, QuizTestSupport::DatabaseQuestions().size());
}

TEST_F(QuizDispatchTest, MatchingRowPresetsItsInstructionsAndAddsTheConfirmedQuestion)
{
    {
        wxTEST_DIALOG(Activate(RowOf("New Matching Question")),
                      AnswerMatching(MatchingDialog::ID_CANCEL).Describe("cancelled"));
    }
    EXPECT_EQ(1, document->GetNumItems());
    EXPECT_EQ(0, recorder.copies);

    {
        wxTEST_DIALOG(Activate(RowOf("New Matching Question")),
                      AnswerMatching(MatchingDialog::ID_OK).Describe("confirmed"));
    }
    ASSERT_EQ(2, document->GetNumItems());
    auto* added = dynamic_cast<MatchingQuestion*>(document->GetQuestion(2));
    ASSERT_NE(nullptr, added);
    EXPECT_EQ(B + "Matching.", added->GetMainText());
    EXPECT_EQ((MatchingQuestion::Pairs{{"cat", "meow"}}), added->GetPairs());
    EXPECT_EQ(1, recorder.copies);
    EXPECT_EQ(1u, QuizTestSupport::DatabaseQuestions().size());
}

// Every row is run with every break, 5 × 7 = 35 dialogs; each run appends one item, which is then
// read back as the document's last.
TEST_F(QuizDispatchTest, EveryFormattedBoxJoinsItsLinesWithABlank)
{
    for (const Box& box : kBoxes)
        for (const Break& lineBreak : kBreaks)
        {
            SCOPED_TRACE(std::string(box.row) + ": " + lineBreak.typed);
            const int before = document->GetNumItems();
            {
                wxTEST_DIALOG(Activate(RowOf(box.row)), TypeAndPress(lineBreak.typed, box.ok).Describe(box.row));
            }
            ASSERT_EQ(before + 1, document->GetNumItems());
            EXPECT_EQ(lineBreak.stored, box.stored(document->GetQuestion(document->GetNumItems())));
        }
}

// The question box joins its lines but the plain answer box does not, so the same typed break
// gives different stored text in the two fields.
TEST_F(QuizDispatchTest, TheOpenEndedAnswerKeepsItsLinesApart)
{
    struct TypeAnswer : wxExpectModalBase<CustomQuestionDialog, TypeAnswer>
    {
        int OnInvoked(CustomQuestionDialog* dialog) const override
        {
            dialog->GetQuestionBox()->GetTextCtrl()->WriteText("Name the capital of\nFrance.");
            dialog->GetAnswerBox()->WriteText("Paris\nis the capital.");
            TestSupport::ClickButton(dialog, TEXT_QUESTION_OK);
            return dialog->GetReturnCode();
        }
    };
    {
        wxTEST_DIALOG(Activate(RowOf("New Open-Ended/Custom Question")), TypeAnswer());
    }
    ASSERT_EQ(2, document->GetNumItems());
    auto* added = dynamic_cast<CustomQuestion*>(document->GetQuestion(2));
    ASSERT_NE(nullptr, added);
    EXPECT_EQ("Name the capital of France.", added->GetQuestion());
    // The answer is stored as typed and drawn a line for each line typed.
    EXPECT_EQ("Paris\nis the capital.", added->GetAnswer());
    EXPECT_EQ((std::vector<wxString>{"Paris", "is the capital."}), added->GetAnswerLines());
}

// Editing an item goes through the same boxes as making one: every item whose editor holds a
// formatted box comes back with its lines joined by a blank, as the editor shows it next time.
TEST_F(QuizDispatchTest, EveryEditorWithAFormattedBoxJoinsItsLinesWithABlank)
{
    // Types whose editor had a box; the final check needs at least five of them.
    std::set<int> kinds;
    // One item of each kind is enough: the editor is the kind's.
    std::set<int> seen;
    for (const KindSamples::Sample& sample : KindSamples::Documents())
    {
        SampleDocuments::Owned owned;
        sample.fill(owned);
        for (Question* item : owned.items)
        {
            // Kinds that cannot be edited, and kinds already tried in any sample, are skipped.
            if (!KindFactory::Is(item->GetQuestionType(), &KindInfo::editable) ||
                !seen.insert(item->GetQuestionType()).second)
                continue;
            for (const Break& lineBreak : kBreaks)
            {
                SCOPED_TRACE(std::string(sample.name) + " kind " + std::to_string(item->GetQuestionType()) + ": " +
                             lineBreak.typed);
                bool hadBox = false;
                Question* edited = nullptr;
                {
                    // Edit returns the item to use after the dialog closes, assigned inside the
                    // macro so the result is kept.
                    wxTEST_DIALOG(edited = KindTable::Edit(*item, wxTheApp->GetTopWindow()),
                                  TypeIntoEditor(lineBreak.typed, hadBox));
                }
                // The unique_ptr owns the returned item only when it differs from the sample's, so
                // an item handed back unchanged is not deleted here.
                const std::unique_ptr<Question> made(edited != item ? edited : nullptr);
                // A kind with no formatted box is tried with one break only and never counted; it
                // is already in seen, so it is not retried.
                if (!hadBox)
                    break;
                ASSERT_NE(nullptr, made) << "OK gives the edited item";
                wxString shown;
                {
                    // The edited copy is opened again, and what its box shows must be the joined
                    // text from kBreaks.
                    wxTEST_DIALOG(KindTable::Edit(*made, wxTheApp->GetTopWindow()), ReadEditor(shown));
                }
                EXPECT_EQ(wxString(lineBreak.stored), shown);
                kinds.insert(item->GetQuestionType());
            }
        }
    }
    // Instructions, open-ended, true/false, multiple choice and matching.
    EXPECT_GE(kinds.size(), 5u);
}
