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
}
