#pragma once

#include <vector>
#include <wx/string.h>

// Starts another program. Tests put their own in place, so nothing is launched while they run.
class ProgramStarter
{
public:
    virtual ~ProgramStarter() = default;

    // Runs program with the given arguments (an argument vector, never one command string, so
    // blanks in a folder name need no quoting), and only when the program's file exists. With
    // wait, blocks until it has ended. False when it was not started.
    virtual bool Start(const wxString& program, const std::vector<wxString>& arguments, bool wait) = 0;

    // The starter in use: the system's unless a test put another in place.
    static ProgramStarter& Current();
    // NULL puts the system's back.
    static void SetForTesting(ProgramStarter* starter);
};
