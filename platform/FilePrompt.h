#pragma once

#include <wx/string.h>

class wxFileDialog;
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

// The path a dialog ended with OK was answered with. A name typed with a folder ("/tmp/unit3.swd")
// goes to that folder, not to the one the dialog shows.
wxString ChosenPath(const wxFileDialog& dialog);

// Where a dialog starts, given the folder names below "My Documents" that the program's
// dialogs use ("//My Documents//Slatewise Documents", "//My Documents/My Pictures"):
// - with USERPROFILE set (Windows), that folder with the names below it;
// - otherwise the desktop's own folders: the documents folder (pictures: the pictures folder)
//   and, below it, as many of the further names as exist there.
// Nothing is created.
wxString UserFolder(const wxString& below);

// The folder the program's executable lives in, where the files shipped with it are.
wxString ProgramFolder();
}
