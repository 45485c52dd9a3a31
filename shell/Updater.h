#pragma once

#include <wx/string.h>

// The separate updater program shipped beside this one. The program only starts it and looks
// for the installer it leaves behind.
class Updater
{
public:
    enum Mode
    {
        CheckNow = 1,  // waited for
        Exiting = 2,   // at every exit, not waited for
        Install = 3    // installs the downloaded release and restarts, not waited for
    };

    // folder: where the updater and its download live (the program's own folder).
    explicit Updater(const wxString& folder);

    // Starts the updater in the mode when its file exists and no one but root or the user could
    // have put it there (TrustedProgram); false when it was not started. An updater that is
    // there but not trusted gives the reason in *refused.
    bool Start(Mode mode, wxString* refused = nullptr) const;
    // Whether a downloaded release waits in the folder.
    bool InstallerReady() const;

    wxString ProgramPath() const;
    wxString InstallerPath() const;

private:
    wxString folder;
};
