#pragma once

#include <vector>
#include <wx/string.h>

// Saves the bytes to the file (of several names) in a process of its own, stopped as a crash
// would stop it once the complete version is kept beside the file and before its first old byte
// is overwritten; true when it stopped there.
bool SaveStoppedInTheCopy(const wxString& path, const std::vector<unsigned char>& bytes);
