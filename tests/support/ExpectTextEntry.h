#pragma once

#include <wx/testing.h>
#include <wx/textdlg.h>

// Answers the toolkit's text prompt (wxGetTextFromUser) with a typed value.
template <>
class wxExpectModal<wxTextEntryDialog> : public wxExpectModalBase<wxTextEntryDialog>
{
public:
    explicit wxExpectModal(const wxString& value, int answer = wxID_OK) : value(value), answer(answer) {}

protected:
    int OnInvoked(wxTextEntryDialog* dialog) const override
    {
        dialog->SetValue(value);
        return answer;
    }

private:
    wxString value;
    int answer;
};
