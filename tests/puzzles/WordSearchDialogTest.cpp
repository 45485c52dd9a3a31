/*
 * Drives a word-search dialog through three ways of getting words: opening a list file, taking a
 * row of the word database and typing a custom word. It then checks that each word keeps its clue
 * in the dialog's map, in a saved list file and in the database after Create Puzzle.
 */
#include "puzzles/WordSearchDialog.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>

#include "puzzles/WordListFile.h"
#include "tests/puzzles/WordListEditorDriver.h"
#include "tests/puzzles/WordListTestSupport.h"

using WordMap = std::map<wxString, wxString>;

namespace
{
std::string Text(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}
}

TEST(WordSearchDialogTest, WordsKeepTheCluesTheyCameWithIntoFilesAndTheDatabase)
{
    WorkingFolder folder;
    const wxString database = folder.File(WordListFile::kDatabaseName);
    // The database starts with an empty line, and comet is its only entry, so row 0 of the
    // database view is comet.
    TestSupport::WriteAll(database, Bytes("\r\ncomet\tA ball of ice\r\n"));
    const wxString list = folder.File("list.swwl");
    TestSupport::WriteAll(list, Bytes("orbit\tThe path\r\n"));

    WordSearchDialog dialog(wxTheApp->GetTopWindow());
    wxTEST_DIALOG(Click(dialog, ID_OPEN_LIST), wxExpectModal<wxFileDialog>(list));
    wxYield();
    dialog.GetDatabaseView()->Select(0);
    Click(dialog, ID_ADD_DATABASE);
    Type(dialog, "Star", "");
    Click(dialog, ID_ADD_CUSTOM);
    EXPECT_EQ((WordMap{{"comet", "A ball of ice"}, {"orbit", "The path"}, {"star", ""}}), dialog.GetWordList());

    const wxString saved = folder.File("saved.swwl");
    wxTEST_DIALOG(Click(dialog, ID_SAVE_LIST), wxExpectModal<wxFileDialog>(saved));
    wxYield();
    EXPECT_EQ("comet\tA ball of ice\r\norbit\tThe path\r\nstar\t\r\n", Text(TestSupport::ReadAll(saved)));

    Click(dialog, ID_CREATE_PUZZLE);
    EXPECT_EQ(wxID_OK, dialog.GetReturnCode());
    // Only orbit and star are appended, after an empty line: comet came from the database and is
    // not written again.
    EXPECT_EQ("\r\ncomet\tA ball of ice\r\n\r\norbit\tThe path\r\nstar\t\r\n", Text(TestSupport::ReadAll(database)));
}
