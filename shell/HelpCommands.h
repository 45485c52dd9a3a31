#pragma once

#include <wx/string.h>

class MainFrame;

// The Help menu's commands: the help page in the browser, the About box and the updater, which
// also runs once more as the program exits.
class HelpCommands
{
public:
    explicit HelpCommands(MainFrame& frame);

    // Where the updater and the help page are looked for: the program's folder unless a test
    // gives another.
    void SetProgramFolder(const wxString& folder) { programFolder = folder; }
    // The help page's file: beside the program as built, or in the installed data folder.
    wxString HelpPagePath() const;

    void ShowHelp();
    void ShowAbout();
    void CheckForUpdates();
    // The updater's quiet run as the program exits.
    void UpdateOnExit() const;

private:
    MainFrame& frame;
    wxString programFolder;
};
