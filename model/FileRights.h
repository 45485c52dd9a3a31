#pragma once

#include <string>
#include <sys/stat.h>

#include <wx/string.h>

// The rights a file's replacement takes over from it.
namespace FileRights
{
// Gives the new file (open as to) the old one's permissions: its mode, narrowed first where an
// access list gives the owning group less than the mask, then its access list and its user
// attributes (but the program's own marks of a kept version). The system's attributes (security
// labels) are the system's to set. Empty when all were copied; otherwise why not.
wxString Copy(const std::string& oldPath, const struct stat& old, int to);
}
