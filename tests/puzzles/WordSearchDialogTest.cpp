#include "puzzles/WordSearchDialog.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>

#include "puzzles/WordListFile.h"
#include "tests/puzzles/WordListEditorDriver.h"
#include "tests/puzzles/WordListTestSupport.h"
#include "support/DialogCheck.h"

using WordMap = std::map<wxString, wxString>;

namespace
{
std::string Text(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}
}

TEST(WordSearchDialogTest, HasOneColumnAndNeedsOnlyAWord)
{
    WorkingFolder folder;
    WordSearchDialog dialog(wxTheApp->GetTopWindow());
    EXPECT_EQ("Create a Word List", dialog.GetTitle());
    EXPECT_EQ(nullptr, dialog.GetCustomClueField());
    EXPECT_EQ(1, dialog.GetWordListView()->GetColumnCount());
    EXPECT_EQ(260, dialog.GetWordListView()->GetColumnWidth(0));
    EXPECT_EQ(250, dialog.GetDatabaseView()->GetColumnWidth(0));
    for (const char* blank : {"", "   "})
    {
        Type(dialog, blank, "");
        EXPECT_FALSE(dialog.GetAddCustomButton()->IsEnabled());
    }
    Type(dialog, "cat", "");
    EXPECT_TRUE(dialog.GetAddCustomButton()->IsEnabled());
    Click(dialog, ID_ADD_CUSTOM);
    EXPECT_EQ(260, dialog.GetWordListView()->GetColumnWidth(0)) << "column widths never change";
}

TEST(WordSearchDialogTest, WordsKeepTheCluesTheyCameWithIntoFilesAndTheDatabase)
{
    WorkingFolder folder;
    const wxString database = folder.File(WordListFile::kDatabaseName);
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
    EXPECT_EQ("\r\ncomet\tA ball of ice\r\n\r\norbit\tThe path\r\nstar\t\r\n", Text(TestSupport::ReadAll(database)));
}

// What the teacher sees of a word search list being made: the dialog by its title, the filed
// words, the list's words, the word being typed, no clue anywhere, and no control covering
// another.
TEST(WordSearchDialogTest, LooksLikeAWordListEditor)
{
    WorkingFolder folder;
    TestSupport::WriteAll(folder.File(WordListFile::kDatabaseName),
                          Bytes("\r\nplanet\t\r\ncomet\t\r\norbit\tThe path around the sun\r\n"));
    WordSearchDialog dialog(wxTheApp->GetTopWindow());
    WordMap words = {{"mercury", ""}, {"venus", ""}, {"mars", ""}, {"jupiter", ""}};
    dialog.SetWordList(words);
    Type(dialog, "Saturn", "");
    EXPECT_EQ("Create a Word List", dialog.GetTitle());
    for (const char* label : {"Add Custom Word", "Word Database", "Word List", "Open Word List", "Save Word List",
                              "Remove Selected", "Create Puzzle", "Cancel"})
        EXPECT_TRUE(DialogCheck::HasLabel(dialog, label)) << label;
    EXPECT_FALSE(DialogCheck::HasLabel(dialog, "Custom clue:"));
    EXPECT_FALSE(DialogCheck::HasLabel(dialog, "Include Word Bank"));
    EXPECT_EQ("", DialogCheck::LayoutFaults(dialog));
    EXPECT_EQ((std::vector<wxString>{"planet", "comet", "orbit"}), Words(dialog.GetDatabaseView()));
    EXPECT_EQ((std::vector<wxString>{"jupiter", "mars", "mercury", "venus"}), Words(dialog.GetWordListView()));
    for (wxListView* list : {dialog.GetDatabaseView(), dialog.GetWordListView()})
    {
        EXPECT_EQ(1, list->GetColumnCount());
        EXPECT_LE(list->GetColumnWidth(0), list->GetClientSize().x);
    }
    EXPECT_EQ("Saturn", dialog.GetCustomWordField()->GetValue());
    EXPECT_EQ(nullptr, dialog.GetCustomClueField());
}
