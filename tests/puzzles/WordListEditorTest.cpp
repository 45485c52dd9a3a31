/*
 * Runs every test twice, once for the crossword's word-list editor and once for the word search's.
 * Each test works the dialog through its buttons and list events, using the driver helpers, and
 * answers each modal box it opens with a wxTEST_DIALOG expectation. It then checks the word map,
 * the rows the list shows, and the bytes of the word database and of saved list files. The editor
 * reads the word database when it is constructed, so a test writes or removes that file before
 * calling Make. WorkingFolder gives each test a fresh folder holding the database, so no file
 * carries over between tests.
 */
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <memory>
#include <string>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "model/FileLock.h"
#include "model/SafeFileWriter.h"
#include "support/HeldLock.h"
#include "support/ScopedWriteFaults.h"
#include "puzzles/CrosswordDialog.h"
#include "puzzles/WordListFile.h"
#include "puzzles/WordSearchDialog.h"
#include "tests/puzzles/WordListEditorDriver.h"
#include "tests/puzzles/WordListTestSupport.h"

using WordMap = std::map<wxString, wxString>;

namespace
{
// Which editor Make builds for the test's parameter.
enum EditorKind
{
    CROSSWORD,
    WORD_SEARCH
};

// Gives each instantiation a readable suffix, such as .../Crossword.
std::string KindName(const ::testing::TestParamInfo<EditorKind>& info)
{
    return info.param == CROSSWORD ? "Crossword" : "WordSearch";
}

// Expected message texts, compared exactly as the editors show them.
const char kTooLong[] = "Due to space requirements, word lists cannot exceed 60 words.";
const char kEmptyCrossword[] = "Cannot create and empty crossword. Press cancel to exit word list editor.";
const char kEmptyWordSearch[] = "Cannot create and empty word search. Press cancel to exit word list editor.";

// Turns file bytes into a std::string with carriage returns and every other byte kept, for
// comparing whole file contents.
std::string Text(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Answers the question Open Word List asks before replacing words, keeping its text.
class AnswerQuestion : public wxExpectModalBase<wxMessageDialog, AnswerQuestion>
{
public:
    // The text pointer must outlive the wxTEST_DIALOG that uses this expectation, since the
    // message is written through it.
    AnswerQuestion(int answer, wxString* text) : answer(answer), text(text) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ("Open Word List", dialog->GetTitle());
        // No must be the default button, so pressing Enter answers No and the words are kept.
        EXPECT_EQ(wxYES_NO | wxNO_DEFAULT, dialog->GetMessageDialogStyle() & (wxYES_NO | wxNO_DEFAULT))
            << "Enter keeps the words";
        *text = dialog->GetMessage();
        // Returned as if the user had pressed that button.
        return answer;
    }

private:
    int answer;
    wxString* text;
};

// Every editor of the suite runs in a fresh working folder, where its word database lives.
class WordListEditorTest : public ::testing::TestWithParam<EditorKind>
{
protected:
    // A fresh editor of the parameter's kind, parented to the app's top window. Constructing it
    // reads the database in the working folder.
    std::unique_ptr<WordListEditor> Make()
    {
        if (GetParam() == CROSSWORD)
            return std::make_unique<CrosswordDialog>(wxTheApp->GetTopWindow());
        return std::make_unique<WordSearchDialog>(wxTheApp->GetTopWindow());
    }
    bool Crossword() const { return GetParam() == CROSSWORD; }
    // The longest word each editor takes: 20 letters for the crossword, 25 for the word search.
    int MaxLetters() const { return Crossword() ? 20 : 25; }
    // The clue a typed word gets: the word search has no clue field.
    wxString TypedClue(const wxString& clue) const { return Crossword() ? clue : wxString(); }
    // The word database's path inside this test's working folder.
    wxString Database() const { return folder.File(WordListFile::kDatabaseName); }
    // Opens the word list file through Open Word List, which names the lines it left out; what it
    // said.
    wxString OpenNamingRefusedLines(WordListEditor& editor, const wxString& path)
    {
        wxString shown;
        // Expects the file dialog to return path, then an error box whose text starts with the
        // given words. Into keeps the whole message so callers can search it for each refused
        // line.
        wxTEST_DIALOG(Click(editor, ID_OPEN_LIST), wxExpectModal<wxFileDialog>(path),
                      ExpectMessageBox("Some lines of " + path + " were not added to the word list:", "Word List",
                                       wxICON_ERROR)
                          .StartsWith()
                          .Into(&shown));
        // Lets events queued while loading the file finish before the list is inspected.
        wxYield();
        return shown;
    }

    // A fresh folder for each test, where the editor finds its word database.
    WorkingFolder folder;
};
}

TEST_P(WordListEditorTest, WithoutADatabaseTheOneRowSaysSoAndAddsNothing)
{
    auto editor = Make();
    // With no database file, the list shows a single placeholder row.
    EXPECT_EQ(std::vector<wxString>{"database file empty"}, Words(editor->GetDatabaseView()));
    editor->GetDatabaseView()->Select(0);
    // Adding the placeholder row, by button or by activating it, must add nothing.
    Click(*editor, ID_ADD_DATABASE);
    ActivateDatabaseRow(*editor, 0);
    EXPECT_TRUE(editor->GetWordList().empty());
    EXPECT_EQ(0, editor->GetWordListView()->GetItemCount());
}

TEST_P(WordListEditorTest, ATypedWordIsTrimmedLowerCasedAndLosesItsBlanks)
{
    auto editor = Make();
    // " Ice Cream " becomes "icecream": trimmed, lower-cased, with the inner blank removed. The
    // clue is trimmed for the crossword; the word search stores an empty clue.
    Type(*editor, " Ice Cream ", " a dessert ");
    Click(*editor, ID_ADD_CUSTOM);
    EXPECT_EQ((WordMap{{"icecream", TypedClue("a dessert")}}), editor->GetWordList());
    EXPECT_EQ(std::vector<wxString>{"icecream"}, Words(editor->GetWordListView()));
    EXPECT_EQ("", editor->GetCustomWordField()->GetValue());
    // Add is disabled again because the word field is now empty.
    EXPECT_FALSE(editor->GetAddCustomButton()->IsEnabled());

    Type(*editor, "ice cream", "again");
    // "ice cream" normalises to "icecream", which is already listed. The message quotes the text
    // with its blank, although the stored key has none.
    wxTEST_DIALOG(Click(*editor, ID_ADD_CUSTOM),
                  ExpectMessageBox("Cannot add ice cream: currently in word list.", "Redundant Word", wxICON_ERROR));
    EXPECT_EQ(1u, editor->GetWordList().size());
    EXPECT_EQ("", editor->GetCustomWordField()->GetValue()) << "the fields are emptied after the refusal too";
    if (Crossword())
        EXPECT_EQ("", editor->GetCustomClueField()->GetValue());
}

TEST_P(WordListEditorTest, RefusedTypedWordsKeepTheirText)
{
    // "café" is alphabetical to a person: the message names the letters the rule means.
    const char* const kNotAtoZ = "Words must only contain alphabetical characters: the letters a to z, without accents.";
    // The crossword shows the letters rule as an error and the word search as information.
    const long letterIcon = Crossword() ? wxICON_ERROR : wxICON_INFORMATION;
    struct Case
    {
        const char* word;
        const char* message;
        long icon;
    };
    const Case cases[] = {
        {"a", "Words must be atleast 2 characters", wxICON_INFORMATION},
        {" b  ", "Words must be atleast 2 characters", wxICON_INFORMATION},
        {"c4t", kNotAtoZ, letterIcon},
        {"ice-cream", kNotAtoZ, letterIcon},
        {"caf\xE9", kNotAtoZ, letterIcon},
    };
    auto editor = Make();
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.word);
        // Decoded as ISO-8859-1, the byte 0xE9 becomes é, so the field holds "café".
        const wxString word(c.word, wxConvISO8859_1);
        Type(*editor, word, "clue");
        wxTEST_DIALOG(Click(*editor, ID_ADD_CUSTOM), ExpectMessageBox(c.message, "Error: Invalid Entry", c.icon));
        // A rule refusal keeps the typed word, unlike a repeat refusal, which empties the fields.
        EXPECT_EQ(word, editor->GetCustomWordField()->GetValue());
        if (Crossword())
            EXPECT_EQ("clue", editor->GetCustomClueField()->GetValue());
    }
    EXPECT_TRUE(editor->GetWordList().empty());
}

TEST_P(WordListEditorTest, WordsUpToTheEditorsLengthAreTakenAndLongerOnesRefused)
{
    auto editor = Make();
    // A word exactly MaxLetters long is accepted.
    const wxString longest('q', static_cast<size_t>(MaxLetters()));
    Type(*editor, longest, "clue");
    Click(*editor, ID_ADD_CUSTOM);
    EXPECT_EQ(1u, editor->GetWordList().count(longest));

    // Typing stops at the field's limit; a longer text put there by other means is refused too.
    Type(*editor, longest + "r", "clue");
    // An empty prefix with StartsWith matches any message that carries this caption.
    wxTEST_DIALOG(Click(*editor, ID_ADD_CUSTOM), ExpectMessageBox("", "Error: Invalid Entry").StartsWith());
    EXPECT_EQ(1u, editor->GetWordList().size());
}

TEST_P(WordListEditorTest, CreatePuzzleTakesTheEditorsRangeOfWords)
{
    struct Case
    {
        int words;
        const char* message;   // nullptr: accepted
        const char* caption;
    };
    // 0 and 61 words are refused and 60 and 2 accepted. 1 word is refused only by the crossword.
    std::vector<Case> cases = {
        {0, Crossword() ? kEmptyCrossword : kEmptyWordSearch, "Error: Empty Word List"},
        {61, kTooLong, "Error: Word List Too Long"},
        {60, nullptr, nullptr},
        {2, nullptr, nullptr},
    };
    if (Crossword())
        cases.push_back({1, "Cannot create a crossword with only one word. Press cancel to exit word list editor.",
                         "Error: Invalid Word List"});
    else
        cases.push_back({1, nullptr, nullptr});
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.words);
        // An earlier accepted case created the database, so each case starts without one.
        wxRemoveFile(Database());
        auto editor = Make();
        WordMap words = ManyWords(c.words);
        editor->SetWordList(words);
        if (c.message)
        {
            wxTEST_DIALOG(Click(*editor, ID_CREATE_PUZZLE),
                          ExpectMessageBox(c.message, c.caption, wxICON_INFORMATION));
            // A refused Create leaves the return code at 0: the dialog has not ended.
            EXPECT_EQ(0, editor->GetReturnCode());
            EXPECT_EQ(words, editor->GetWordList()) << "the dialog stays open and unchanged";
            // A refused Create writes no database.
            EXPECT_FALSE(wxFileExists(Database()));
        }
        else
        {
            Click(*editor, ID_CREATE_PUZZLE);
            EXPECT_EQ(wxID_OK, editor->GetReturnCode());
            EXPECT_EQ(words, editor->GetWordList());
            EXPECT_TRUE(wxFileExists(Database()));
        }
    }
}

TEST_P(WordListEditorTest, CreatePuzzleAppendsTheNewWordsToTheDatabase)
{
    {
        auto editor = Make();
        WordMap words = {{"zebra", "striped"}, {"apple", "red"}};
        editor->SetWordList(words);
        Click(*editor, ID_CREATE_PUZZLE);
        ASSERT_EQ(wxID_OK, editor->GetReturnCode());
    }
    // The first append writes a CR LF and then the new words in key order.
    EXPECT_EQ("\r\napple\tred\r\nzebra\tstriped\r\n", Text(TestSupport::ReadAll(Database())));

    auto editor = Make();
    EXPECT_EQ((std::vector<wxString>{"apple", "zebra"}), Words(editor->GetDatabaseView()));
    // "apple" is known, and "Zebra" matches the stored "zebra" regardless of case, so only "mango"
    // is new. It is appended as its own block, led by CR LF.
    WordMap again = {{"apple", "red"}, {"Zebra", "other clue"}, {"mango", "sweet"}};
    editor->SetWordList(again);
    Click(*editor, ID_CREATE_PUZZLE);
    EXPECT_EQ("\r\napple\tred\r\nzebra\tstriped\r\n\r\nmango\tsweet\r\n", Text(TestSupport::ReadAll(Database())))
        << "known words, letter case ignored, are not added again";

    auto third = Make();
    WordMap known = {{"apple", ""}, {"mango", ""}};
    third->SetWordList(known);
    Click(*third, ID_CREATE_PUZZLE);
    // No new word: only the leading CR LF of an empty block is appended.
    EXPECT_EQ("\r\napple\tred\r\nzebra\tstriped\r\n\r\nmango\tsweet\r\n\r\n", Text(TestSupport::ReadAll(Database())))
        << "an empty line only when no word is new";
}

TEST_P(WordListEditorTest, AFailedAppendIsReportedAndThePuzzleIsStillMade)
{
    // The database already holds one line, which must survive the failed append byte for byte.
    TestSupport::WriteAll(Database(), {'o', 'l', 'd', '\t', 'x', '\r', '\n'});
    auto editor = Make();
    WordMap words = {{"cat", "a pet"}, {"dog", "barks"}};
    editor->SetWordList(words);
    wxString shown;
    {
        // The faults last only for this block, during which the Create click must report that the
        // append failed.
        ScopedWriteFaults fail(ScopedWriteFaults::FailRename());
        wxTEST_DIALOG(Click(*editor, ID_CREATE_PUZZLE),
                      ExpectMessageBox("Unable to add the new words to the word database ", "Error", wxICON_ERROR)
                          .StartsWith()
                          .Into(&shown));
    }
    EXPECT_TRUE(shown.Contains(Database())) << shown;
    // The puzzle is still made after the database error.
    EXPECT_EQ(wxID_OK, editor->GetReturnCode());
    EXPECT_EQ("old\tx\r\n", Text(TestSupport::ReadAll(Database())));
}

// Another program holds the word database (another window adding its words) when Create Puzzle
// adds the new words: the teacher is asked to try again or to cancel, as for the question bank,
// and the puzzle is made either way. The words used to go in while the other held the lock.
TEST_P(WordListEditorTest, AHeldDatabaseAsksToTryAgainAndThePuzzleIsStillMade)
{
    // Sets the lock wait used during this test; -1 after the loop resets it.
    FileLock::SetWaitForTesting(300);
    for (const bool tryAgain : {false, true})
    {
        SCOPED_TRACE(tryAgain ? "tried again once it is free" : "cancelled");
        // Rewritten on each pass because the retry pass appends to it.
        TestSupport::WriteAll(Database(), Bytes("old\tx\r\n"));
        auto editor = Make();
        WordMap words = {{"cat", "a pet"}, {"dog", "barks"}};
        editor->SetWordList(words);
        // An exclusive flock on the database, held as another program would hold it, so the
        // editor's append must wait.
        HeldLock held(Database(), LOCK_EX);
        wxString message;
        wxTEST_DIALOG(Click(*editor, ID_CREATE_PUZZLE),
                      LockQuestion(tryAgain ? &held : nullptr, &message).Describe("the held database"));
        EXPECT_TRUE(message.StartsWith("Unable to add the new words to the word database ")) << message;
        EXPECT_TRUE(message.Contains("holds its lock.")) << message;
        EXPECT_EQ(wxID_OK, editor->GetReturnCode());
        held.Release();
        // After a retry the two new words follow the old line as one CR LF-led block. After
        // cancelling, the file is as it was.
        EXPECT_EQ(tryAgain ? "old\tx\r\n\r\ncat\ta pet\r\ndog\tbarks\r\n" : "old\tx\r\n",
                  Text(TestSupport::ReadAll(Database())));
    }
    FileLock::SetWaitForTesting(-1);
}

TEST_P(WordListEditorTest, ADatabaseThatCannotBeReadIsReportedAndLeftAlone)
{
    // Something other than a file at the database's name is no missing database.
    ASSERT_TRUE(wxMkdir(Database()));
    std::unique_ptr<WordListEditor> editor;
    wxTEST_DIALOG(editor = Make(),
                  ExpectMessageBox("Unable to read the word database ", "Error", wxICON_ERROR).StartsWith());
    // Not even the placeholder row is shown when the database could not be read.
    EXPECT_EQ(0, editor->GetDatabaseView()->GetItemCount());
    WordMap words = {{"cat", "a pet"}, {"dog", "barks"}};
    editor->SetWordList(words);
    wxTEST_DIALOG(Click(*editor, ID_CREATE_PUZZLE),
                  ExpectMessageBox("Unable to add the new words to the word database ", "Error").StartsWith());
    EXPECT_EQ(wxID_OK, editor->GetReturnCode());
    // The failed append leaves the directory in place.
    EXPECT_TRUE(wxDirExists(Database()));
}

TEST_P(WordListEditorTest, ADatabaseLargerThanAnyWordListOpensAndGrows)
{
    // The database only ever grows; once it passed the size of any word list it still opens,
    // whole, and still takes new words.
    std::string content = "\r\ncat\ta pet\r\n" + std::string(WordListFile::kMaxFileBytes, 'x') +
                          "\tno word is this long\r\ndog\tbarks\r\n";
    TestSupport::WriteAll(Database(), Bytes(content));
    auto editor = Make();
    EXPECT_EQ((std::vector<wxString>{"cat", "dog"}), Words(editor->GetDatabaseView()));
    WordMap words = {{"cat", "a pet"}, {"emu", "runs"}};
    editor->SetWordList(words);
    Click(*editor, ID_CREATE_PUZZLE);
    EXPECT_EQ(wxID_OK, editor->GetReturnCode());
    // "cat" is already known, so only "emu" is appended after the untouched content.
    EXPECT_EQ(content + "\r\nemu\truns\r\n", Text(TestSupport::ReadAll(Database())));
}

TEST_P(WordListEditorTest, CancelEscapeAndTheCloseBoxWriteNothing)
{
    // Way 0 is the Cancel button, way 1 is Escape, way 2 is the window's close.
    for (int way = 0; way < 3; ++way)
    {
        auto editor = Make();
        WordMap words = {{"cat", "a pet"}, {"dog", "barks"}};
        editor->SetWordList(words);
        if (way == 0)
            Click(*editor, ID_CANCEL_LIST);
        else if (way == 1)
            TestSupport::PressEscape(editor.get());
        else
            editor->Close();
        EXPECT_EQ(wxID_CANCEL, editor->GetReturnCode()) << way;
        // No way of cancelling writes the database.
        EXPECT_FALSE(wxFileExists(Database()));
    }
}

TEST_P(WordListEditorTest, TheDatabaseListShowsTheAcceptedLinesInFileOrder)
{
    // The lines are: a blank line, "cat", "dog" with no clue, another blank line, "cat" again, a
    // 21-letter word, a word with a blank, "BIRD" and "c4t". The blank-word lines and "c4t" are
    // dropped by both editors. The crossword also drops "dog" and the 21-letter word, while the
    // word search keeps them. "BIRD" shows lower-cased.
    TestSupport::WriteAll(Database(), Bytes("\r\ncat\ta pet\r\ndog\t\r\n\r\ncat\tfeline\r\n"
                                            "abcdefghijklmnopqrstu\ttwenty-one\r\ntwo words\tx\r\n"
                                            "BIRD\tflies\r\nc4t\tx\r\n"));
    auto editor = Make();
    if (Crossword())
        EXPECT_EQ((std::vector<wxString>{"cat", "cat", "bird"}), Words(editor->GetDatabaseView()));
    else
        EXPECT_EQ((std::vector<wxString>{"cat", "dog", "cat", "abcdefghijklmnopqrstu", "bird"}),
                  Words(editor->GetDatabaseView()));

    // The second "cat" row brings the clue of the first line.
    editor->GetDatabaseView()->Select(Crossword() ? 1 : 2);
    Click(*editor, ID_ADD_DATABASE);
    EXPECT_EQ((WordMap{{"cat", "a pet"}}), editor->GetWordList());
    // Adding a database word leaves its row in the database list.
    EXPECT_EQ(Crossword() ? 3 : 5, editor->GetDatabaseView()->GetItemCount()) << "the database row stays";

    // Row 0 is "cat", now in the list, so activating it is refused as a repeat.
    wxTEST_DIALOG(ActivateDatabaseRow(*editor, 0),
                  ExpectMessageBox("Cannot add cat: currently in word list.", "Redundant Word", wxICON_ERROR));
    // The last row is "bird" in both editors.
    ActivateDatabaseRow(*editor, editor->GetDatabaseView()->GetItemCount() - 1);
    EXPECT_EQ((WordMap{{"bird", "flies"}, {"cat", "a pet"}}), editor->GetWordList());
}

TEST_P(WordListEditorTest, RemoveTakesOutTheSelectedWordOnly)
{
    auto editor = Make();
    WordMap words = {{"apple", "a"}, {"bread", "b"}, {"cheese", "c"}};
    editor->SetWordList(words);
    // Nothing is selected, so Remove does nothing.
    Click(*editor, ID_REMOVE_SELECTED);
    EXPECT_EQ(3u, editor->GetWordList().size()) << "nothing selected, nothing removed";

    // Row 1 is "bread", since preloaded rows appear in key order.
    editor->GetWordListView()->Select(1);
    Click(*editor, ID_REMOVE_SELECTED);
    EXPECT_EQ((WordMap{{"apple", "a"}, {"cheese", "c"}}), editor->GetWordList());
    EXPECT_EQ((std::vector<wxString>{"apple", "cheese"}), Words(editor->GetWordListView()));

    // The popup menu's "Remove".
    editor->GetWordListView()->Select(0);
    // The popup menu's command is sent to the editor directly, as choosing Remove would send it.
    wxCommandEvent menu(wxEVT_MENU, ID_REMOVE_MENU);
    editor->ProcessWindowEvent(menu);
    EXPECT_EQ((WordMap{{"cheese", "c"}}), editor->GetWordList());
    EXPECT_EQ(std::vector<wxString>{"cheese"}, Words(editor->GetWordListView()));
}

TEST_P(WordListEditorTest, PreloadingListsEachWordOnceInByteOrder)
{
    auto editor = Make();
    WordMap words = {{"zebra", "z"}, {"apple", "a"}, {"mango", "m"}};
    editor->SetWordList(words);
    // Preloading lists the rows in the map's key order.
    EXPECT_EQ((std::vector<wxString>{"apple", "mango", "zebra"}), Words(editor->GetWordListView()));
    EXPECT_EQ(words, editor->GetWordList());
    // Only the crossword has the include-word-bank box, and preloading leaves it off.
    if (auto* crossword = dynamic_cast<CrosswordDialog*>(editor.get()))
        EXPECT_FALSE(crossword->GetIncludeWordBank());
}

TEST_P(WordListEditorTest, SavedListsOpenAgainWithTheSameEntries)
{
    const wxString path = folder.File("mine.swwl");
    // The "cafe" clue is é in UTF-8, to check that saving keeps multibyte text.
    WordMap words = {{"zebra", "striped"}, {"apple", ""}, {"cafe", wxString::FromUTF8("caf\xC3\xA9")}};
    {
        auto editor = Make();
        editor->SetWordList(words);
        wxTEST_DIALOG(Click(*editor, ID_SAVE_LIST), wxExpectModal<wxFileDialog>(path).Describe("Save Word List"));
        wxYield();
    }
    // Saved in key order, one tab and CR LF per word. The clue stays UTF-8, and an empty clue
    // leaves the line ending right after the tab.
    EXPECT_EQ("apple\t\r\ncafe\tcaf\xC3\xA9\r\nzebra\tstriped\r\n", Text(TestSupport::ReadAll(path)));

    auto editor = Make();
    WordMap before = {{"old", "word"}};
    editor->SetWordList(before);
    // A preloaded list is in a saved file's place, so opening replaces "old" without asking.
    wxTEST_DIALOG(Click(*editor, ID_OPEN_LIST), wxExpectModal<wxFileDialog>(path).Describe("Open"));
    wxYield();
    EXPECT_EQ(words, editor->GetWordList());
    EXPECT_EQ((std::vector<wxString>{"apple", "cafe", "zebra"}), Words(editor->GetWordListView()));
}

TEST_P(WordListEditorTest, OpeningShowsTheFilesOrderAndNamesTheLinesLeftOut)
{
    const wxString path = folder.File("odd.swwl");
    TestSupport::WriteAll(path, Bytes("\xEF\xBB\xBF" "Zebra\tstriped\r\nDOG\r\ncats\tmany\r\n\r\ncat\tone\r\n"
                                      "dog\tagain\r\ntwo words\tx\r\nc4t\r\nabcdefghijklmnopqrstu\ttwenty-one\r\n"
                                      "\tno word\r\n"));
    auto editor = Make();
    const wxString shown = OpenNamingRefusedLines(*editor, path);
    std::vector<wxString> rows = {"zebra", "dog", "cats", "cat"};
    WordMap entries = {{"zebra", "striped"}, {"dog", ""}, {"cats", "many"}, {"cat", "one"}};
    if (!Crossword())
    {
        rows.push_back("abcdefghijklmnopqrstu");
        entries.emplace("abcdefghijklmnopqrstu", "twenty-one");
    }
    // Rows follow the file's order, not key order.
    EXPECT_EQ(rows, Words(editor->GetWordListView()));
    EXPECT_EQ(entries, editor->GetWordList());
    EXPECT_TRUE(shown.Contains("line 6 (\"dog\"): the word is already in the list.")) << shown;
    EXPECT_TRUE(shown.Contains("line 7 (\"two words\"): a word may not hold a blank.")) << shown;
    EXPECT_TRUE(shown.Contains("line 8 (\"c4t\"): a word may hold only the letters a to z.")) << shown;
    EXPECT_TRUE(shown.Contains("line 10 (\"\"): there is no word before the tab.")) << shown;
    // A refused long word is quoted by its first 20 characters and "...".
    EXPECT_EQ(Crossword(), shown.Contains("line 9 (\"abcdefghijklmnopqrst...\"): a word may have at most 20 letters."))
        << shown;
}

// A NUL inside a line is named as what it is: the line used to be cut there silently, and load
// as another entry.
TEST_P(WordListEditorTest, ALineHoldingANulIsNamedNotText)
{
    const wxString path = folder.File("nul.swwl");
    // sizeof - 1 drops only the literal's closing NUL and keeps the one inside "fi\0ne".
    const char bytes[] = "ok\tfi\0ne\r\nsun\thot\r\n";
    TestSupport::WriteAll(path, Bytes(std::string(bytes, sizeof bytes - 1)));
    auto editor = Make();
    const wxString shown = OpenNamingRefusedLines(*editor, path);
    EXPECT_EQ((WordMap{{"sun", "hot"}}), editor->GetWordList());
    // The line with the NUL is refused whole, with no quoted word, and the next line still loads.
    EXPECT_TRUE(shown.Contains("line 1: the line is not text.")) << shown;
}

TEST_P(WordListEditorTest, AFileThatGivesNoWordsLeavesTheListAsItWas)
{
    const wxString empty = folder.File("empty.swwl");
    const wxString junk = folder.File("junk.swwl");
    TestSupport::WriteAll(empty, {});
    // "1234" holds no letters, and the second line holds only control bytes, so neither gives a
    // word.
    const char junkBytes[] = "1234\r\n\x00\x01\x02\r\n";
    TestSupport::WriteAll(junk, Bytes(std::string(junkBytes, sizeof junkBytes - 1)));
    auto editor = Make();
    WordMap words = {{"keep", "me"}, {"these", "too"}};
    editor->SetWordList(words);

    // A missing file gives an open error, not the "no words" message.
    wxTEST_DIALOG(Click(*editor, ID_OPEN_LIST), wxExpectModal<wxFileDialog>(folder.File("missing.swwl")),
                  ExpectMessageBox("Unable to open " + folder.File("missing.swwl"), "Error", wxICON_ERROR)
                      .StartsWith());
    wxYield();
    for (wxString const& path : {empty, junk})
    {
        wxTEST_DIALOG(Click(*editor, ID_OPEN_LIST), wxExpectModal<wxFileDialog>(path),
                      ExpectMessageBox("No words could be read from " + path, "Word List").StartsWith());
        wxYield();
    }
    // None of the three failed opens changed the list.
    EXPECT_EQ(words, editor->GetWordList());
    EXPECT_EQ((std::vector<wxString>{"keep", "these"}), Words(editor->GetWordListView()));

    // Cancelling the file dialog reads nothing and shows no message.
    wxTEST_DIALOG(Click(*editor, ID_OPEN_LIST), wxExpectModal<wxFileDialog>(empty, wxID_CANCEL));
    wxYield();
    EXPECT_EQ(words, editor->GetWordList());
}

// Open Word List replaces the list whole. Words the teacher added since the list was last opened
// or saved are in no file: they used to be thrown away without a word. The editor now asks, naming
// them, and keeps them unless told to replace them; a file that cannot be read asks nothing and
// leaves the list as it was.
TEST_P(WordListEditorTest, OpenAsksBeforeReplacingWordsThatAreInNoSavedFile)
{
    const wxString fileA = folder.File("a.swwl");
    const wxString fileB = folder.File("b.swwl");
    TestSupport::WriteAll(fileA, Bytes("apple\tred\r\nmango\tsweet\r\n"));
    TestSupport::WriteAll(fileB, Bytes("comet\tice\r\norbit\tpath\r\n"));
    TestSupport::WriteAll(Database(), Bytes("\r\nstar\tshines\r\n"));
    const WordMap inA = {{"apple", "red"}, {"mango", "sweet"}};
    const WordMap inB = {{"comet", "ice"}, {"orbit", "path"}};
    const std::vector<wxString> rowsOfB = {"comet", "orbit"};

    auto typeWord = [](WordListEditor& editor, const wxString& word) {
        Type(editor, word, "typed");
        Click(editor, ID_ADD_CUSTOM);
    };
    // Calls ReadInWordList directly, passing over the file dialog, to set up or replace the list.
    auto read = [](WordListEditor& editor, const wxString& path) { editor.ReadInWordList(path, WORD_LIST_FILE); };
    struct Case
    {
        const char* name;
        std::function<void(WordListEditor&)> before;
        // The words the question names; none: no question.
        const char* named;
    };
    // Only words typed or taken from the database since the last open or save are in no file.
    // Removing them, saving, opening or preloading leaves nothing to name, so no question is
    // asked.
    const Case cases[] = {
        {"typed", [&](WordListEditor& e) { typeWord(e, "zebra"); }, "zebra"},
        {"taken from the word database", [](WordListEditor& e) { ActivateDatabaseRow(e, 0); }, "star"},
        {"opened, then typed",
         [&](WordListEditor& e) {
             read(e, fileA);
             // The named words appear lower-cased and joined with "and", as "kiwi and lime".
             typeWord(e, "Kiwi");
             typeWord(e, "lime");
         },
         "kiwi and lime"},
        {"typed and removed again",
         [&](WordListEditor& e) {
             typeWord(e, "zebra");
             e.GetWordListView()->Select(0);
             Click(e, ID_REMOVE_SELECTED);
         },
         nullptr},
        {"typed, then saved",
         [&](WordListEditor& e) {
             typeWord(e, "zebra");
             wxTEST_DIALOG(Click(e, ID_SAVE_LIST), wxExpectModal<wxFileDialog>(folder.File("saved.swwl")));
             wxYield();
         },
         nullptr},
        {"opened from a file", [&](WordListEditor& e) { read(e, fileA); }, nullptr},
        {"preloaded from the puzzle edited",
         [](WordListEditor& e) {
             WordMap words = {{"zebra", "striped"}};
             e.SetWordList(words);
         },
         nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto editor = Make();
        c.before(*editor);
        const WordMap had = editor->GetWordList();
        const std::vector<wxString> rows = Words(editor->GetWordListView());
        if (c.named)
        {
            wxString question;
            // Answered No: the list and rows must be exactly as before.
            wxTEST_DIALOG(Click(*editor, ID_OPEN_LIST), wxExpectModal<wxFileDialog>(fileB),
                          AnswerQuestion(wxID_NO, &question));
            wxYield();
            EXPECT_EQ("The Word List holds words that are in no saved word list: " + wxString(c.named) +
                          ".\n\nReplace the Word List with the words of " + fileB + "?",
                      question);
            EXPECT_EQ(had, editor->GetWordList());
            EXPECT_EQ(rows, Words(editor->GetWordListView()));
        }
        else
        {
            // Any question would be answered by the test main's hook, and fail the test.
            read(*editor, fileB);
            EXPECT_EQ(inB, editor->GetWordList());
            EXPECT_EQ(rowsOfB, Words(editor->GetWordListView()));
        }
    }

    // Told to replace them; a file that cannot be read (larger than any word list) first asks
    // nothing and changes nothing.
    auto editor = Make();
    typeWord(*editor, "zebra");
    const WordMap typed = editor->GetWordList();
    // Larger than kMaxFileBytes, so the open fails before the question would be asked.
    const wxString tooLarge = folder.File("large.swwl");
    TestSupport::WriteAll(tooLarge, Bytes(std::string(WordListFile::kMaxFileBytes + 1, 'a')));
    wxTEST_DIALOG(Click(*editor, ID_OPEN_LIST), wxExpectModal<wxFileDialog>(tooLarge),
                  ExpectMessageBox("Unable to open " + tooLarge, "Error", wxICON_ERROR).StartsWith());
    wxYield();
    EXPECT_EQ(typed, editor->GetWordList());
    wxString question;
    // Answered Yes: the list becomes fileB's words.
    wxTEST_DIALOG(Click(*editor, ID_OPEN_LIST), wxExpectModal<wxFileDialog>(fileB),
                  AnswerQuestion(wxID_YES, &question));
    wxYield();
    EXPECT_EQ(inB, editor->GetWordList());
    EXPECT_EQ(rowsOfB, Words(editor->GetWordListView()));
    // The list now is the file's: opening another asks nothing.
    wxTEST_DIALOG(Click(*editor, ID_OPEN_LIST), wxExpectModal<wxFileDialog>(fileA));
    wxYield();
    EXPECT_EQ(inA, editor->GetWordList());
}

// A list opened from a file is looked up and changed as any other: a word in it, in any letter
// case, is refused; one removed may come again; what is saved is the list as it stands.
TEST_P(WordListEditorTest, AnOpenedListIsLookedUpAndChangedAsAnyOther)
{
    // Rows follow the file's order: zebra, apple, mango.
    const wxString path = folder.File("list.swwl");
    TestSupport::WriteAll(path, Bytes("zebra\tstriped\r\napple\tred\r\nmango\tsweet\r\n"));
    auto editor = Make();
    wxTEST_DIALOG(Click(*editor, ID_OPEN_LIST), wxExpectModal<wxFileDialog>(path));
    wxYield();
    Type(*editor, "APPLE", "again");
    // The repeat is found regardless of case, and the message names it lower-cased.
    wxTEST_DIALOG(Click(*editor, ID_ADD_CUSTOM),
                  ExpectMessageBox("Cannot add apple: currently in word list.", "Redundant Word", wxICON_ERROR));

    // Row 1 is "apple" in file order.
    editor->GetWordListView()->Select(1);
    Click(*editor, ID_REMOVE_SELECTED);
    EXPECT_EQ((WordMap{{"mango", "sweet"}, {"zebra", "striped"}}), editor->GetWordList());
    // A removed word can be added again, in any case.
    Type(*editor, "Apple", "green");
    Click(*editor, ID_ADD_CUSTOM);
    Type(*editor, "kiwi", "small");
    Click(*editor, ID_ADD_CUSTOM);
    const WordMap now = {{"apple", TypedClue("green")}, {"kiwi", TypedClue("small")}, {"mango", "sweet"},
                         {"zebra", "striped"}};
    EXPECT_EQ(now, editor->GetWordList());
    // Rows keep their order, and newly added words go to the end.
    EXPECT_EQ((std::vector<wxString>{"zebra", "mango", "apple", "kiwi"}), Words(editor->GetWordListView()));

    const wxString saved = folder.File("saved.swwl");
    wxTEST_DIALOG(Click(*editor, ID_SAVE_LIST), wxExpectModal<wxFileDialog>(saved));
    wxYield();
    // The saved file is in key order, whatever order the rows show.
    EXPECT_EQ("apple\t" + TypedClue("green").ToStdString() + "\r\nkiwi\t" + TypedClue("small").ToStdString() +
                  "\r\nmango\tsweet\r\nzebra\tstriped\r\n",
              Text(TestSupport::ReadAll(saved)));
}

TEST_P(WordListEditorTest, AListOfMoreThanSixtyWordsOpensWithAWarningAndIsRefusedOnCreate)
{
    const wxString path = folder.File("long.swwl");
    std::string content;
    // ManyWords(70) gives 70 distinct words, from "waa" on, each with its clue.
    for (auto const& entry : ManyWords(70))
        content += entry.first.ToStdString() + "\t" + entry.second.ToStdString() + "\r\n";
    TestSupport::WriteAll(path, Bytes(content));
    auto editor = Make();
    wxTEST_DIALOG(Click(*editor, ID_OPEN_LIST), wxExpectModal<wxFileDialog>(path),
                  ExpectMessageBox("The list now holds 70 words; a puzzle can take at most 60.", "Word List"));
    wxYield();
    EXPECT_EQ(70u, editor->GetWordList().size());
    wxTEST_DIALOG(Click(*editor, ID_CREATE_PUZZLE), ExpectMessageBox(kTooLong, "Error: Word List Too Long"));
    // Create refuses the list and the dialog stays open.
    EXPECT_EQ(0, editor->GetReturnCode());
}

TEST_P(WordListEditorTest, SavingIsRefusedForAnEmptyListAndAFailureIsReported)
{
    auto editor = Make();
    // An empty list is refused before the file dialog opens, so only the message is expected.
    wxTEST_DIALOG(Click(*editor, ID_SAVE_LIST),
                  ExpectMessageBox("Cannot save empty word list.", "Error: Empty List", wxICON_ERROR));

    WordMap words = {{"cat", "a pet"}};
    editor->SetWordList(words);
    // The folder does not exist, so writing the file fails and the failure is reported.
    const wxString path = folder.File("no such folder/list.swwl");
    wxTEST_DIALOG(Click(*editor, ID_SAVE_LIST), wxExpectModal<wxFileDialog>(path),
                  ExpectMessageBox("Unable to save " + path, "Error", wxICON_ERROR).StartsWith());
    wxYield();
    // The failed save leaves no file at the path.
    EXPECT_FALSE(wxFileExists(path));
}

// A list pasted together from others repeats thousands of words. It opens in one pass, and one
// message names the repeats (the first of them, and how many more) instead of a box for each;
// the list used to take minutes, checking every word against every row.
TEST_P(WordListEditorTest, ATwentyThousandLineListOpensAtOnceAndNamesItsRepeatsInOneMessage)
{
    // 20000 lines, of which every tenth (2000) repeats an earlier word, leaving 18000 words.
    const int lines = 20000;
    std::string content;
    std::vector<wxString> rows;
    for (int i = 0; i < lines; ++i)
    {
        // Every tenth line repeats the word of an earlier line, in capitals.
        const int n = i % 10 == 9 ? i - 5 : i;
        std::string word = "w";
        // Writes n's base-26 digits, lowest first, after "w". The size test makes n = 0 give "wa".
        // For example, 94 = 3 × 26 + 16 gives "wqd".
        for (int k = n; k > 0 || word.size() == 1; k /= 26)
            word += static_cast<char>('a' + k % 26);
        if (n == i)
            rows.push_back(word);
        else
            for (char& c : word)
                c = static_cast<char>(c - 'a' + 'A');
        content += word + "\tclue " + std::to_string(i) + "\r\n";
    }
    content += "two words\tx\r\n";
    const wxString path = folder.File("long.swwl");
    TestSupport::WriteAll(path, Bytes(content));
    auto editor = Make();

    // std::clock measures the process's CPU time, so waiting for a display does not count.
    const std::clock_t start = std::clock();
    const wxString shown = OpenNamingRefusedLines(*editor, path);
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    // Generous for the checked build on a busy machine; the old path needed minutes of CPU.
    EXPECT_LT(seconds, 30.0);

    EXPECT_EQ(rows, Words(editor->GetWordListView()));
    EXPECT_EQ(rows.size(), editor->GetWordList().size());
    // The first occurrence of a word keeps its clue, and a later repeat does not replace it.
    EXPECT_EQ("clue 0", editor->GetWordList()["wa"]);
    EXPECT_TRUE(shown.Contains("line 10 (\"WE\"): the word is already in the list.\n")) << shown.Left(2000);
    EXPECT_TRUE(shown.Contains("line 100 (\"WQD\"): the word is already in the list.\n")) << shown.Left(2000);
    EXPECT_FALSE(shown.Contains("line 110 ")) << "ten repeats are named, the rest counted";
    EXPECT_TRUE(shown.Contains("and 1990 more lines: the word is already in the list.\n")) << shown.Left(2000);
    EXPECT_TRUE(shown.Contains("line 20001 (\"two words\"): a word may not hold a blank.\n")) << shown.Left(2000);
    EXPECT_TRUE(shown.Contains("The list now holds 18000 words; a puzzle can take at most 60.")) << shown.Left(2000);
    EXPECT_LT(shown.Freq('\n'), 20) << "a box a person can read";

    // The columns were sized once, to the widest texts.
    wxListView* list = editor->GetWordListView();
    // The last row is the longest word written so far, with the most base-26 digits.
    EXPECT_GE(list->GetColumnWidth(0), list->GetTextExtent(rows.back()).x);
    if (Crossword())
        EXPECT_GE(list->GetColumnWidth(1), list->GetTextExtent("clue 19998").x);
}

// Preloading from a stored puzzle (whose words no editor checked) names every word the list
// already holds in one message.
TEST_P(WordListEditorTest, PreloadedRepeatsAreNamedInOneMessage)
{
    struct Case
    {
        WordMap words;
        std::vector<wxString> rows;
        const char* message;   // nullptr: none
    };
    // 30 lower-case words with their upper-case forms. Upper-case letters sort first in byte
    // order, so the 30 capital words are kept and every lower-case word is a repeat. The message
    // names 20 of them and counts 10 more.
    WordMap many;
    for (int i = 0; i < 30; ++i)
    {
        const wxString word = wxString::Format("w%c%c", 'a' + i / 26, 'a' + i % 26);
        many[word] = "x";
        many[word.Upper()] = "y";
    }
    // Byte order decides which spelling is kept. "Cat" sorts before "cat". Among "CAT", "Cat",
    // "Dog", "cat" and "dog", "CAT" and "Dog" are kept, and the other three are named in that
    // order.
    const Case cases[] = {
        {{{"cat", "a"}, {"dog", "b"}}, {"cat", "dog"}, nullptr},
        {{{"Cat", "a"}, {"cat", "b"}}, {"Cat"}, "Cannot add cat: currently in word list."},
        {{{"CAT", "a"}, {"Cat", "b"}, {"cat", "c"}, {"dog", "d"}, {"Dog", "e"}},
         {"CAT", "Dog"},
         "Cannot add Cat, cat and dog: currently in word list."},
        {many, {}, "Cannot add waa, wab, wac, wad, wae, waf, wag, wah, wai, waj, wak, wal, wam, wan, wao, wap, waq, "
                   "war, was, wat and 10 more words: currently in word list."},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.message ? c.message : "no repeats");
        auto editor = Make();
        WordMap words = c.words;
        if (c.message)
        {
            // Preloading gives one message for all repeats, not one box for each.
            wxTEST_DIALOG(editor->SetWordList(words), ExpectMessageBox(c.message, "Redundant Word", wxICON_ERROR));
        }
        else
        {
            editor->SetWordList(words);
        }
        if (!c.rows.empty())
            EXPECT_EQ(c.rows, Words(editor->GetWordListView()));
        else
            EXPECT_EQ(30, editor->GetWordListView()->GetItemCount());
    }
}

// Every control byte a clue in a file may hold: each is kept as it stands, through the list and
// back into a saved file, or the line is refused and named with the reason. The byte 0x01 ends a
// text in a worksheet file, so a clue holding it could never be stored: it used to be dropped
// without a word.
TEST_P(WordListEditorTest, ControlBytesInCluesAreKeptOrTheLineRefusedWithItsReason)
{
    struct Case
    {
        char byte;
        const char* refusal;   // nullptr: kept
    };
    // 0x00 and 0x01 are refused. Every other byte below 0x20 except LF and CR, and also 0x7F, is
    // kept.
    std::vector<Case> cases = {
        {'\0', "the line is not text."},
        {'\x01', "the clue holds the control character 0x01, which a worksheet cannot store."},
    };
    for (int byte = 0x02; byte < 0x20; ++byte)
        if (byte != '\n' && byte != '\r')   // these end the line
            cases.push_back({static_cast<char>(byte), nullptr});
    cases.push_back({'\x7F', nullptr});

    std::string content;
    std::string saved;
    WordMap kept;
    std::vector<std::string> lines;
    for (size_t i = 0; i < cases.size(); ++i)
    {
        // Words "baa", "bab" and so on, one per case, rise with i, so the map's key order matches
        // the file's line order.
        const std::string word = std::string("b") + static_cast<char>('a' + i / 26) + static_cast<char>('a' + i % 26);
        const std::string clue = std::string("ab") + cases[i].byte + "cd";
        const std::string line = word + "\t" + clue + "\r\n";
        content += line;
        if (!cases[i].refusal)
        {
            // Decoded as ISO-8859-1, each byte becomes the character with the same code, as the
            // reader must keep it.
            kept[word] = wxString(clue.data(), wxConvISO8859_1, clue.size());
            saved += line;
        }
    }
    const wxString path = folder.File("control.swwl");
    TestSupport::WriteAll(path, Bytes(content));
    auto editor = Make();
    const wxString shown = OpenNamingRefusedLines(*editor, path);
    EXPECT_EQ(kept, editor->GetWordList());
    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(static_cast<int>(cases[i].byte));
        const wxString named = wxString::Format("line %zu", i + 1);
        EXPECT_EQ(cases[i].refusal != nullptr, shown.Contains(named + " ") || shown.Contains(named + ":")) << shown;
        if (cases[i].refusal)
            EXPECT_TRUE(shown.Contains(cases[i].refusal)) << shown;
    }

    // Pasted into the clue field, the byte is refused with the same reason, the fields kept.
    if (Crossword())
    {
        const wxString clue = wxString("ringe") + wxUniChar(0x01) + "d";
        Type(*editor, "saturn", clue);
        ASSERT_EQ(clue, editor->GetCustomClueField()->GetValue());
        // A control byte pasted into the clue field is refused with the same reason as in a file.
        wxTEST_DIALOG(Click(*editor, ID_ADD_CUSTOM),
                      ExpectMessageBox(
                          "The clue holds the control character 0x01, which a worksheet cannot store.",
                          "Error: Invalid Entry", wxICON_ERROR));
        EXPECT_EQ(clue, editor->GetCustomClueField()->GetValue());
        EXPECT_EQ(kept, editor->GetWordList());
    }

    // Saved again, every kept clue is the bytes it was read from.
    const wxString again = folder.File("again.swwl");
    wxTEST_DIALOG(Click(*editor, ID_SAVE_LIST), wxExpectModal<wxFileDialog>(again));
    wxYield();
    // The saved file is exactly the kept lines, in the order read.
    EXPECT_EQ(saved, Text(TestSupport::ReadAll(again)));

    // The word database takes the same lines, and passes over the same ones.
    TestSupport::WriteAll(Database(), Bytes(content));
    auto reading = Make();
    std::vector<wxString> databaseWords;
    for (auto const& entry : kept)
        databaseWords.push_back(entry.first);
    // The database reader takes the same lines. Its rows are in file order, which matches kept's
    // key order.
    EXPECT_EQ(databaseWords, Words(reading->GetDatabaseView()));
}

INSTANTIATE_TEST_SUITE_P(Editors, WordListEditorTest, ::testing::Values(CROSSWORD, WORD_SEARCH), KindName);
