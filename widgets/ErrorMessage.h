#pragma once

#include <wx/string.h>

class wxWindow;

// The one place where the program tells the user that something failed: a modal message box
// with the message, the caption, an OK button and the error icon. Tests answer it with
// wxExpectModal<wxMessageDialog>(wxOK).
namespace ErrorMessage
{
void Show(const wxString& message, const wxString& caption, wxWindow* parent = nullptr);
}
