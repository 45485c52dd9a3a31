#pragma once

#include <wx/string.h>

// The user's base folders, found as the desktop's rules for them say: a variable that names an
// absolute path, or a folder under the home folder where it is unset or names anything else.
namespace XdgFolder
{
// The home folder as the toolkit finds it: HOME, or the user's entry where HOME is unset.
wxString Home();
// The folder the variable names, or the home folder's underHome ("XDG_STATE_HOME", ".local/state").
wxString Base(const char* variable, const char* underHome);
}
