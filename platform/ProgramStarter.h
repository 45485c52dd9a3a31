#pragma once

#include <vector>
#include <wx/string.h>

class TrustedProgram;

// Starts another program. Tests put their own in place, so nothing is launched while they run.
class ProgramStarter
{
public:
    virtual ~ProgramStarter() = default;

    // Runs the program that was checked, the very file opened then (a file put at its path since
    // is not what runs), with the given arguments: an argument vector, never one command string,
    // so blanks in a folder name need no quoting and no shell reads it. A program that is missing
    // or was not trusted is not started. With wait, blocks until it has ended. False when it was
    // not started.
    virtual bool Start(const TrustedProgram& program, const std::vector<wxString>& arguments, bool wait) = 0;

    // The starter in use: the system's unless a test put another in place.
    static ProgramStarter& Current();
    // NULL puts the system's back.
    static void SetForTesting(ProgramStarter* starter);
};
