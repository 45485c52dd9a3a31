/*
 * Tests the matching-question dialog by driving its boxes and buttons directly and reading its
 * list control, the pair map it keeps, and the question database. The fixture builds a fresh
 * dialog under the app's top window for each test, inside a temporary working directory, so a
 * filed question lands in a database of its own. Refusal and AnswerEdit are wxTEST_DIALOG
 * expectations: they check, then answer, the modal message box or edit dialog that a click opens.
 * Helpers fill the clue and answer boxes, click Add and read back the listed rows in the order
 * they are shown.
 */
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "model/Page.h"
#include "model/RandomSource.h"
#include "model/TextFormatCode.h"
#include "quiz/MatchingDialog.h"
#include "quiz/MatchingQuestion.h"
#include "quiz/QuestionDatabase.h"
#include "support/DialogCheck.h"
#include "support/TestSupport.h"
#include "quiz/QuizTestSupport.h"
#include "widgets/TextBox.h"

namespace
{
using Pairs = std::map<wxString, wxString>;

// The message box a refused pair shows.
struct Refusal : wxExpectModalBase<wxMessageDialog, Refusal>
{
    Refusal(const wxString& message, const wxString& caption) : message(message), caption(caption) {}
    // A wrong message or title fails the test but still answers OK, so the click that opened the
    // box returns and the test goes on.
    int OnInvoked(wxMessageDialog* box) const override
    {
        EXPECT_EQ(message, box->GetMessage());
        EXPECT_EQ(caption, box->GetTitle());
        return wxID_OK;
    }
    wxString message, caption;
};

class MatchingDialogTest : public ::testing::Test
{
protected:
    // A new dialog per test keeps pairs and texts from one test out of the next.
    void SetUp() override { dialog = new MatchingDialog(wxTheApp->GetTopWindow()); }
    void TearDown() override { dialog->Destroy(); }

    // Types into a box as the user does: every change is reported.
    void Type(wxTextCtrl* box, const wxString& text) { box->SetValue(text); }
    // Fills both boxes without clicking, so a test can check the Add button's state or click Add
    // itself to trigger a refusal.
    void Enter(const wxString& clue, const wxString& answer)
    {
        Type(dialog->GetClueBox(), clue);
        Type(dialog->GetAnswerBox(), answer);
    }
    // A failed ASSERT here returns only from this helper, so the calling test carries on after
    // recording the failure.
    void Add(const wxString& clue, const wxString& answer)
    {
        Enter(clue, answer);
        ASSERT_TRUE(dialog->GetAddButton()->IsEnabled());
        TestSupport::ClickButton(dialog, MatchingDialog::ID_ADD);
    }
    // Rows come in the order the list shows them. GetList is compared as a map keyed by clue, so
    // adding France then Chile reads back as France, Chile here but as Chile, France there.
    std::vector<std::pair<wxString, wxString>> Rows() const
    {
        std::vector<std::pair<wxString, wxString>> rows;
        wxListCtrl* list = dialog->GetMatchList();
        for (long i = 0; i < list->GetItemCount(); ++i)
            rows.emplace_back(list->GetItemText(i, 0), list->GetItemText(i, 1));
        return rows;
    }
    void PressEnterInAnswer()
    {
        // A command event sent to the answer box travels up to the dialog, as a real Enter key
        // would.
        wxCommandEvent enter(wxEVT_TEXT_ENTER, MatchingDialog::ID_ENTRY);
        enter.SetEventObject(dialog->GetAnswerBox());
        dialog->GetAnswerBox()->ProcessWindowEvent(enter);
    }

    // Keeps the database file, which is found by its bare name, out of any real folder.
    TestSupport::TempWorkingDir folder;
    MatchingDialog* dialog = nullptr;
};

// Answers the edit dialog that ShowEditDialog opens. It checks the stored question's contents,
// removes the first row, then presses the given button; the dialog's return code becomes the modal
// result.
struct AnswerEdit : wxExpectModalBase<MatchingDialog, AnswerEdit>
{
    explicit AnswerEdit(int button) : button(button) {}
    int OnInvoked(MatchingDialog* dialog) const override
    {
        EXPECT_EQ("New Matching Question", dialog->GetTitle());
        wxListCtrl* list = dialog->GetMatchList();
        EXPECT_EQ(3, list->GetItemCount());
        // Clue order, whatever order the pairs were typed in.
        EXPECT_EQ("Zebra", list->GetItemText(0, 0));
        // Capital letters sort before lower case, so Zebra is listed above apple.
        EXPECT_EQ("apple", list->GetItemText(1, 0));
        EXPECT_EQ("mango", list->GetItemText(2, 0));
        EXPECT_EQ("Fruit", dialog->GetDescription());
        EXPECT_EQ(TextFormatCode::Bold("Match") + " them", dialog->GetMainText());
        // Row 0 is Zebra, so the confirmed edit keeps only apple and mango.
        list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        TestSupport::ClickButton(dialog, MatchingDialog::ID_REMOVE);
        TestSupport::ClickButton(dialog, button);
        return dialog->GetReturnCode();
    }
    int button;
};
}

TEST_F(MatchingDialogTest, AddIsEnabledOnlyWhileBothBoxesHoldText)
{
    EXPECT_EQ("New Matching Question", dialog->GetTitle());
    EXPECT_FALSE(dialog->GetAddButton()->IsEnabled());
    struct Case
    {
        const char* clue;
        const char* answer;
        bool enabled;
    };
    // A box holding only blanks or tabs counts as empty. Surrounding blanks around real text still
    // enable Add.
    const Case cases[] = {{"clue", "", false}, {"", "answer", false}, {"clue", "   ", false},
                          {" \t", "answer", false}, {"clue", "answer", true}, {"  c", "a  ", true}};
    for (const Case& c : cases)
    {
        Enter(c.clue, c.answer);
        EXPECT_EQ(c.enabled, dialog->GetAddButton()->IsEnabled()) << c.clue << "|" << c.answer;
    }
}

TEST_F(MatchingDialogTest, AddedPairIsTrimmedListedAndTheBoxesEmptied)
{
    // Both sides are trimmed before they are listed and kept.
    Add("  France ", " Paris  ");
    EXPECT_EQ((std::vector<std::pair<wxString, wxString>>{{"France", "Paris"}}), Rows());
    EXPECT_EQ((Pairs{{"France", "Paris"}}), *dialog->GetList());
    EXPECT_TRUE(dialog->GetClueBox()->IsEmpty());
    EXPECT_TRUE(dialog->GetAnswerBox()->IsEmpty());
    EXPECT_FALSE(dialog->GetAddButton()->IsEnabled());
    // Enter in the answer box adds as well; the list keeps the order of adding.
    Enter("Chile", "Santiago");
    PressEnterInAnswer();
    EXPECT_EQ((std::vector<std::pair<wxString, wxString>>{{"France", "Paris"}, {"Chile", "Santiago"}}), Rows());
    // Enter does nothing while the button is disabled.
    Enter("Peru", "");
    // Peru with an empty answer leaves Add disabled, so Enter must not add a third pair.
    PressEnterInAnswer();
    EXPECT_EQ(2u, dialog->GetList()->size());
}

TEST_F(MatchingDialogTest, RepeatedClueOrAnswerIsRefusedAndTheBoxesKeepTheirText)
{
    Add("France", "Paris");
    Add("france", "paris");   // letter case counts: accepted
    // An exact repeat of the clue France is refused.
    Enter("France", "Lyon");
    wxTEST_DIALOG(TestSupport::ClickButton(dialog, MatchingDialog::ID_ADD),
                  Refusal("Item 'France' already in list", "Invalid Entry"));
    // The leading blank is trimmed before the repeat check, so this matches Paris. The box itself
    // keeps the untrimmed text, as checked below.
    Enter("Germany", " Paris");
    wxTEST_DIALOG(TestSupport::ClickButton(dialog, MatchingDialog::ID_ADD),
                  Refusal("Item 'Paris' already in list", "Invalid Entry"));
    EXPECT_EQ("Germany", dialog->GetClueBox()->GetValue());
    EXPECT_EQ(" Paris", dialog->GetAnswerBox()->GetValue());
    EXPECT_TRUE(dialog->GetAddButton()->IsEnabled());
    EXPECT_EQ(2, dialog->GetMatchList()->GetItemCount());
}

TEST_F(MatchingDialogTest, TwentyPairsAreTheMost)
{
    for (int i = 0; i < 20; ++i)
        Add(wxString::Format("clue %d", i), wxString::Format("answer %d", i));
    // The size is tested first: even a repeated pair gets the limit's message.
    for (const char* clue : {"new clue", "clue 3"})
    {
        Enter(clue, "new answer");
        wxTEST_DIALOG(TestSupport::ClickButton(dialog, MatchingDialog::ID_ADD),
                      Refusal("Matching questions are limited to 20 items.", "Message"));
    }
    // Neither refused click added anything.
    EXPECT_EQ(20u, dialog->GetList()->size());
}

// Pairs of 100 characters of ordinary words reach a page's height well before twenty: the pair
// that would make the question taller than a page is refused and stays in its boxes, and every
// question the dialog makes fits on a page, in any order its answer column is shuffled into.
TEST_F(MatchingDialogTest, APairThatWouldMakeTheQuestionTallerThanAPageIsRefused)
{
    const wxString words = "the water cycle moves water between the sea and the air and the land while the sun "
                           "warms every ocean";
    ASSERT_EQ(100u, words.length());
    // A main text of 250 characters, so the instructions take up part of the page as well.
    dialog->SetMainText(words + words + words.Left(50));
    size_t k = 0;
    for (; k < MatchingDialog::kMaxPairs; ++k)
    {
        // Every clue and answer stays 100 characters long: two digits replace the first two
        // letters. Answers are numbered from 50, so no answer repeats a clue or another answer,
        // and only height can refuse a pair.
        const wxString clue = wxString::Format("%02d", static_cast<int>(k)) + words.Mid(2);
        const wxString answer = wxString::Format("%02d", static_cast<int>(k + 50)) + words.Mid(2);
        Enter(clue, answer);
        const MatchingQuestion::Pairs before = *dialog->GetList();
        MatchingQuestion::Pairs longer = before;
        longer[clue] = answer;
        // The expected outcome is worked out from the pairs plus the new one, measured against the
        // page limit. A pair that fits must be added; the first that doesn't must be refused.
        if (MatchingQuestion::TallestHeight(dialog->GetMainText(), longer) <= Page::kItemMaxHeight)
        {
            TestSupport::ClickButton(dialog, MatchingDialog::ID_ADD);
            ASSERT_EQ(k + 1, dialog->GetList()->size());
            continue;
        }
        wxTEST_DIALOG(TestSupport::ClickButton(dialog, MatchingDialog::ID_ADD),
                      Refusal("This pair would make the matching question taller than a page. Shorten the texts, or "
                              "put this pair in another matching question.",
                              "Question Too Long"));
        EXPECT_EQ(before, *dialog->GetList());
        EXPECT_EQ(clue, dialog->GetClueBox()->GetValue());
        EXPECT_EQ(answer, dialog->GetAnswerBox()->GetValue());
        break;
    }
    // Between four and nineteen pairs fit, so both the add and the refuse paths ran.
    EXPECT_GT(k, 3u);
    EXPECT_LT(k, MatchingDialog::kMaxPairs) << "twenty such pairs are far taller than a page";
    for (int seed = 1; seed <= 3; ++seed)
    {
        // Each seed gives the answer column another shuffle. TallestHeight must bound the height
        // of every order, not just one.
        RandomSource::Seed(static_cast<unsigned>(seed));
        MatchingQuestion made(TextQuestionFields().Text(dialog->GetMainText()), *dialog->GetList());
        EXPECT_LE(made.GetHeight(), Page::kItemMaxHeight);
        EXPECT_LE(made.GetHeight(), MatchingQuestion::TallestHeight(dialog->GetMainText(), *dialog->GetList()));
    }
}

// The list shows about four rows; each added row is then the last, and must be seen whole.
TEST_F(MatchingDialogTest, EachAddedRowIsScrolledFullyIntoView)
{
    // Shown, so the list has a real size and its item rectangles and scrolling are laid out.
    dialog->Show();
    wxListCtrl* list = dialog->GetMatchList();
    // The list's header sits on top of the window its rows scroll in.
    wxWindow* rows = nullptr;
    // The lowest child is taken as the rows window, since the header sits above it.
    for (wxWindow* child : list->GetChildren())
        if (!rows || child->GetPosition().y > rows->GetPosition().y)
            rows = child;
    ASSERT_NE(nullptr, rows);
    for (int i = 0; i < 12; ++i)
    {
        Add(wxString::Format("clue %d", i), wxString::Format("answer %d", i));
        // Several yields let the pending scroll and repaint run before the row's place is read.
        for (int k = 0; k < 5; ++k)
            wxYield();
        // The row's place in the list, and the part of the list below its header where rows show.
        wxRect rect;
        ASSERT_TRUE(list->GetItemRect(i, rect));
        const int top = rows->GetPosition().y;
        const int bottom = top + rows->GetClientSize().y;
        SCOPED_TRACE(i);
        EXPECT_GE(rect.GetTop(), top);
        // The visible area's bottom is exclusive, while the rect's bottom is its last pixel, hence
        // bottom - 1.
        EXPECT_LE(rect.GetBottom(), bottom - 1) << "the new row ends below the list's lower edge";
    }
    dialog->Hide();
}

TEST_F(MatchingDialogTest, RemoveSelectedTakesEverySelectedRowAndItsPair)
{
    for (const char* clue : {"a", "b", "c", "d", "e"})
        Add(clue, wxString(clue) + "!");
    wxListCtrl* list = dialog->GetMatchList();
    // Rows 1, 2 and 4 hold b, c and e, leaving a and d.
    for (long row : {1, 2, 4})
        list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    TestSupport::ClickButton(dialog, MatchingDialog::ID_REMOVE);
    EXPECT_EQ((std::vector<std::pair<wxString, wxString>>{{"a", "a!"}, {"d", "d!"}}), Rows());
    EXPECT_EQ((Pairs{{"a", "a!"}, {"d", "d!"}}), *dialog->GetList());
    // Nothing selected: nothing happens; a removed clue can come back.
    TestSupport::ClickButton(dialog, MatchingDialog::ID_REMOVE);
    EXPECT_EQ(2, list->GetItemCount());
    Add("b", "b!");
    EXPECT_EQ(3u, dialog->GetList()->size());
}

TEST_F(MatchingDialogTest, StoredQuestionWithMoreThanTwentyPairsCanBeEdited)
{
    Pairs many;
    // 23 pairs, c00 to c22, more than Add allows, as a stored question might hold.
    for (int i = 0; i < 23; ++i)
        many[wxString::Format("c%02d", i)] = wxString::Format("a%02d", i);
    dialog->SetList(many);
    EXPECT_EQ(23, dialog->GetMatchList()->GetItemCount());
    Enter("new", "one");
    // The dialog shows all 23 stored pairs, but Add is still refused over the limit.
    wxTEST_DIALOG(TestSupport::ClickButton(dialog, MatchingDialog::ID_ADD),
                  Refusal("Matching questions are limited to 20 items.", "Message"));
    for (long row = 0; row < 4; ++row)
        dialog->GetMatchList()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // Removing four leaves 19, which makes room for exactly one more.
    TestSupport::ClickButton(dialog, MatchingDialog::ID_REMOVE);
    EXPECT_EQ(19u, dialog->GetList()->size());
    Add("new", "one");
    EXPECT_EQ(20u, dialog->GetList()->size());
}

TEST_F(MatchingDialogTest, OkWithAnEmptyListFilesTheInstructionsOnly)
{
    dialog->SetMainText(TextFormatCode::Bold("Matching.") + "  ");
    TestSupport::ClickButton(dialog, MatchingDialog::ID_OK);
    EXPECT_EQ(wxID_OK, dialog->GetReturnCode());
    auto filed = QuizTestSupport::DatabaseQuestions();
    ASSERT_EQ(1u, filed.size());
    auto& q = dynamic_cast<MatchingQuestion&>(*filed[0]);
    EXPECT_TRUE(q.GetPairs().empty());
    // The trailing blanks are trimmed, so the text ends in bold and has no closing code.
    EXPECT_EQ("\x02" "bMatching.", q.GetMainText());
    EXPECT_EQ("Matching.  ", q.GetDescription()) << "the instructions as typed stand for an empty description";
}

TEST_F(MatchingDialogTest, OkFilesThePairsUnderTheTypedDescription)
{
    dialog->SetDescription("Capitals");
    Add("France", "Paris");
    Add("Chile", "Santiago");
    TestSupport::ClickButton(dialog, MatchingDialog::ID_OK);
    auto filed = QuizTestSupport::DatabaseQuestions();
    ASSERT_EQ(1u, filed.size());
    auto& q = dynamic_cast<MatchingQuestion&>(*filed[0]);
    // Compared as maps, so the order of adding does not matter here.
    EXPECT_EQ((Pairs{{"France", "Paris"}, {"Chile", "Santiago"}}), q.GetPairs());
    EXPECT_EQ("Capitals", q.GetDescription());
}

TEST_F(MatchingDialogTest, CancelEscapeAndTheCloseBoxFileNothing)
{
    Add("x", "y");
    QuizTestSupport::ExpectEveryWayOutCancels(dialog, MatchingDialog::ID_CANCEL);
    // No way out created the database file at all.
    EXPECT_FALSE(wxFileExists(QuestionDatabase::kFileName));
}

TEST_F(MatchingDialogTest, EditShowsTheRowsInClueOrderAndConfirmingMakesANewQuestion)
{
    Pairs pairs = {{"apple", "red"}, {"mango", "yellow"}, {"Zebra", "stripes"}};
    MatchingQuestion original(TextQuestionFields().Text(TextFormatCode::Bold("Match") + " them").Description("Fruit"),
                              pairs);
    Question* result = nullptr;
    // Confirming returns a new question and leaves the original as it was.
    wxTEST_DIALOG(result = original.ShowEditDialog(wxTheApp->GetTopWindow()), AnswerEdit(MatchingDialog::ID_OK));
    ASSERT_NE(nullptr, result);
    ASSERT_NE(&original, result);
    std::unique_ptr<Question> edited(result);
    auto& q = dynamic_cast<MatchingQuestion&>(*edited);
    EXPECT_EQ((Pairs{{"apple", "red"}, {"mango", "yellow"}}), q.GetPairs());
    EXPECT_EQ("Fruit", q.GetDescription());
    // The confirmed edit filed exactly one question.
    EXPECT_EQ(1u, QuizTestSupport::DatabaseQuestions().size());

    wxTEST_DIALOG(result = original.ShowEditDialog(wxTheApp->GetTopWindow()), AnswerEdit(MatchingDialog::ID_CANCEL));
    // Cancelling returns the original itself. Removing a row inside the dialog did not touch the
    // original's three pairs.
    EXPECT_EQ(&original, result);
    EXPECT_EQ(3u, original.GetPairs().size());
    EXPECT_EQ(1u, QuizTestSupport::DatabaseQuestions().size()) << "a cancelled edit files nothing";
}

// What the teacher sees after typing a matching question: the dialog by its title, the
// instructions with their bold start, the pairs listed under both column headings in the order
// added, the pair being typed still in its boxes, and no control covering another.
TEST_F(MatchingDialogTest, LooksFilledIn)
{
    dialog->SetDescription("Capitals");
    dialog->SetMainText(TextFormatCode::Bold("Matching.") + "  Match each country with its capital.");
    Add("France", "Paris");
    Add("Chile", "Santiago");
    Enter("Norway", "Oslo");
    EXPECT_EQ("New Matching Question", dialog->GetTitle());
    for (const char* label : {"Question/Instructions", "Set Answer", "Add to List", "List of Matches",
                              "Remove Selected", "OK", "Cancel"})
        EXPECT_TRUE(DialogCheck::HasLabel(*dialog, label)) << label;
    // An empty string means no overlaps or other layout faults were found.
    EXPECT_EQ("", DialogCheck::LayoutFaults(*dialog));
    EXPECT_EQ("Capitals", dialog->GetDescriptionBox()->GetValue());
    wxTextCtrl* instructions = dialog->GetInstructionsBox()->GetTextCtrl();
    EXPECT_EQ("Matching.  Match each country with its capital.", instructions->GetValue());
    EXPECT_EQ("Matching.", DialogCheck::BoldText(*instructions));
    EXPECT_EQ((std::vector<std::pair<wxString, wxString>>{{"France", "Paris"}, {"Chile", "Santiago"}}), Rows());
    wxListCtrl* list = dialog->GetMatchList();
    ASSERT_EQ(2, list->GetColumnCount());
    wxListItem heading;
    heading.SetMask(wxLIST_MASK_TEXT);
    const char* const headings[] = {"Questions/Clues", "Matching Answers"};
    for (int column = 0; column < 2; ++column)
    {
        ASSERT_TRUE(list->GetColumn(column, heading));
        EXPECT_EQ(headings[column], heading.GetText());
    }
    // Both columns can be read without scrolling sideways.
    EXPECT_LE(list->GetColumnWidth(0) + list->GetColumnWidth(1), list->GetClientSize().x);
    // The pair typed but never added stays in its boxes.
    EXPECT_EQ("Norway", dialog->GetClueBox()->GetValue());
    EXPECT_EQ("Oslo", dialog->GetAnswerBox()->GetValue());
}
