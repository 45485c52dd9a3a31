// Open Word List as a teacher uses it: words typed into the editor, then a file chosen in the
// real GTK file dialog by typing its path. Words in no saved file are replaced only when she
// agrees, and a file that cannot be read leaves the list as it was.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include "puzzles/CrosswordDialog.h"
#include "puzzles/WordListFile.h"
#include "puzzles/WordSearchDialog.h"
#include "support/DesktopDriver.h"
#include "support/ModalDeadline.h"
#include "support/TestSupport.h"
#include "tests/puzzles/WordListEditorDriver.h"

namespace
{
using WordMap = std::map<wxString, wxString>;

// Answers the program's message boxes: each question with the next answer given, any other
// message with OK; keeps what each said. The file dialog passes on, to be shown for real.
class MessageAnswers : public wxModalDialogHook
{
public:
    explicit MessageAnswers(std::vector<int> answers) : answers(std::move(answers)) { Register(); }
    ~MessageAnswers() override { Unregister(); }

    std::vector<wxString> questions;
    std::vector<wxString> messages;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        if (!box)
            return wxID_NONE;
        if (!(box->GetMessageDialogStyle() & wxYES_NO))
        {
            messages.push_back(box->GetMessage());
            return wxID_OK;
        }
        questions.push_back(box->GetMessage());
        if (answers.empty())
        {
            ADD_FAILURE() << "an unexpected question: " << box->GetMessage();
            return wxID_NO;
        }
        const int answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    void Exit(wxDialog*) override {}

private:
    std::vector<int> answers;
};

class WordListEditorSimulatedTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        std::string why;
        if (!DesktopDriver::Available(&why))
            GTEST_SKIP() << why;
        if (GetParam())
            editor = std::make_unique<CrosswordDialog>(wxTheApp->GetTopWindow());
        else
            editor = std::make_unique<WordSearchDialog>(wxTheApp->GetTopWindow());
        editor->Show();
        TestSupport::LetPaint();
    }

    // Presses Open Word List and types the path into the real file dialog.
    void OpenThroughTheDialog(const wxString& path)
    {
        TestSupport::LetRealDialogsShow real({"wxFileDialog"});
        DesktopDriver driver(DesktopDriver::AnswerDialog("Open", "", path.ToStdString()));
        ModalDeadline deadline(DesktopDriver::kDialogDeadlineMilliseconds);
        Click(*editor, ID_OPEN_LIST);
        EXPECT_EQ(0, driver.Wait());
        wxYield();
    }

    TestSupport::TempWorkingDir folder;
    std::unique_ptr<WordListEditor> editor;
};
}

TEST_P(WordListEditorSimulatedTest, TypedWordsAreReplacedOnlyWhenTheTeacherAgrees)
{
    // Names that begin differently: GTK's completion of a typed name that several files begin
    // with takes the Return meant for the dialog.
    const wxString list = folder.File("list.swwl");
    TestSupport::WriteAll(list, Bytes("comet\tice\r\norbit\tpath\r\n"));
    // Larger than any word list: refused by its size, before a byte is read.
    const wxString tooLarge = folder.File("huge.swwl");
    TestSupport::WriteAll(tooLarge, Bytes(std::string(WordListFile::kMaxFileBytes + 1, 'a')));
    Type(*editor, "Zebra", "striped");
    Click(*editor, ID_ADD_CUSTOM);
    const WordMap typed = editor->GetWordList();
    ASSERT_EQ(1u, typed.size());

    MessageAnswers answers({wxID_NO, wxID_YES});
    OpenThroughTheDialog(tooLarge);
    ASSERT_EQ(1u, answers.messages.size());
    EXPECT_TRUE(answers.messages[0].StartsWith("Unable to open " + tooLarge)) << answers.messages[0];
    EXPECT_TRUE(answers.questions.empty());
    EXPECT_EQ(typed, editor->GetWordList());

    OpenThroughTheDialog(list);
    ASSERT_EQ(1u, answers.questions.size());
    EXPECT_TRUE(answers.questions[0].Contains(": zebra.")) << answers.questions[0];
    EXPECT_EQ(typed, editor->GetWordList());
    EXPECT_EQ(std::vector<wxString>{"zebra"}, Words(editor->GetWordListView()));

    OpenThroughTheDialog(list);
    EXPECT_EQ(2u, answers.questions.size());
    EXPECT_EQ((WordMap{{"comet", "ice"}, {"orbit", "path"}}), editor->GetWordList());
    EXPECT_EQ((std::vector<wxString>{"comet", "orbit"}), Words(editor->GetWordListView()));
}

INSTANTIATE_TEST_SUITE_P(Editors, WordListEditorSimulatedTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Crossword" : "WordSearch";
                         });
