/*
 * Drives the question database dialog against a real file in a temporary working directory. Each
 * test writes records with File, opens the dialog with OpenBank, acts through its buttons, list
 * events and search box, and then reads the file back. The bank list holds one entry per
 * description, ignoring letter case; the use list collects questions for the document; and the
 * preview shows the selected question with its answer. OK and Cancel write the bank back, while
 * Escape and the close box leave the file as it was. The tests cover unreadable or foreign
 * records, failed writes, files changed by other windows and a very large bank. The fixture owns
 * the dialog pointer and destroys it in TearDown, so tests that loop destroy it and null it
 * themselves.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "kinds/basic/KindRecordTest.h"
#include "model/Heading.h"
#include "model/FileIdentity.h"
#include "model/Label.h"
#include "model/RecordWriter.h"
#include "model/SafeFileWriter.h"
#include "quiz/CustomQuestion.h"
#include "quiz/DatabaseDialog.h"
#include "quiz/QuizTestSupport.h"
#include "quiz/TrueFalseQuestion.h"
#include "support/DialogCheck.h"
#include "support/DrawingCheck.h"
#include "support/ScopedWriteFaults.h"
#include "support/TestSupport.h"
#include "widgets/QuestionPreview.h"

using namespace QuizTestSupport;
using Bytes = std::vector<unsigned char>;

namespace
{
const wxString B = wxString("\x02") + "b";
const wxString EndB = wxString("\x02") + "/b";

// Builds an open-ended question whose description is its key in the bank. The question text is
// derived from the description, so each description gives distinct record bytes.
std::unique_ptr<Question> Open(const wxString& description, const wxString& answer = "an answer")
{
    return std::make_unique<CustomQuestion>(
        TextQuestionFields().Text("Question about " + description).Description(description), answer);
}

// A true/false question, the second kind, so rows can be told apart by their type column.
std::unique_ptr<Question> TrueFalse(const wxString& description, bool answer = true)
{
    return std::make_unique<TrueFalseQuestion>(
        TextQuestionFields().Text(B + "True or False?" + EndB + "  " + description).Description(description), answer);
}

class DatabaseDialogTest : public ::testing::Test
{
protected:
    // Destroy rather than delete lets wx take the window down. Tests that already destroyed it set
    // the pointer to null, so this skips them.
    void TearDown() override
    {
        if (dialog)
            dialog->Destroy();
    }

    // Writes the records of the questions as the database file.
    void File(std::initializer_list<Question*> questions, const Bytes& tail = {})
    {
        // Records are joined with no separator. The tail goes after them unchanged, so a test can
        // append a cut or foreign record.
        Bytes bytes;
        for (Question* q : questions)
        {
            const Bytes record = SaveRecord(*q);
            bytes.insert(bytes.end(), record.begin(), record.end());
        }
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        TestSupport::WriteAll(QuestionDatabase::kFileName, bytes);
    }

    DatabaseDialog* OpenBank()
    {
        // Any problem with the file is reported while this constructor runs, which is why tests
        // wrap OpenBank in wxTEST_DIALOG when they expect a message.
        dialog = new DatabaseDialog(wxTheApp->GetTopWindow());
        return dialog;
    }

    std::vector<wxString> Rows(wxListView* list, int column = 0)
    {
        std::vector<wxString> rows;
        for (long i = 0; i < list->GetItemCount(); ++i)
            rows.push_back(list->GetItemText(i, column));
        return rows;
    }

    std::vector<wxString> Descriptions(const std::vector<Question*>& questions)
    {
        std::vector<wxString> texts;
        for (Question* q : questions)
            texts.push_back(q->GetDescription());
        return texts;
    }

    // The descriptions of the questions OK hands out; the test takes them as the caller would.
    std::vector<wxString> TakenDescriptions()
    {
        // Each handed-out pointer goes into a unique_ptr and is freed at the end, because the
        // caller that receives OK's questions owns them.
        std::vector<std::unique_ptr<Question>> taken;
        for (Question* q : dialog->GetQuestionsToAdd())
            taken.emplace_back(q);
        std::vector<wxString> texts;
        for (const auto& q : taken)
            texts.push_back(q->GetDescription());
        return texts;
    }

    std::vector<wxString> FiledDescriptions()
    {
        std::vector<wxString> texts;
        for (const auto& q : DatabaseQuestions())
            texts.push_back(q->GetDescription());
        return texts;
    }

    // A row chosen as the user's click chooses it: selected, and its selection event sent.
    void SelectRow(wxListView* list, long row)
    {
        // Select marks the row. The hand-built event then runs the dialog's selection handler as a
        // click would, with the row in m_itemIndex.
        list->Select(row);
        wxListEvent event(wxEVT_LIST_ITEM_SELECTED, list->GetId());
        event.SetEventObject(list);
        event.m_itemIndex = row;
        list->ProcessWindowEvent(event);
    }

    void Search(const wxString& text) { dialog->GetSearchBox()->SetValue(text); }

    void Click(int id) { TestSupport::ClickButton(dialog, id); }

    // A fresh temporary directory per test, so QuestionDatabase::kFileName names a file no earlier
    // test touched.
    TestSupport::TempWorkingDir folder;
    DatabaseDialog* dialog = nullptr;
};
}

TEST_F(DatabaseDialogTest, WithoutAFileOnlyThePlaceholderShowsAndNothingActsOnIt)
{
    OpenBank();
    EXPECT_EQ("Question Database", dialog->GetTitle());
    // Without a file, the placeholder is the only row: selecting it previews nothing, Add and
    // Remove change neither list, and no file exists until the dialog closes.
    EXPECT_EQ((std::vector<wxString>{"question database empty"}), Rows(dialog->GetBankList()));
    SelectRow(dialog->GetBankList(), 0);
    EXPECT_EQ(0u, dialog->GetPreview()->GetNumPlaced());
    Click(DatabaseDialog::ID_ADD);
    Click(DatabaseDialog::ID_REMOVE_DATA_LIST);
    EXPECT_EQ(0, dialog->GetUseList()->GetItemCount());
    EXPECT_EQ(1, dialog->GetBankList()->GetItemCount());
    EXPECT_FALSE(wxFileExists(QuestionDatabase::kFileName));
    Click(DatabaseDialog::ID_CANCEL);
    EXPECT_EQ(wxID_CANCEL, dialog->GetReturnCode());
    EXPECT_TRUE(wxFileExists(QuestionDatabase::kFileName)) << "Cancel writes the (empty) bank too";
    EXPECT_TRUE(TestSupport::ReadAll(QuestionDatabase::kFileName).empty());
}

TEST_F(DatabaseDialogTest, AnEmptyFileShowsThePlaceholderAndStaysEmpty)
{
    File({});
    OpenBank();
    EXPECT_EQ((std::vector<wxString>{"question database empty"}), Rows(dialog->GetBankList()));
    Click(DatabaseDialog::ID_OK);
    EXPECT_EQ(wxID_OK, dialog->GetReturnCode());
    EXPECT_TRUE(TestSupport::ReadAll(QuestionDatabase::kFileName).empty());
}

TEST_F(DatabaseDialogTest, OneEntryPerDescriptionLetterCaseIgnoredTheLastRecordWinning)
{
    // Fractions and FRACTIONS clash when case is ignored. The later record replaces the earlier
    // one and is listed at its own later place, so Decimals comes first. The two blank
    // descriptions clash the same way, and the later true/false one stays.
    auto fractions = Open("Fractions", "first");
    auto decimals = TrueFalse("Decimals");
    auto shouted = Open("FRACTIONS", "second");
    auto blank1 = Open("");
    auto blank2 = TrueFalse("");
    File({fractions.get(), decimals.get(), shouted.get(), blank1.get(), blank2.get()});
    OpenBank();
    EXPECT_EQ((std::vector<wxString>{"Decimals", "FRACTIONS", ""}), Rows(dialog->GetBankList()));
    EXPECT_EQ((std::vector<wxString>{"True/False", "Open-Ended", "True/False"}), Rows(dialog->GetBankList(), 1));
    ASSERT_EQ(3u, dialog->GetBankSize());
    // Row 1 is FRACTIONS, which holds the second record's answer.
    EXPECT_EQ("second", static_cast<CustomQuestion*>(dialog->GetBankQuestion(1))->GetAnswer());

    // One at a time, as the dialog takes a question into the bank: the same rule.
    auto third = new CustomQuestion(TextQuestionFields().Text("Question").Description("fractions"), "third");
    // The new lower-case "fractions" drops FRACTIONS from row 1 and goes to the end, giving
    // Decimals, blank, fractions.
    dialog->AddToDatabaseList(third, QT_CUSTOM);
    EXPECT_EQ((std::vector<wxString>{"Decimals", "", "fractions"}), Rows(dialog->GetBankList()));
    EXPECT_EQ("third", static_cast<CustomQuestion*>(dialog->GetBankQuestion(2))->GetAnswer());

    Click(DatabaseDialog::ID_OK);
    EXPECT_EQ((std::vector<wxString>{"Decimals", "", "fractions"}), FiledDescriptions())
        << "the file becomes one record per description in list order";
}

TEST_F(DatabaseDialogTest, TypeTextsByKind)
{
    EXPECT_EQ("Open-Ended", DatabaseDialog::TypeText(QT_CUSTOM));
    EXPECT_EQ("True/False", DatabaseDialog::TypeText(QT_TRUEFALSE));
    // The text is compared exactly as the dialog spells it.
    EXPECT_EQ("Multple Choice", DatabaseDialog::TypeText(QT_MULTIPLECHOICE));
    EXPECT_EQ("Matching", DatabaseDialog::TypeText(QT_MATCHING));
    // A kind the bank does not list, such as a label, gets Unknown.
    EXPECT_EQ("Unknown", DatabaseDialog::TypeText(QT_LABEL));
}

// A heading or a label read whole from the database would break the document it is added to:
// the bank lists the test question kinds only, and another record ends what it can read, as a
// damaged one does, told once and kept in a copy before the file is written anew.
TEST_F(DatabaseDialogTest, ARecordOfAnotherKindEndsTheListAndTheFileIsCopiedBeforeTheRewrite)
{
    auto a = Open("Alpha");
    auto b = TrueFalse("Beta");
    Heading heading;
    auto label = std::make_unique<Label>("Instructions", Question::DefaultFont(), wxSize(770, 30));
    // Each foreign kind gets its own temporary directory, so one round's backup cannot satisfy the
    // next round's checks.
    for (Question* foreign : {static_cast<Question*>(&heading), static_cast<Question*>(label.get())})
    {
        SCOPED_TRACE(foreign->GetQuestionType());
        TestSupport::TempWorkingDir own;
        // The foreign record sits between Alpha and Beta, so Beta, coming after it, is lost from
        // the list and from the rewritten file.
        File({a.get(), foreign, b.get()});
        const Bytes before = TestSupport::ReadAll(QuestionDatabase::kFileName);
        {
            wxTEST_DIALOG(OpenBank(), wxExpectModal<wxMessageDialog>(wxOK).Describe("told once, when the bank opens"));
        }
        EXPECT_EQ((std::vector<wxString>{"Alpha"}), Rows(dialog->GetBankList()));
        Click(DatabaseDialog::ID_CANCEL);
        // The backup keeps the file as it was before the rewrite, while the file itself ends
        // holding only Alpha's record.
        EXPECT_EQ(before, TestSupport::ReadAll("question_database.qdb.bak"));
        EXPECT_EQ(SaveRecord(*a), TestSupport::ReadAll(QuestionDatabase::kFileName));
        dialog->Destroy();
        dialog = nullptr;
    }
}

TEST_F(DatabaseDialogTest, ADamagedTailIsToldOnceKeptInACopyAndDroppedByTheNextRewrite)
{
    auto a = Open("Alpha");
    auto b = TrueFalse("Beta");
    const Bytes cut = SaveRecord(*Open("Gamma"));
    // Dropping the last 3 bytes of a whole Gamma record leaves a tail the reader cannot finish.
    File({a.get(), b.get()}, Bytes(cut.begin(), cut.end() - 3));
    const Bytes before = TestSupport::ReadAll(QuestionDatabase::kFileName);
    {
        wxTEST_DIALOG(OpenBank(), wxExpectModal<wxMessageDialog>(wxOK).Describe("the unread tail is told"));
    }
    EXPECT_EQ((std::vector<wxString>{"Alpha", "Beta"}), Rows(dialog->GetBankList()));
    Click(DatabaseDialog::ID_OK);
    Bytes whole = SaveRecord(*a);
    const Bytes second = SaveRecord(*b);
    whole.insert(whole.end(), second.begin(), second.end());
    // The rewrite keeps only the two readable records, while the backup keeps the original bytes,
    // tail included.
    EXPECT_EQ(whole, TestSupport::ReadAll(QuestionDatabase::kFileName));
    EXPECT_EQ(before, TestSupport::ReadAll("question_database.qdb.bak"));
}

TEST_F(DatabaseDialogTest, AFirstRecordThatCannotBeReadGivesThePlaceholder)
{
    // Bytes that do not form a readable first record, so nothing is listed and a message box
    // appears.
    File({}, {0x15, 0x00, 0x00, 0x00, 'x', 0x01});
    {
        wxTEST_DIALOG(OpenBank(), wxExpectModal<wxMessageDialog>(wxOK).Describe("the unread file is told"));
    }
    EXPECT_EQ((std::vector<wxString>{"question database empty"}), Rows(dialog->GetBankList()));
}

// Another program window confirms a question dialog while the bank is open: the bank's OK keeps
// that question as well as the bank's own removals.
TEST_F(DatabaseDialogTest, QuestionsAddedElsewhereWhileTheBankIsOpenSurviveItsRewrite)
{
    auto a = Open("Alpha");
    auto b = TrueFalse("Beta");
    File({a.get(), b.get()});
    OpenBank();
    auto c = Open("Gamma");
    // Append writes straight to the file through a second QuestionDatabase, after the bank has
    // already read it, as another window would.
    ASSERT_TRUE(QuestionDatabase().Append(*c));
    SelectRow(dialog->GetBankList(), 0);
    Click(DatabaseDialog::ID_REMOVE_DATA_LIST);
    Click(DatabaseDialog::ID_OK);
    // Both changes survive the rewrite: Alpha removed in the bank, and Gamma appended on disk
    // while the bank was open.
    EXPECT_EQ((std::vector<wxString>{"Beta", "Gamma"}), FiledDescriptions());
}

TEST_F(DatabaseDialogTest, AFileThatCannotBeLoadedIsReportedAndNeverReplaced)
{
    // A directory at the database path makes loading fail before any record is read.
    ASSERT_TRUE(wxMkdir(QuestionDatabase::kFileName));
    {
        wxTEST_DIALOG(OpenBank(), wxExpectModal<wxMessageDialog>(wxOK).Describe("the database cannot be read"));
    }
    EXPECT_EQ((std::vector<wxString>{"question database empty"}), Rows(dialog->GetBankList()));
    Click(DatabaseDialog::ID_OK);
    EXPECT_EQ(wxID_OK, dialog->GetReturnCode());
    // OK does not replace what could not be loaded, so the directory is still there.
    EXPECT_TRUE(wxFileName::DirExists(QuestionDatabase::kFileName));
}

// The bank's write-back that fails is told by the bank, under OK and Cancel alike, and the file
// keeps every question it held.
TEST_F(DatabaseDialogTest, AWriteBackThatFailsIsToldAndLeavesTheFileAsItWas)
{
    // Both closing buttons must report the failure and still set their own return codes.
    for (int id : {int(DatabaseDialog::ID_OK), int(DatabaseDialog::ID_CANCEL)})
    {
        SCOPED_TRACE(id == DatabaseDialog::ID_OK ? "OK" : "Cancel");
        auto a = Open("Alpha");
        auto b = TrueFalse("Beta");
        File({a.get(), b.get()});
        const Bytes before = TestSupport::ReadAll(QuestionDatabase::kFileName);
        OpenBank();
        SelectRow(dialog->GetBankList(), 0);
        Click(DatabaseDialog::ID_REMOVE_DATA_LIST);
        wxString caption, message;
        {
            // failRename makes the file writer fail at its rename step. ScopedWriteFaults applies
            // that only inside this block.
            SafeFileWriter::Faults faults;
            faults.failRename = true;
            ScopedWriteFaults active(faults);
            // ToldMessage answers the message box and keeps its caption and text for the checks
            // below.
            wxTEST_DIALOG(Click(id), ToldMessage(&caption, &message).Describe("the failed write-back"));
        }
        EXPECT_EQ(id == DatabaseDialog::ID_OK ? wxID_OK : wxID_CANCEL, dialog->GetReturnCode());
        EXPECT_EQ("Error", caption);
        EXPECT_TRUE(message.StartsWith("Unable to save ")) << message;
        // The removal is lost as a whole, not half written: the file holds the same bytes as
        // before.
        EXPECT_EQ(before, TestSupport::ReadAll(QuestionDatabase::kFileName));
        dialog->Destroy();
        dialog = nullptr;
    }
}

TEST_F(DatabaseDialogTest, SearchSelectsTheFirstDescriptionBeginningWithTheTextAndPreviewsIt)
{
    auto a = Open("Photosynthesis");
    auto b = TrueFalse("Planets");
    auto c = Open("planet sizes");
    File({a.get(), b.get(), c.get()});
    OpenBank();
    // Search selects the first description that begins with the text, ignoring case. "PLAN" picks
    // Planets at row 1 before "planet sizes" at row 2.
    Search("PLAN");
    EXPECT_EQ(1, dialog->GetBankList()->GetFirstSelected());
    ASSERT_EQ(1u, dialog->GetPreview()->GetNumPlaced());
    EXPECT_EQ("Planets", dialog->GetPreview()->GetPlaced(0)->GetDescription());
    EXPECT_TRUE(dialog->GetPreview()->GetPlaced(0)->GetShowAnswer()) << "the preview shows the answer";
    // The trailing blank rules out Planets, so row 2 is chosen.
    Search("planet ");
    EXPECT_EQ(2, dialog->GetBankList()->GetFirstSelected());
    // A text no description begins with, like an empty text, leaves the last selection in place.
    Search("zebra");
    EXPECT_EQ(2, dialog->GetBankList()->GetFirstSelected()) << "no match leaves the selection";
    Search("");
    EXPECT_EQ(2, dialog->GetBankList()->GetFirstSelected());
}

TEST_F(DatabaseDialogTest, AddingCollectsEachDescriptionOnceInOrder)
{
    auto a = Open("Alpha");
    auto b = TrueFalse("Beta");
    auto c = Open("Gamma");
    File({a.get(), b.get(), c.get()});
    OpenBank();
    SelectRow(dialog->GetBankList(), 2);
    Click(DatabaseDialog::ID_ADD);
    // A second Add of the same selected row does not add it again.
    Click(DatabaseDialog::ID_ADD);
    SelectRow(dialog->GetBankList(), 0);
    // A double click (or Enter) on a bank row adds it too.
    wxListEvent activate(wxEVT_LIST_ITEM_ACTIVATED, DatabaseDialog::ID_BANK_LIST);
    activate.SetEventObject(dialog->GetBankList());
    activate.m_itemIndex = 0;
    dialog->GetBankList()->ProcessWindowEvent(activate);
    EXPECT_EQ((std::vector<wxString>{"Gamma", "Alpha"}), Rows(dialog->GetUseList()));
    EXPECT_EQ((std::vector<wxString>{"Open-Ended", "Open-Ended"}), Rows(dialog->GetUseList(), 1));
    EXPECT_EQ(3u, dialog->GetBankSize()) << "added questions stay in the bank";

    // Selecting a row of one list clears the other's selection and previews the row.
    SelectRow(dialog->GetUseList(), 1);
    EXPECT_EQ(-1, dialog->GetBankList()->GetFirstSelected());
    ASSERT_EQ(1u, dialog->GetPreview()->GetNumPlaced());
    EXPECT_EQ("Alpha", dialog->GetPreview()->GetPlaced(0)->GetDescription());
    SelectRow(dialog->GetBankList(), 1);
    EXPECT_EQ(-1, dialog->GetUseList()->GetFirstSelected());

    Click(DatabaseDialog::ID_OK);
    // GetQuestionsToAdd hands ownership to the caller, so the test frees each question itself once
    // the dialog is gone.
    const std::vector<Question*> toAdd = dialog->GetQuestionsToAdd();
    EXPECT_EQ((std::vector<wxString>{"Gamma", "Alpha"}), Descriptions(toAdd));
    EXPECT_EQ("Question about Gamma", static_cast<CustomQuestion*>(toAdd[0])->GetQuestion())
        << "the bank's questions are handed out whole";
    dialog->Destroy();
    dialog = nullptr;
    // Handed out: they outlive the dialog (the address sanitizer would see them freed).
    EXPECT_EQ("Gamma", toAdd[0]->GetDescription());
    for (Question* q : toAdd)
        delete q;
}

TEST_F(DatabaseDialogTest, RemoveSelectedTakesTheLastSelectedUseRowOnePerPress)
{
    auto a = Open("Alpha");
    auto b = TrueFalse("Beta");
    auto c = Open("Gamma");
    File({a.get(), b.get(), c.get()});
    OpenBank();
    // Adding rows 0, 1 and 2 in turn fills the use list with Alpha, Beta, Gamma.
    for (long row : {0, 1, 2})
    {
        SelectRow(dialog->GetBankList(), row);
        Click(DatabaseDialog::ID_ADD);
    }
    // Select without the event marks rows 0 and 1. One press then removes only row 1, Beta.
    dialog->GetUseList()->Select(0);
    dialog->GetUseList()->Select(1);
    Click(DatabaseDialog::ID_REMOVE_USE_LIST);
    EXPECT_EQ((std::vector<wxString>{"Alpha", "Gamma"}), Rows(dialog->GetUseList()));
    // After the removal the preview is empty.
    EXPECT_EQ(0u, dialog->GetPreview()->GetNumPlaced());
    Click(DatabaseDialog::ID_OK);
    EXPECT_EQ((std::vector<wxString>{"Alpha", "Gamma"}), TakenDescriptions());
}

TEST_F(DatabaseDialogTest, ABankRemovalReachesTheFileOnOkAndCancelButNotOnEscapeOrTheCloseBox)
{
    struct Case
    {
        const char* name;
        int way;   // 0 OK, 1 Cancel, 2 Escape, 3 close box
        bool rewritten;
    };
    // Only OK and Cancel write the bank back. Escape and the close box end with wxID_CANCEL and
    // leave the file holding both records.
    const Case cases[] = {{"OK", 0, true}, {"Cancel", 1, true}, {"Escape", 2, false}, {"close box", 3, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto a = Open("Alpha");
        auto b = TrueFalse("Beta");
        File({a.get(), b.get()});
        OpenBank();
        SelectRow(dialog->GetBankList(), 0);
        Click(DatabaseDialog::ID_ADD);
        // Alpha was added to the use list before it left the bank, so OK still hands it out.
        Click(DatabaseDialog::ID_REMOVE_DATA_LIST);
        EXPECT_EQ((std::vector<wxString>{"Beta"}), Rows(dialog->GetBankList()));
        switch (c.way)
        {
        case 0: Click(DatabaseDialog::ID_OK); break;
        case 1: Click(DatabaseDialog::ID_CANCEL); break;
        case 2: TestSupport::PressEscape(dialog); break;
        default: PressCloseBox(dialog); break;
        }
        EXPECT_EQ(c.way == 0 ? wxID_OK : wxID_CANCEL, dialog->GetReturnCode());
        const std::vector<wxString> filed =
            c.rewritten ? std::vector<wxString>{"Beta"} : std::vector<wxString>{"Alpha", "Beta"};
        EXPECT_EQ(filed, FiledDescriptions());
        if (c.way == 0)
            EXPECT_EQ((std::vector<wxString>{"Alpha"}), TakenDescriptions())
                << "a question removed from the bank after adding it still goes to the document";
        dialog->Destroy();
        dialog = nullptr;
    }
}

TEST_F(DatabaseDialogTest, ThePopupRemoveActsOnWhicheverListHoldsTheSelection)
{
    auto a = Open("Alpha");
    auto b = TrueFalse("Beta");
    File({a.get(), b.get()});
    OpenBank();
    // Sends the popup menu's remove command to the dialog, as choosing the menu item would.
    auto remove = [this] {
        wxCommandEvent command(wxEVT_MENU, DatabaseDialog::ID_REMOVE_MENU);
        command.SetEventObject(dialog);
        dialog->ProcessWindowEvent(command);
    };
    SelectRow(dialog->GetBankList(), 1);
    Click(DatabaseDialog::ID_ADD);
    SelectRow(dialog->GetBankList(), 0);
    Click(DatabaseDialog::ID_ADD);
    // Selecting a use-list row clears the bank's selection: only the use list loses a row.
    SelectRow(dialog->GetUseList(), 0);
    remove();
    // The use list held Beta, then Alpha. With its row 0 selected, remove takes Beta from the use
    // list only, and the bank keeps both rows.
    EXPECT_EQ((std::vector<wxString>{"Alpha", "Beta"}), Rows(dialog->GetBankList()));
    EXPECT_EQ((std::vector<wxString>{"Alpha"}), Rows(dialog->GetUseList()));
    SelectRow(dialog->GetBankList(), 0);
    // With a bank row selected, the same command takes Alpha from the bank and leaves the use list
    // alone.
    remove();
    EXPECT_EQ((std::vector<wxString>{"Beta"}), Rows(dialog->GetBankList()));
    EXPECT_EQ((std::vector<wxString>{"Alpha"}), Rows(dialog->GetUseList()));
}

TEST_F(DatabaseDialogTest, AQuestionTooTallForThePreviewIsListedAndAddedButNotShown)
{
    auto fits = Open("Fits");
    // A height of 612 still fits the preview and 613 does not; the taller question is still listed
    // and can be added.
    fits->SetHeight(612);
    auto tall = Open("Tall");
    tall->SetHeight(613);
    File({fits.get(), tall.get()});
    OpenBank();
    SelectRow(dialog->GetBankList(), 0);
    EXPECT_EQ(1u, dialog->GetPreview()->GetNumPlaced());
    SelectRow(dialog->GetBankList(), 1);
    EXPECT_EQ(0u, dialog->GetPreview()->GetNumPlaced());
    Click(DatabaseDialog::ID_ADD);
    EXPECT_EQ((std::vector<wxString>{"Tall"}), Rows(dialog->GetUseList()));
}

TEST_F(DatabaseDialogTest, AQuestionDescribedLikeThePlaceholderIsAnOrdinaryQuestion)
{
    // A real question whose description equals the placeholder's text still previews and is added
    // like any other.
    auto odd = Open("question database empty");
    File({odd.get()});
    OpenBank();
    SelectRow(dialog->GetBankList(), 0);
    EXPECT_EQ(1u, dialog->GetPreview()->GetNumPlaced());
    Click(DatabaseDialog::ID_ADD);
    EXPECT_EQ(1, dialog->GetUseList()->GetItemCount());
}

// A teacher's collection of years: a hundred thousand records, some descriptions filed again in
// other letter case. The bank lists one row per description from the records' places alone and
// builds a question only when it is shown or handed out; the rows, the search and what OK and
// Cancel write back are those of a small bank.
TEST_F(DatabaseDialogTest, AHundredThousandQuestionsListSearchAndWriteBackAsAFewDo)
{
    const size_t count = 100000;
    std::vector<wxString> descriptions;
    // An index that leaves 49 by 50 copies the index 7 earlier, whose remainder is 42: for
    // example, 99949 repeats 99942 in capitals.
    for (size_t i = 0; i < count; ++i)
    {
        // One record in fifty files again, in capitals, the question of seven records before.
        descriptions.push_back(i % 50 == 49 ? descriptions[i - 7].Upper()
                                            : wxString::Format("Question %zu of unit %zu", i, i % 37));
    }
    // One record per description, kept separate, so expected file contents can be assembled from
    // chosen records.
    const std::vector<Bytes> records = RecordsDescribed(descriptions);
    Bytes file;
    for (const Bytes& record : records)
        file.insert(file.end(), record.begin(), record.end());
    // The last record of each description, in its place: all but the records filed again.
    std::vector<size_t> listed;
    // Indexes that leave 42 by 50 are dropped, because a later capitalised record shares their
    // description. That leaves 98000 of the 100000 records listed.
    for (size_t i = 0; i < count; ++i)
        if (i % 50 != 42)
            listed.push_back(i);

    for (int way : {DatabaseDialog::ID_OK, DatabaseDialog::ID_CANCEL})
    {
        SCOPED_TRACE(way == DatabaseDialog::ID_OK ? "OK" : "Cancel");
        TestSupport::WriteAll(QuestionDatabase::kFileName, file);
        // The live count before opening shows how many Question objects the dialog builds. Fewer
        // than 10 means the listed rows are not each backed by a built question.
        const long livingBefore = Question::GetLiveCount();
        OpenBank();
        EXPECT_LT(Question::GetLiveCount() - livingBefore, 10) << "no question is built before it is wanted";
        wxListView* bank = dialog->GetBankList();
        ASSERT_EQ(static_cast<long>(listed.size()), bank->GetItemCount());
        ASSERT_EQ(listed.size(), dialog->GetBankSize());
        // Row 48 lies past the first dropped record at 42, so it shows the shift: listed[48] is
        // 49, the capitalised copy.
        for (long row : {0L, 1L, 48L, static_cast<long>(bank->GetItemCount()) - 1})
        {
            EXPECT_EQ(descriptions[listed[row]], bank->GetItemText(row, 0)) << row;
            // The expected type follows the record's original index: a remainder of 1 by 3 means
            // True/False.
            EXPECT_EQ(listed[row] % 3 == 1 ? "True/False" : "Open-Ended", bank->GetItemText(row, 1)) << row;
        }

        // A description filed again in capitals is found by the search, in its later place.
        const size_t again = 99949;
        ASSERT_EQ(descriptions[99942].Upper(), descriptions[again]);
        // Lower-case "question 99942 " finds the capitalised record at 99949, which took the place
        // of 99942.
        Search("question 99942 ");
        const long found = bank->GetFirstSelected();
        ASSERT_GE(found, 0);
        EXPECT_EQ(again, listed[found]);
        ASSERT_EQ(1u, dialog->GetPreview()->GetNumPlaced());
        EXPECT_EQ(descriptions[again], dialog->GetPreview()->GetPlaced(0)->GetDescription());

        // The first row leaves the bank; the file becomes the other rows' records as they were.
        SelectRow(bank, 0);
        Click(DatabaseDialog::ID_REMOVE_DATA_LIST);
        Click(way);
        Bytes expected;
        for (size_t k = 1; k < listed.size(); ++k)
            expected.insert(expected.end(), records[listed[k]].begin(), records[listed[k]].end());
        // EXPECT_TRUE on == keeps gtest from printing two vectors of this size when they differ.
        EXPECT_TRUE(expected == TestSupport::ReadAll(QuestionDatabase::kFileName));
        dialog->Destroy();
        dialog = nullptr;
    }
}

// OK and Cancel write the bank back only when the file would change: a bank closed as it was
// read leaves the file alone (Cancel used to write a large bank anew, for seconds), and in every
// case the file ends as the whole rewrite would leave it.
TEST_F(DatabaseDialogTest, OkAndCancelWriteTheBankBackOnlyWhenTheFileWouldChange)
{
    auto a = Open("Alpha");
    auto b = TrueFalse("Beta");
    auto again = Open("ALPHA", "again");
    auto c = Open("Gamma");
    const Bytes ra = SaveRecord(*a), rb = SaveRecord(*b), rAgain = SaveRecord(*again), rc = SaveRecord(*c);
    auto join = [](std::initializer_list<const Bytes*> parts) {
        Bytes all;
        for (const Bytes* part : parts)
            all.insert(all.end(), part->begin(), part->end());
        return all;
    };
    struct Case
    {
        const char* name;
        bool file;                                 // a file before the bank opens
        Bytes before;                              // its bytes
        std::function<void(DatabaseDialog&)> act;  // what happens while the bank is open
        Bytes after;                               // the file as the whole rewrite leaves it
        bool written;
    };
    auto nothing = [](DatabaseDialog&) {};
    // When nothing the bank holds differs from the file, the file is untouched. A missing file is
    // made empty. A record shadowed by a later one with the same description is dropped, and
    // removals and takes rewrite the file. An append from another window stays on disk without the
    // bank rewriting.
    const std::vector<Case> cases = {
        {"as read", true, join({&ra, &rb}), nothing, join({&ra, &rb}), false},
        {"as read, empty", true, {}, nothing, {}, false},
        {"no file: an empty one is made", false, {}, nothing, {}, true},
        {"an earlier record of a description dropped", true, join({&ra, &rb, &rAgain}), nothing,
         join({&rb, &rAgain}), true},
        {"a question removed", true, join({&ra, &rb}),
         [this](DatabaseDialog& bank) {
             SelectRow(bank.GetBankList(), 1);
             Click(DatabaseDialog::ID_REMOVE_DATA_LIST);
         },
         join({&ra}), true},
        {"a question taken in", true, join({&ra}),
         [](DatabaseDialog& bank) { bank.AddToDatabaseList(Open("Gamma").release(), QT_CUSTOM); },
         join({&ra, &rc}), true},
        {"a question appended by another window", true, join({&ra, &rb}),
         [&c](DatabaseDialog&) { ASSERT_TRUE(QuestionDatabase().Append(*c)); }, join({&ra, &rb, &rc}), false},
    };
    for (int way : {DatabaseDialog::ID_OK, DatabaseDialog::ID_CANCEL})
        for (const Case& one : cases)
        {
            SCOPED_TRACE(std::string(way == DatabaseDialog::ID_OK ? "OK, " : "Cancel, ") + one.name);
            // Each case starts with no file, then writes the case's bytes if it has a file.
            wxRemoveFile(QuestionDatabase::kFileName);
            if (one.file)
                TestSupport::WriteAll(QuestionDatabase::kFileName, one.before);
            OpenBank();
            one.act(*dialog);
            // The identity is taken after the case acted, so an append by another window belongs
            // to the baseline, and only the bank's own write counts as a change.
            const FileIdentity opened = FileIdentity::OfPath(QuestionDatabase::kFileName);
            Click(way);
            EXPECT_EQ(one.after, TestSupport::ReadAll(QuestionDatabase::kFileName));
            // A rewrite shows up as a different identity at the path, even when the bytes end the
            // same.
            EXPECT_EQ(one.written, FileIdentity::OfPath(QuestionDatabase::kFileName) != opened);
            dialog->Destroy();
            dialog = nullptr;
        }
}

// A file another window replaced while the bank was open is left as it is, whatever the bank
// holds: the bank as read is no reason to keep quiet about it, nor to write.
TEST_F(DatabaseDialogTest, AFileReplacedWhileTheBankIsOpenIsToldAndLeftAlone)
{
    auto a = Open("Alpha");
    auto b = TrueFalse("Beta");
    File({a.get(), b.get()});
    OpenBank();
    // The file is replaced after the bank read it: the same two records in swapped order.
    File({b.get(), a.get()});
    const Bytes replaced = TestSupport::ReadAll(QuestionDatabase::kFileName);
    wxString caption, message;
    wxTEST_DIALOG(Click(DatabaseDialog::ID_CANCEL), ToldMessage(&caption, &message).Describe("the file was replaced"));
    EXPECT_TRUE(message.Contains("Another window changed the question database")) << message;
    // Cancel, with the bank exactly as read, still reports the replacement and keeps the replacing
    // bytes.
    EXPECT_EQ(replaced, TestSupport::ReadAll(QuestionDatabase::kFileName));
}

// What the teacher sees with a question chosen and another on its way to the document: the dialog
// by its title, the filed questions with their types under both headings, the chosen one in the
// list of questions to add, the selected question previewed with its answer in red, and no control
// covering another.
TEST_F(DatabaseDialogTest, LooksAsDrawn)
{
    auto a = std::make_unique<CustomQuestion>(
        TextQuestionFields().Text(B + "Explain" + EndB + " why the moon shows phases.").Description("Moon phases"),
        "The sunlit half of the moon is seen from changing angles "
        "as it orbits the earth.");
    auto b = TrueFalse("Mars has two moons.");
    auto c = Open("Photosynthesis");
    File({a.get(), b.get(), c.get()});
    OpenBank();
    // Beta goes to the use list, then Moon phases is selected so the preview shows it.
    SelectRow(dialog->GetBankList(), 1);
    Click(DatabaseDialog::ID_ADD);
    SelectRow(dialog->GetBankList(), 0);
    EXPECT_EQ("Question Database", dialog->GetTitle());
    for (const char* label : {"Select Question", "Search Descriptions:", "Remove Selected", "Add -->",
                              "Questions to Add to Document", "Question Preview", "OK", "Cancel"})
        EXPECT_TRUE(DialogCheck::HasLabel(*dialog, label)) << label;
    // An empty string means the layout check found nothing to report.
    EXPECT_EQ("", DialogCheck::LayoutFaults(*dialog));
    EXPECT_EQ((std::vector<wxString>{"Moon phases", "Mars has two moons.", "Photosynthesis"}),
              Rows(dialog->GetBankList()));
    EXPECT_EQ((std::vector<wxString>{"Open-Ended", "True/False", "Open-Ended"}), Rows(dialog->GetBankList(), 1));
    EXPECT_EQ((std::vector<wxString>{"Mars has two moons."}), Rows(dialog->GetUseList()));
    // Both lists carry the same two column headings.
    for (wxListView* list : {dialog->GetBankList(), dialog->GetUseList()})
    {
        wxListItem heading;
        heading.SetMask(wxLIST_MASK_TEXT);
        ASSERT_TRUE(list->GetColumn(0, heading));
        EXPECT_EQ("Question Description", heading.GetText());
        ASSERT_TRUE(list->GetColumn(1, heading));
        EXPECT_EQ("Question Type", heading.GetText());
    }

    const DrawingCheck::Words previewed = DrawingCheck::PreviewWords(*dialog->GetPreview());
    // The question is searched for within the previewed words. The answer is compared whole, its
    // wrapped lines joined into one text.
    EXPECT_NE(std::string::npos, previewed.question.find("Explain why the moon shows phases.")) << previewed.question;
    EXPECT_EQ("The sunlit half of the moon is seen from changing angles as it orbits the earth.", previewed.answer);
    EXPECT_GT(DrawingCheck::CountRed(DrawingCheck::PreviewPicture(*dialog->GetPreview())), 0);
    EXPECT_GT(dialog->GetSize().x, 500);
}
