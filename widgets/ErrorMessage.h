#pragma once

#include <wx/string.h>

class wxWindow;

// The one place where the program tells the user that something failed or was refused: the
// message, the caption, the error icon and an OK button. What is no failure goes through
// InformationMessage. Tests answer it with wxExpectModal<wxMessageDialog>(wxOK).
namespace ErrorMessage
{
void Show(const wxString& message, const wxString& caption, wxWindow* parent = nullptr);
// Something could not be done now but may be soon (another program holds a file): "Try Again" and
// "Cancel", the warning icon. True for trying again. Tests answer it with
// wxExpectModal<wxMessageDialog>(wxID_YES) or (wxID_NO).
bool AskTryAgain(const wxString& message, const wxString& caption, wxWindow* parent = nullptr);
}
