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

// The user's file of that name in the folder. The folder is the user's alone: it is made so
// (0700) when missing, and one of the user's that others may enter is narrowed to that (said once
// on stderr). A folder of another user's is not used: the question bank holds the answers of
// tests, and XDG_DATA_HOME may name a place others share, where anyone could have made the
// folder first. Then *refused says why, and nothing may be read or written at the path answered.
//
// Versions before kept the file in the working directory. The first time the folder is asked
// for a file of that name it has never had, one there that belongs to the user is copied in, and
// stays where it was; the program remembers that the folder has had the file (a small list in
// its state folder, $XDG_STATE_HOME/slatewise, which removing the data folder does not take), so
// a database the user deleted later stays deleted, and so does one whose whole folder went. A state
// folder that cannot be used (no folder, another user's, one the user may not write) is said once
// on stderr, and the list is kept in the data folder instead. When that copy cannot be made, the
// old file's path is answered, so nothing the user had goes missing.
wxString FileFor(const wxString& name, wxString& refused);
}
