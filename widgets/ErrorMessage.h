#pragma once

#include <wx/string.h>

class wxWindow;

// The one place where the program tells the user that something failed or was refused: the
// message, the caption, the error icon and an OK button. What is no failure goes through
// InformationMessage. Tests answer it with wxExpectModal<wxMessageDialog>(wxOK).
namespace ErrorMessage
{
void Show(const wxString& message, const wxString& caption, wxWindow* parent = nullptr);
}
