#pragma once

#include <wx/string.h>

// The system's clock for file times moves in steps of a few milliseconds: two changes to a file
// within one step carry the very same time.
namespace FileClock
{
// Returns once that clock has passed the file's change time, so the next change to the file is
// told from the last one by its time.
void WaitToPass(const wxString& path);
}
