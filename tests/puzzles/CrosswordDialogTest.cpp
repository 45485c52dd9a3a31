#include "puzzles/CrosswordDialog.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>

#include "puzzles/WordListFile.h"
#include "tests/puzzles/WordListEditorDriver.h"
#include "tests/puzzles/WordListTestSupport.h"
#include "support/DialogCheck.h"

using WordMap = std::map<wxString, wxString>;

TEST(CrosswordDialogTest, AddNeedsBothAWordAndAClue)
{
    WorkingFolder folder;
    CrosswordDialog dialog(wxTheApp->GetTopWindow());
    struct Case
    {
        const char* word;
        const char* clue;
        bool enabled;
    };
    const Case cases[] = {
        {"", "", false},     {"cat", "", false},  {"", "a pet", false},
        {"cat", "   ", false}, {"  ", "a pet", false}, {"cat", "a pet", true}, {" cat", " a pet", true},
    };
    EXPECT_FALSE(dialog.GetAddCustomButton()->IsEnabled());
    for (Case const& c : cases)
    {
        Type(dialog, c.word, c.clue);
        EXPECT_EQ(c.enabled, dialog.GetAddCustomButton()->IsEnabled()) << '"' << c.word << "\" \"" << c.clue << '"';
    }
}

TEST(CrosswordDialogTest, TheClueColumnWidensToItsTextAndNeverBelow250)
{
    WorkingFolder folder;
    CrosswordDialog dialog(wxTheApp->GetTopWindow());
    wxListView* list = dialog.GetWordListView();
    EXPECT_EQ(130, list->GetColumnWidth(0));
    EXPECT_EQ(200, list->GetColumnWidth(1));
    Type(dialog, "cat", "a pet");
    Click(dialog, ID_ADD_CUSTOM);
    EXPECT_EQ(250, list->GetColumnWidth(1));
    EXPECT_EQ(130, list->GetColumnWidth(0));
    Type(dialog, "dog", wxString('m', 90));
    Click(dialog, ID_ADD_CUSTOM);
    EXPECT_GT(list->GetColumnWidth(1), 250);
    EXPECT_EQ(wxString('m', 90), dialog.GetWordList()["dog"]);
}

TEST(CrosswordDialogTest, DatabaseWordsWithoutCluesComeBackWithTheCrosswordsClues)
{
    WorkingFolder folder;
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
    EXPECT_EQ("Create or Edit a Word List", dialog.GetTitle());
}

// What the teacher sees of a word list being made: the dialog by its title, the filed words with
// their clues in the file's order, the list's words with their clues in alphabetical order, the word bank ticked, the word being typed, and
// no control covering another.
TEST(CrosswordDialogTest, LooksLikeAWordListEditor)
{
    WorkingFolder folder;
    TestSupport::WriteAll(folder.File(WordListFile::kDatabaseName),
                          Bytes("\r\nplanet\tIt goes round a star\r\ncomet\tA ball of ice with a tail\r\n"
                                "orbit\tThe path around the sun\r\n"));
    CrosswordDialog dialog(wxTheApp->GetTopWindow());
    WordMap words = {{"mercury", "Closest to the sun"}, {"venus", "The morning star"},
                     {"mars", "The red planet"}, {"jupiter", "The largest planet"}};
    dialog.SetWordList(words);
    dialog.SetIncludeWordBank(true);
    Type(dialog, "Saturn", "It has rings");
    EXPECT_EQ("Create or Edit a Word List", dialog.GetTitle());
    for (const char* label : {"Add Custom Word", "Custom clue:", "Word Database", "Word List", "Open Word List",
                              "Save Word List", "Remove Selected", "Include Word Bank", "Create Puzzle", "Cancel"})
        EXPECT_TRUE(DialogCheck::HasLabel(dialog, label)) << label;
    EXPECT_EQ("", DialogCheck::LayoutFaults(dialog));
    const std::pair<wxListView*, std::vector<std::pair<wxString, wxString>>> lists[] = {
        {dialog.GetDatabaseView(),
         {{"planet", "It goes round a star"}, {"comet", "A ball of ice with a tail"}, {"orbit", "The path around the sun"}}},
        {dialog.GetWordListView(),
         {{"jupiter", "The largest planet"}, {"mars", "The red planet"}, {"mercury", "Closest to the sun"},
          {"venus", "The morning star"}}}};
    for (const auto& [list, rows] : lists)
    {
        std::vector<std::pair<wxString, wxString>> shown;
        for (long row = 0; row < list->GetItemCount(); ++row)
            shown.emplace_back(list->GetItemText(row, 0), list->GetItemText(row, 1));
        EXPECT_EQ(rows, shown);
    }
    EXPECT_TRUE(dialog.GetIncludeWordBankBox()->GetValue());
    EXPECT_EQ("Saturn", dialog.GetCustomWordField()->GetValue());
    EXPECT_EQ("It has rings", dialog.GetCustomClueField()->GetValue());
    EXPECT_TRUE(dialog.GetAddCustomButton()->IsEnabled());
}
