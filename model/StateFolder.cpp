/*
 * Finds the program's state folder and, in Refusal, makes it and any missing parents, then checks
 * that the path itself, not followed if it is a link, is a folder owned by the effective user and
 * writable and searchable with the effective ids.
 */
#include "model/StateFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/intl.h>

#include "model/SystemReason.h"
#include "model/XdgFolder.h"

namespace
{
const char kFolderName[] = "slatewise";
constexpr mode_t kFolderMode = 0700;


// Made one folder at a time, each the user's alone; those already there stay as they are.
void MakeFolders(const std::string& path)
{
    // For example, "/a/b" makes "/a" and then "/a/b". Failures, such as a folder already being
    // there, are ignored, and Refusal's checks report the outcome.
    for (size_t slash = 1; slash != std::string::npos;)
    {
        slash = path.find('/', slash + 1);
        ::mkdir(path.substr(0, slash).c_str(), kFolderMode);
    }
}
}

namespace StateFolder
{
wxString Path()
{
    return XdgFolder::Base("XDG_STATE_HOME", ".local/state") + "/" + kFolderName;
}

wxString Refusal()
{
    const std::string path(Path().fn_str());
    MakeFolders(path);
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return SystemReason(errno);
    if (!S_ISDIR(st.st_mode))
        return SystemReason(ENOTDIR);
    if (st.st_uid != ::geteuid())
        return _("it belongs to another user");
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return SystemReason(errno);
    return wxString();
}
}
