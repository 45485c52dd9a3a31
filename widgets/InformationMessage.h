#pragma once

#include <wx/string.h>

class wxWindow;

// The one place where the program tells the user something that is no failure (a refused entry
// the user can mend, a document shrunk to fit): the message and caption in a box with the
// information icon and an OK button. Failures go through ErrorMessage. Tests answer it with
// wxExpectModal<wxMessageDialog>(wxOK).
namespace InformationMessage
{
void Show(const wxString& message, const wxString& caption, wxWindow* parent = nullptr);
}
