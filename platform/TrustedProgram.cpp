#include "platform/TrustedProgram.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/intl.h>

namespace
{
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool OwnedByRootOrUser(const struct stat& st)
{
    return st.st_uid == 0 || st.st_uid == ::geteuid();
}

// Group or others may write it. An access list granting anyone write shows in the group bits,
// which are then its mask.
bool OthersMayWrite(const struct stat& st)
{
    return (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

wxString Why(const std::string& path, bool folder)
{
    struct stat st;
    const wxString name(path.c_str(), wxConvFile);
    if (::stat(path.c_str(), &st) != 0)
        return wxString::Format("%s: %s", name, wxString::FromUTF8(std::strerror(errno)));
    if (!folder && !S_ISREG(st.st_mode))
        return wxString::Format(_("%s is not a regular file."), name);
    if (!OwnedByRootOrUser(st))
        return wxString::Format(folder ? _("Its folder %s belongs to another user.") : _("%s belongs to another user."),
                                name);
    if (OthersMayWrite(st))
        return wxString::Format(folder ? _("Its folder %s may be written by other users.")
                                       : _("%s may be written by other users."),
                                name);
    return wxString();
}
}

namespace TrustedProgram
{
wxString WhyNotTrusted(const wxString& path)
{
    const std::string given(path.fn_str());
    char resolved[PATH_MAX];
    if (!::realpath(given.c_str(), resolved))
        return wxString::Format("%s: %s", path, wxString::FromUTF8(std::strerror(errno)));
    // A link in a folder others may write could be pointed elsewhere: that folder counts too.
    for (const auto& check : {std::make_pair(std::string(resolved), false),
                              std::make_pair(FolderOf(resolved), true), std::make_pair(FolderOf(given), true)})
    {
        const wxString reason = Why(check.first, check.second);
        if (!reason.empty())
            return reason;
    }
    return wxString();
}
}
