#include "shell/Updater.h"

#include <wx/filefn.h>

#include "model/AppInfo.h"
#include "platform/ProgramStarter.h"
#include "platform/TrustedProgram.h"

Updater::Updater(const wxString& programFolder) : folder(programFolder)
{
}

bool Updater::Start(Mode mode, wxString* refused) const
{
    // It runs with all the user's rights, at every exit: one another user could have replaced is
    // not run. A missing one is the starter's to find.
    const TrustedProgram program(ProgramPath());
    if (!program.IsMissing() && !program.IsTrusted())
    {
        if (refused)
            *refused = program.GetReason();
        return false;
    }
    return ProgramStarter::Current().Start(program, {wxString::Format("%d", static_cast<int>(mode)),
                                                     wxString(AppInfo::kVersion)},
                                           mode == CheckNow);
}

bool Updater::InstallerReady() const
{
    return wxFileExists(InstallerPath());
}

wxString Updater::ProgramPath() const
{
    return folder + "/SWUpdater.exe";
}

wxString Updater::InstallerPath() const
{
    return folder + "/slatewiselatest.exe";
}
