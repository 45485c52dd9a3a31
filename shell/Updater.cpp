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
    if (wxFileExists(ProgramPath()))
    {
        const wxString reason = TrustedProgram::WhyNotTrusted(ProgramPath());
        if (!reason.empty())
        {
            if (refused)
                *refused = reason;
            return false;
        }
    }
    return ProgramStarter::Current().Start(ProgramPath(), {wxString::Format("%d", static_cast<int>(mode)),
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
