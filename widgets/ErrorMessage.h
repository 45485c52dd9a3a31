#pragma once

#include <wx/string.h>

class wxWindow;

// The one place where the program tells the user something in a message box: the message, the
// caption and an OK button. Tests answer it with wxExpectModal<wxMessageDialog>(wxOK).
namespace ErrorMessage
{
// Something failed or was refused: the error icon.
void Show(const wxString& message, const wxString& caption, wxWindow* parent = nullptr);
// Something the user should know that is no failure: the information icon.
void Inform(const wxString& message, const wxString& caption, wxWindow* parent = nullptr);
// Something could not be done now but may be soon (another program holds a file): "Try Again" and
// "Cancel", the warning icon. True for trying again. Tests answer it with
// wxExpectModal<wxMessageDialog>(wxID_YES) or (wxID_NO).
bool AskTryAgain(const wxString& message, const wxString& caption, wxWindow* parent = nullptr);
}
