/*
 * Builds the dialog that lists the words left out of a puzzle and checks it through its getters:
 * the title and frame style, the two columns and their widths, rows sorted by word with their
 * reasons, the explanation text, the return code each way of closing sets, and a screenshot with
 * its layout. Each dialog is made with new and handed to a DialogCloser, so it is destroyed when
 * its scope ends, even when an ASSERT returns early.
 */
#include <map>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include "puzzles/CrosswordPuzzle.h"
#include "puzzles/LeftOutWordsDialog.h"
#include "puzzles/WordListFile.h"
#include "puzzles/WordSearch.h"
#include "support/TestSupport.h"

namespace
{
// Two left-out words, listed out of alphabetical order so that the map's key order decides the
// rows. The map is built fresh on each call so the test can compare the caller's map with it after
// the dialog has been made.
std::map<wxString, wxString> LeftOut()
{
    return {{"zebra", CrosswordPuzzle::kNotPlacedReason}, {"cat", CrosswordPuzzle::kNoLettersReason}};
}

// Destroys the dialog when the test's scope ends, on every path out of the test, including an
// early return from a failed ASSERT.
struct DialogCloser
{
    LeftOutWordsDialog* dialog;
    ~DialogCloser() { dialog->Destroy(); }
};
}

TEST(LeftOutWordsDialogTest, ListsEveryLeftOutWordWithItsReasonInWordOrder)
{
    std::map<wxString, wxString> words = LeftOut();
    // The dialog gets the caller's map; the last check of the test shows the map is unchanged
    // afterwards.
    auto* dialog = new LeftOutWordsDialog(wxTheApp->GetTopWindow(), words);
    DialogCloser closer{dialog};
    EXPECT_EQ("Unable to add words", dialog->GetTitle());
    EXPECT_FALSE(dialog->HasFlag(wxRESIZE_BORDER));
    wxListView* list = dialog->GetList();
    ASSERT_EQ(2, list->GetColumnCount());
    wxListItem column;
    column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH);
    list->GetColumn(0, column);
    EXPECT_EQ("Word", column.GetText());
    // Minimum widths only: a column may grow to fit its texts, and the loop below checks that it
    // does.
    EXPECT_GE(column.GetWidth(), 100);
    list->GetColumn(1, column);
    EXPECT_EQ("Reason", column.GetText());
    EXPECT_GE(column.GetWidth(), 300);
    // Every word and reason reads whole: the list keeps 8 pixels of a column for its margins.
    for (int c = 0; c < 2; ++c)
        for (int row = 0; row < list->GetItemCount(); ++row)
            EXPECT_LE(list->GetTextExtent(list->GetItemText(row, c)).x + 8, list->GetColumnWidth(c))
                << list->GetItemText(row, c);

    // std::map orders by key, so "cat" is row 0 and "zebra" row 1, whatever order LeftOut lists
    // them in.
    ASSERT_EQ(2, list->GetItemCount());
    EXPECT_EQ("cat", list->GetItemText(0, 0));
    EXPECT_EQ("Word contains no letters to cross with.", list->GetItemText(0, 1));
    EXPECT_EQ("zebra", list->GetItemText(1, 0));
    EXPECT_EQ("Algorithm could not place word given current word list.", list->GetItemText(1, 1));
    // The list asks for the rows it shows: a row's place is the only index it carries.
    EXPECT_TRUE(list->IsVirtual());

    bool foundText = false;
    // The static text sits three levels below the dialog, so the search walks the children, their
    // children and theirs. A label at any other depth would not be found and the check would fail.
    for (wxWindow* child : dialog->GetChildren())
        for (wxWindow* inner : child->GetChildren())
            for (wxWindow* leaf : inner->GetChildren())
                if (auto* text = dynamic_cast<wxStaticText*>(leaf))
                    foundText = foundText || text->GetLabel() ==
                                                 "The following words could not be included in the puzzle.\n"
                                                 "Increasing the size of the word list may allow them to be included.";
    EXPECT_TRUE(foundText);
    // The caller's map is left as it was.
    EXPECT_EQ(LeftOut(), words);
}

TEST(LeftOutWordsDialogTest, TheWordSearchGivesItsOwnAdviceAndItsReasonFitsItsColumn)
{
    // The rows follow the map's key order. "c4t" sorts before the long word, so the reason for the
    // letters rule is row 0 and the word search's own reason is row 1.
    std::map<wxString, wxString> words = {{"pneumonoultramicroscopic", WordSearch::kNotHiddenReason},
                                          {"c4t", WordListFile::Reason(WordListFile::WORD_NOT_LETTERS, 25)}};
    // The third argument replaces the crossword's default explanation with the word search's
    // advice.
    auto* dialog = new LeftOutWordsDialog(wxTheApp->GetTopWindow(), words, LeftOutWordsDialog::kWordSearchExplanation);
    DialogCloser closer{dialog};
    EXPECT_EQ("The following words could not be included in the puzzle.\n"
              "They are not in the word bank. Shorter or fewer words fit on the page.",
              dialog->GetExplanation());
    wxListView* list = dialog->GetList();
    ASSERT_EQ(2, list->GetItemCount());
    EXPECT_EQ("A word may hold only the letters a to z.", list->GetItemText(0, 1));
    EXPECT_EQ(WordSearch::kNotHiddenReason, list->GetItemText(1, 1));
    // Every reason reads whole in its column of 300 pixels.
    for (int row = 0; row < list->GetItemCount(); ++row)
        EXPECT_LT(list->GetTextExtent(list->GetItemText(row, 1)).x, 290) << list->GetItemText(row, 1);
}

TEST(LeftOutWordsDialogTest, OkEndsWithOkAndEscapeWithCancel)
{
    std::map<wxString, wxString> words = {{"dog", CrosswordPuzzle::kNoLettersReason}};
    {
        // Made with no parent, so it does not depend on the app's top window.
        auto* dialog = new LeftOutWordsDialog(nullptr, words);
        DialogCloser closer{dialog};
        EXPECT_EQ(1, dialog->GetList()->GetItemCount());
        // The OK button is looked up by its id, 8998. Clicking it must end the dialog with
        // wxID_OK, which wxWidgets numbers 5100; the next two checks both state this.
        auto* ok = wxDynamicCast(dialog->FindWindow(8998), wxButton);
        ASSERT_NE(nullptr, ok);
        EXPECT_EQ("OK", ok->GetLabel());
        TestSupport::ClickButton(dialog, 8998);
        EXPECT_EQ(wxID_OK, dialog->GetReturnCode());
        EXPECT_EQ(5100, dialog->GetReturnCode());
    }
    {
        auto* dialog = new LeftOutWordsDialog(nullptr, words);
        DialogCloser closer{dialog};
        // Escape and closing the window each end the dialog with wxID_CANCEL, not wxID_OK.
        TestSupport::PressEscape(dialog);
        EXPECT_EQ(wxID_CANCEL, dialog->GetReturnCode());
    }
    {
        auto* dialog = new LeftOutWordsDialog(nullptr, words);
        DialogCloser closer{dialog};
        dialog->Close();
        EXPECT_EQ(wxID_CANCEL, dialog->GetReturnCode());
    }
}

// The dialog as the user sees it, to build-test/look/ for a person to look at.
TEST(LeftOutWordsDialogTest, LooksAsTheUserSeesIt)
{
    std::map<wxString, wxString> words = LeftOut();
    auto* dialog = new LeftOutWordsDialog(wxTheApp->GetTopWindow(), words);
    DialogCloser closer{dialog};
    // Placed at the screen's corner so the whole dialog is on screen when its pixels are copied.
    dialog->Move(0, 0);
    dialog->Show();
    // About 200 milliseconds of yielding lets the window be mapped and painted before the screen
    // is copied. A grab taken earlier could capture whatever lay behind the window.
    for (int i = 0; i < 20; ++i)
    {
        wxYield();
        wxMilliSleep(10);
    }
    const wxSize size = dialog->GetSize();
    const wxPoint origin = dialog->GetScreenPosition();
    wxBitmap shot(size.x, size.y, 24);
    {
        wxScreenDC screen;
        wxMemoryDC dc(shot);
        // Copies the rectangle at the dialog's screen origin into the bitmap at (0, 0).
        dc.Blit(0, 0, size.x, size.y, &screen, origin.x, origin.y);
    }
    ASSERT_TRUE(shot.ConvertToImage().SaveFile(TestSupport::LookDir() + "/crossword-warning.png", wxBITMAP_TYPE_PNG));
    // The OK button, the whole message and both columns lie inside the dialog.
    auto* ok = dialog->FindWindow(8998);
    const wxRect okRect(ok->GetScreenPosition(), ok->GetSize());
    // The OK button's screen rectangle must lie inside the dialog's, or the user could not reach
    // it.
    EXPECT_TRUE(wxRect(origin, size).Contains(okRect));
    for (wxWindow* child : dialog->GetChildren())
        for (wxWindow* inner : child->GetChildren())
            for (wxWindow* leaf : inner->GetChildren())
                if (auto* text = dynamic_cast<wxStaticText*>(leaf))
                    EXPECT_LE(text->GetBestSize().x, text->GetSize().x);
    // The list's client area must be at least 400 wide, which is the sum of the 100 and 300 pixel
    // minimums of its two columns.
    EXPECT_GE(dialog->GetList()->GetClientSize().x, 400);
    dialog->Hide();
}
