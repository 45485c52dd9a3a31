#pragma once

#include <gtest/gtest.h>
#include <wx/testing.h>
#include <wx/textdlg.h>

// Answers a one-line text prompt (the toolkit's wxTextEntryDialog): checks its caption and the
// text it offered, types the answer and presses the button id.
struct TypedPromptAnswer : wxExpectModalBase<wxTextEntryDialog, TypedPromptAnswer>
{
    TypedPromptAnswer(const wxString& caption, const wxString& offered, const wxString& typed,
                      int id = wxID_OK)
        : caption(caption), offered(offered), typed(typed), id(id)
    {
    }
    int OnInvoked(wxTextEntryDialog* dialog) const override
    {
        EXPECT_EQ(caption, dialog->GetTitle());
        EXPECT_EQ(offered, dialog->GetValue());
        dialog->SetValue(typed);
        return id;
    }
    wxString caption, offered, typed;
    int id;
};
