#include "shell/Updater.h"

#include <wx/filefn.h>

#include "model/AppInfo.h"
#include "platform/ProgramStarter.h"

Updater::Updater(const wxString& programFolder) : folder(programFolder)
{
}

bool Updater::Start(Mode mode) const
{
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
