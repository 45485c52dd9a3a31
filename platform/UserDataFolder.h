#pragma once

#include <wx/string.h>

// Where the user's own data lives: the question database and the word database. On Linux that is
// $XDG_DATA_HOME/slatewise, or ~/.local/share/slatewise where the variable is unset or not an
// absolute path. Never the working directory, which changes with how the program was started
// (a terminal elsewhere, a file manager opening a document) and may be a folder others share.
namespace UserDataFolder
{
// The folder; not made.
wxString Path();
// The user's file of that name in the folder, which is made, for the user alone, when missing.
// Versions before kept the file in the working directory: while the folder has none yet, one
// there that belongs to the user is copied in first, and stays where it was. When that copy
// cannot be made, the old file's path is answered, so nothing the user had goes missing.
wxString FileFor(const wxString& name);
}
