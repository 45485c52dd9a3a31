#pragma once

#include <wx/string.h>

class wxWindow;

// The program's file dialogs. Each answers the chosen file's full path, or "" when the user
// cancelled.
namespace FilePrompt
{
// centreOnScreen: centred on the screen rather than on the parent.
wxString Open(wxWindow* parent, const wxString& title, const wxString& folder, const wxString& wildcard,
              bool centreOnScreen = false);
// Asks before overwriting an existing file.
wxString Save(wxWindow* parent, const wxString& title, const wxString& folder, const wxString& defaultName,
              const wxString& wildcard);

// The user's folder with the given folder names below it: USERPROFILE where it is set (Windows),
// otherwise the home folder. Nothing is created.
wxString UserFolder(const wxString& below);

// The folder the program's executable lives in, where the files shipped with it are.
wxString ProgramFolder();
}
