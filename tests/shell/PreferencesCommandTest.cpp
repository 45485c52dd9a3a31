#include <map>

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "model/Document.h"
#include "model/Heading.h"
#include "shell/FrameCommandId.h"
#include "shell/MainFrame.h"
#include "shell/PreferencesDialog.h"
#include "shell/TopicChooser.h"
#include "shell/TopicList.h"
#include "tests/model/ItemDoubles.h"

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
    EXPECT_EQ(1, search->gridsMade);
    EXPECT_EQ(12 * 25, search->GetWidth());
    EXPECT_FALSE(document->IsSaved());
    EXPECT_TRUE(frame->GetMenuBar()->FindItem(ID_SAVE)->IsEnabled());
    frame->SetDocument(nullptr);
    frame->Destroy();
    wxYield();
    delete document;
}
