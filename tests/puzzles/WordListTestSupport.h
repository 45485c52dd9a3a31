#pragma once

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "support/TestSupport.h"

// The word database lives in the working directory: each test works in a fresh folder of its
// own and goes back when it ends.
class WorkingFolder
{
public:
    WorkingFolder() : previous(wxGetCwd()) { wxSetWorkingDirectory(folder.Path()); }
    ~WorkingFolder() { wxSetWorkingDirectory(previous); }
    wxString File(const wxString& name) const { return folder.File(name); }
    const wxString& Path() const { return folder.Path(); }

private:
    TestSupport::TempDir folder;
    wxString previous;
};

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
