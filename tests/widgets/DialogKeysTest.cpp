/*
 * Checks that DialogKeys::CancelWith sends Escape and the close box to a given cancel button, or
 * ends the dialog with wxID_CANCEL when given wxID_NONE, and that other keys pass through. The
 * return code is reset to 0 between Escape and Close so that each result shows new work.
 */
#include <gtest/gtest.h>
#include <memory>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>

#include "support/TestSupport.h"
#include "widgets/DialogKeys.h"

namespace
{
// Differs from wxID_CANCEL, so the test shows the route to the named button rather than wx's own
// handling of wxID_CANCEL.
constexpr int kOwnCancelId = 4321;

std::unique_ptr<wxDialog> MakeDialog()
{
    return std::make_unique<wxDialog>(wxTheApp->GetTopWindow(), wxID_ANY, "Keys");
}
}

TEST(DialogKeysTest, EscapeAndCloseBoxPressTheProgramsCancelButton)
{
    auto dialog = MakeDialog();
    // The dialog owns the button and frees it along with itself.
    new wxButton(dialog.get(), kOwnCancelId, "Cancel");
    int cancelClicks = 0;
    dialog->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        ++cancelClicks;
        DialogKeys::End(*dialog, wxID_CANCEL);
    }, kOwnCancelId);
    DialogKeys::CancelWith(*dialog, kOwnCancelId);

    TestSupport::PressEscape(dialog.get());
    EXPECT_EQ(1, cancelClicks);
    EXPECT_EQ(wxID_CANCEL, dialog->GetReturnCode());
    dialog->SetReturnCode(0);
    dialog->Close();
    // The close box presses the same button a second time, which brings the count to 2.
    EXPECT_EQ(2, cancelClicks);
    EXPECT_EQ(wxID_CANCEL, dialog->GetReturnCode());
}

TEST(DialogKeysTest, WithoutACancelButtonTheDialogEndsWithCancel)
{
    auto dialog = MakeDialog();
    DialogKeys::CancelWith(*dialog, wxID_NONE);
    TestSupport::PressEscape(dialog.get());
    EXPECT_EQ(wxID_CANCEL, dialog->GetReturnCode());
    dialog->SetReturnCode(0);
    dialog->Close();
    EXPECT_EQ(wxID_CANCEL, dialog->GetReturnCode());
}

TEST(DialogKeysTest, OtherKeysPassThrough)
{
    auto dialog = MakeDialog();
    DialogKeys::CancelWith(*dialog, wxID_NONE);
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = 'a';
    key.SetEventObject(dialog.get());
    // 'a' arrives as the char-hook event a dialog sees first, and the unchanged return code of 0
    // shows it did not end the dialog.
    dialog->ProcessWindowEvent(key);
    EXPECT_EQ(0, dialog->GetReturnCode());
}
