#include <map>

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/testing.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "model/Document.h"
#include "model/Heading.h"
#include "model/RandomSource.h"
#include "puzzles/WordSearch.h"
#include "shell/FrameCommandId.h"
#include "shell/MainFrame.h"
#include "shell/PreferencesDialog.h"
#include "shell/TopicChooser.h"
#include "shell/TopicList.h"
#include "tests/model/ItemDoubles.h"
#include "tests/shell/LifecycleFixture.h"
#include "tests/support/DocumentState.h"
#include "tests/support/SampleDocuments.h"
#include "tests/support/TestSupport.h"

namespace
{
// Confirms the preferences with a narrower word search.
struct NarrowWordSearch : wxExpectModalBase<PreferencesDialog, NarrowWordSearch>
{
    int OnInvoked(PreferencesDialog* dialog) const override
    {
        wxStaticCast(wxWindow::FindWindowByName("width", dialog), wxTextCtrl)->ChangeValue("12");
        return wxID_OK;
    }
};
}

TEST(PreferencesCommandTest, ConfirmedPreferencesRemakeTheOpenWordSearchAsAChangeToSave)
{
    ItemDoubles::Pool pool;
    auto* frame = new MainFrame("Slatewise 1.0", wxPoint(25, 25), wxSize(1024, 768));
    auto* document = new Document("Rivers.swd", 1);
    document->SetProjID(PROJECT_WORDSEARCH);
    document->Add(new Heading());
    auto* search = pool.Make<ItemDoubles::WordSearch>(pool, std::map<wxString, wxString>{{"nile", ""}, {"rhine", ""}});
    document->Add(search);
    document->SetIsSaved(true);
    frame->SetDocument(document);
    frame->EnableGeneralMenus(true);
    frame->RecordChangeAndShow();
    frame->EnableSave(false);
    ASSERT_EQ(2, frame->GetTopicPanel()->GetTopicList()->GetItemCount());

    wxCommandEvent command(wxEVT_MENU, ID_PREFERENCES);
    command.SetEventObject(frame);
    wxTEST_DIALOG(frame->ProcessWindowEvent(command), NarrowWordSearch());

    EXPECT_EQ(12, frame->GetTopicPanel()->GetPreferences().wordSearchWidth);
    EXPECT_EQ(0, search->gridsMade) << "the undo history holds the old puzzle as it was";
    auto* remade = dynamic_cast<ItemDoubles::WordSearch*>(document->Puzzle());
    ASSERT_NE(nullptr, remade);
    EXPECT_NE(search, remade);
    EXPECT_EQ(1, remade->gridsMade);
    EXPECT_EQ(12 * 25, remade->GetWidth());
    EXPECT_FALSE(document->IsSaved());
    EXPECT_TRUE(frame->GetMenuBar()->FindItem(ID_SAVE)->IsEnabled());
    frame->SetDocument(nullptr);
    frame->Destroy();
    wxYield();
    delete document;
}

namespace
{
// Confirms the preferences with another word-search size and no backwards words.
struct SmallForwardWordSearch : wxExpectModalBase<PreferencesDialog, SmallForwardWordSearch>
{
    int OnInvoked(PreferencesDialog* dialog) const override
    {
        wxStaticCast(wxWindow::FindWindowByName("width", dialog), wxTextCtrl)->ChangeValue("14");
        wxStaticCast(wxWindow::FindWindowByName("height", dialog), wxTextCtrl)->ChangeValue("12");
        for (const char* label : {"Words can be backwards up and down", "Words can be backwards diagonal"})
            wxStaticCast(wxWindow::FindWindowByLabel(label, dialog), wxCheckBox)->SetValue(false);
        return wxID_OK;
    }
};

class PreferencesUndoTest : public LifecycleFixture
{
protected:
    void Confirm()
    {
        wxCommandEvent command(wxEVT_MENU, ID_PREFERENCES);
        command.SetEventObject(frame);
        wxTEST_DIALOG(frame->ProcessWindowEvent(command), SmallForwardWordSearch());
    }
};
}

// The open word search made anew by the preferences is one step back and one step forward: undo
// gives back the old grid and its bank whole, redo the new ones, and the file's saved mark goes
// with the state that was saved.
TEST_F(PreferencesUndoTest, ARemadeWordSearchIsOneUndoStepWithItsBank)
{
    RandomSource::Seed(41);
    {
        SampleDocuments::Owned made;
        made.document->SetProjID(PROJECT_WORDSEARCH);
        made.document->AddHeading("Rivers", "Geography 6", "Monday, March 2, 2026", 1, true, true);
        auto* search = made.Add(new WordSearch({{"nile", ""}, {"rhine", ""}, {"danube", ""}, {"volga", ""}},
                                               WordSearchOptions().Columns(30).Rows(20).BackwardsUpDown(true).BackwardsDiagonal(true)));
        made.Add(search->MakeWordBank());
        made.document->SetLayout();
        TestSupport::WriteAll(folder.File("rivers.swd"), SampleDocuments::FileBytes(*made.document));
    }
    ASSERT_TRUE(frame->OpenFile(folder.File("rivers.swd")));
    Document* document = frame->GetDocument();
    Question* oldPuzzle = document->Puzzle();
    ASSERT_NE(nullptr, oldPuzzle);
    Question* oldBank = document->WordBank();
    ASSERT_NE(nullptr, oldBank);
    const DocumentState opened = DocumentState::Of(*document);
    const size_t steps = frame->GetHistory().Size();

    Confirm();
    auto* remade = dynamic_cast<WordSearch*>(document->Puzzle());
    ASSERT_NE(nullptr, remade);
    EXPECT_NE(oldPuzzle, remade);
    EXPECT_NE(oldBank, document->WordBank());
    EXPECT_EQ(14 * 25, remade->GetWidth());
    EXPECT_EQ(12 * 25, remade->GetHeight());
    EXPECT_FALSE(remade->GetBackwardsUpDown());
    EXPECT_FALSE(remade->GetBackwardsDiagonal());
    EXPECT_EQ(steps + 1, frame->GetHistory().Size());
    EXPECT_FALSE(document->IsSaved());
    EXPECT_TRUE(Enabled(ID_UNDO));
    const DocumentState changed = DocumentState::Of(*document);
    ASSERT_FALSE(SameState(opened, changed)) << "the preferences left the puzzle as it was";

    Command(ID_UNDO);
    EXPECT_TRUE(SameState(opened, DocumentState::Of(*document)));
    EXPECT_EQ(oldPuzzle, document->Puzzle());
    EXPECT_EQ(oldBank, document->WordBank());
    EXPECT_FALSE(Enabled(ID_UNDO)) << "one undo reaches the document as opened";
    EXPECT_FALSE(Enabled(ID_SAVE));

    Command(ID_REDO);
    EXPECT_TRUE(SameState(changed, DocumentState::Of(*document)));
    EXPECT_EQ(remade, document->Puzzle());
    EXPECT_FALSE(Enabled(ID_REDO));
    EXPECT_TRUE(Enabled(ID_SAVE));
    // Its topic list shows the words of the puzzle in the document.
    EXPECT_EQ(4, frame->GetTopicPanel()->GetTopicList()->GetItemCount());
    wxTEST_DIALOG(Command(ID_CLOSE), wxExpectModal<wxMessageDialog>(wxNO).Describe("save question"));
}
