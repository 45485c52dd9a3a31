#pragma once

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "support/TestSupport.h"

// Each test works in a fresh folder of its own, which is also the user's data folder where the
// word database lives, and goes back when it ends.
using WorkingFolder = TestSupport::TempWorkingDir;

// Answers a message box with OK after checking its text, caption and icon. An empty text
// checks only that the message starts with prefix.
class ExpectMessageBox : public wxExpectModalBase<wxMessageDialog, ExpectMessageBox>
{
public:
    ExpectMessageBox(const wxString& message, const wxString& caption, long icon = 0)
        : message(message), caption(caption), icon(icon)
    {
    }
    // Copies, as the toolkit's own Describe() and Optional(): wxTEST_DIALOG keeps a reference,
    // which would dangle if it were bound to a temporary's reference.
    // Keeps the whole message for checks of its own.
    ExpectMessageBox Into(wxString* shown) const
    {
        ExpectMessageBox copy(*this);
        copy.whole = shown;
        return copy;
    }
    ExpectMessageBox StartsWith() const
    {
        ExpectMessageBox copy(*this);
        copy.prefixOnly = true;
        return copy;
    }

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        if (prefixOnly)
            EXPECT_TRUE(dialog->GetMessage().StartsWith(message)) << dialog->GetMessage();
        else
            EXPECT_EQ(message, dialog->GetMessage());
        EXPECT_EQ(caption, dialog->GetTitle());
        if (icon)
            EXPECT_EQ(icon, dialog->GetMessageDialogStyle() & wxICON_MASK) << dialog->GetMessage();
        if (whole)
            *whole = dialog->GetMessage();
        return wxID_OK;
    }

private:
    wxString message;
    wxString caption;
    long icon;
    bool prefixOnly = false;
    wxString* whole = nullptr;
};
