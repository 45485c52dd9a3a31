#pragma once

#include <wx/string.h>

// The program's state folder: $XDG_STATE_HOME/slatewise, or ~/.local/state/slatewise where the
// variable is unset or not an absolute path. It holds what the program remembers of the user's own
// files that belongs in no document and must outlive the data folder: the files the data folder has
// had, and saves stopped part-way on file systems whose files carry no marks of their own.
namespace StateFolder
{
// The folder; not made.
wxString Path();
// Why the folder, made (the user's alone) when missing, cannot hold what the program remembers: it
// is no folder, or another user's, which could say anything and must not learn the user's files,
// or one the user may not write; empty when it can.
wxString Refusal();
}
