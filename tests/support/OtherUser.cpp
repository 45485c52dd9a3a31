/*
 * Runs shell commands as the user nobody through setpriv. The constructor checks, in order, that
 * the process is root, that nobody exists and that setpriv is on the path, and it records the
 * reason for the first check that fails. When all pass, it also switches the kernel's
 * protected_symlinks setting off and keeps the former value so the destructor can restore it.
 */
#include "support/OtherUser.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace
{
const char kProtectedSymlinks[] = "/proc/sys/fs/protected_symlinks";

std::string ReadSetting()
{
    std::ifstream in(kProtectedSymlinks);
    std::string value;
    in >> value;
    return value;
}

bool WriteSetting(const std::string& value)
{
    std::ofstream out(kProtectedSymlinks);
    out << value << "\n";
    out.close();
    return !out.fail();
}
}

OtherUser::OtherUser()
{
    if (::geteuid() != 0)
    {
        reason = "only root can act as another user";
        return;
    }
    const passwd* user = ::getpwnam("nobody");
    if (!user)
    {
        reason = "the machine has no user nobody";
        return;
    }
    uid = user->pw_uid;
    gid = user->pw_gid;
    if (std::system("command -v setpriv >/dev/null 2>&1") != 0)
    {
        reason = "setpriv is not installed";
        return;
    }
    available = true;
    const std::string now = ReadSetting();
    // A setting that is already 0, or one the process cannot write, leaves savedProtection empty,
    // so the destructor changes nothing.
    if (now != "0" && WriteSetting("0"))
        savedProtection = now;
}

OtherUser::~OtherUser()
{
    if (!savedProtection.empty())
        WriteSetting(savedProtection);
}

bool OtherUser::Run(const std::string& command) const
{
    if (!available)
        return false;
    // --clear-groups drops root's supplementary groups, so only nobody's uid and gid count for
    // what the command may do.
    const std::string line = "setpriv --reuid=" + std::to_string(uid) + " --regid=" + std::to_string(gid) +
                             " --clear-groups sh -c " + Quoted(wxString::FromUTF8(command.c_str()));
    return std::system(line.c_str()) == 0;
}

std::string OtherUser::Quoted(const wxString& path)
{
    std::string quoted = "'";
    // Each single quote becomes '\'' (close the quote, an escaped quote, reopen), so a'b becomes
    // 'a'\''b'.
    for (const char c : path.utf8_string())
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
