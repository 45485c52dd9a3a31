/*
 * Drives the crossword dialog through its word-list controls: it types a word and clue, clicks the
 * add or create button, then reads back the column widths, the database view, the saved database
 * file and the word-bank checkbox. Each test runs inside its own working folder, where the dialog
 * finds and writes its database file.
 */
#include "puzzles/CrosswordDialog.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>

#include "puzzles/WordListFile.h"
#include "tests/puzzles/WordListEditorDriver.h"
#include "tests/puzzles/WordListTestSupport.h"

using WordMap = std::map<wxString, wxString>;

TEST(CrosswordDialogTest, TheClueColumnWidensToItsTextAndNeverBelow250)
{
    WorkingFolder folder;
    CrosswordDialog dialog(wxTheApp->GetTopWindow());
    wxListView* list = dialog.GetWordListView();
    EXPECT_EQ(130, list->GetColumnWidth(0));
    EXPECT_EQ(200, list->GetColumnWidth(1));
    Type(dialog, "cat", "a pet");
    Click(dialog, ID_ADD_CUSTOM);
    // Even a short first clue sets the clue column from 200 to 250, while the word column keeps
    // its 130.
    EXPECT_EQ(250, list->GetColumnWidth(1));
    EXPECT_EQ(130, list->GetColumnWidth(0));
    Type(dialog, "dog", wxString('m', 90));
    Click(dialog, ID_ADD_CUSTOM);
    // A 90-character clue needs more than 250, so the column grows past that floor, and the clue
    // is stored whole.
    EXPECT_GT(list->GetColumnWidth(1), 250);
    EXPECT_EQ(wxString('m', 90), dialog.GetWordList()["dog"]);
}

TEST(CrosswordDialogTest, DatabaseWordsWithoutCluesComeBackWithTheCrosswordsClues)
{
    WorkingFolder folder;
    // Two entries whose clue after the tab is empty: the database view lists no row for either.
    TestSupport::WriteAll(folder.File(WordListFile::kDatabaseName), Bytes("\r\ndog\t\r\ncat\t\r\n"));
    CrosswordDialog dialog(wxTheApp->GetTopWindow());
    EXPECT_EQ(0, dialog.GetDatabaseView()->GetItemCount()) << "no clue, no row; and no \"database file empty\" row";
    Type(dialog, "dog", "barks");
    Click(dialog, ID_ADD_CUSTOM);
    Type(dialog, "cat", "purrs");
    Click(dialog, ID_ADD_CUSTOM);
    Click(dialog, ID_CREATE_PUZZLE);
    EXPECT_EQ(wxID_OK, dialog.GetReturnCode());
    const auto bytes = TestSupport::ReadAll(folder.File(WordListFile::kDatabaseName));
    // The old bytes are kept as they were; the two new entries follow after a blank line, in word
    // order (cat before dog, though dog was added first), each ending in CR LF.
    EXPECT_EQ("\r\ndog\t\r\ncat\t\r\n\r\ncat\tpurrs\r\ndog\tbarks\r\n", std::string(bytes.begin(), bytes.end()));
}

TEST(CrosswordDialogTest, TheWordBankBoxStartsOffAndKeepsWhatIsSet)
{
    WorkingFolder folder;
    CrosswordDialog dialog(wxTheApp->GetTopWindow());
    EXPECT_FALSE(dialog.GetIncludeWordBank());
    dialog.SetIncludeWordBank(true);
    EXPECT_TRUE(dialog.GetIncludeWordBankBox()->GetValue());
    WordMap words = {{"cat", "a pet"}};
    dialog.SetWordList(words);
    EXPECT_TRUE(dialog.GetIncludeWordBank()) << "preloading leaves the box alone";
}
