#include "platform/TrustedProgram.h"

#include <cerrno>
#include <climits>
#include <deque>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <wx/intl.h>

#include "model/DescriptorGuard.h"
#include "model/PathNames.h"
#include "model/SystemReason.h"

namespace
{
// As many as the system itself follows in a row.
constexpr int kMaxLinks = 40;

std::function<void(const wxString&)>& CheckedHook()
{
    static std::function<void(const wxString&)> hook;
    return hook;
}

wxString Shown(const std::string& path)
{
    return wxString(path.c_str(), wxConvFile);
}

wxString PathReason(const std::string& path, int err)
{
    return wxString::Format("%s: %s", Shown(path), SystemReason(err));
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

std::string Parent(const std::string& folder)
{
    const size_t slash = folder.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : folder.substr(0, slash);
}

// A folder the walk passes through: others may put names in a sticky one, but not replace the
// names of root's or the user's that the walk goes on with.
wxString WhyNotOnTheWay(const struct stat& st, const std::string& folder)
{
    if (!OwnedByRootOrUser(st))
        return wxString::Format(_("The folder %s on its path belongs to another user."), Shown(folder));
    if (OthersMayWrite(st) && (st.st_mode & S_ISVTX) == 0)
        return wxString::Format(_("The folder %s on its path may be written by other users."), Shown(folder));
    return wxString();
}

// The program's own folder holds what it downloads and starts next: no one else may write there.
wxString WhyNotItsFolder(const struct stat& st, const std::string& folder)
{
    if (!OwnedByRootOrUser(st))
        return wxString::Format(_("Its folder %s belongs to another user."), Shown(folder));
    if (OthersMayWrite(st))
        return wxString::Format(_("Its folder %s may be written by other users."), Shown(folder));
    return wxString();
}

wxString WhyNotTheProgram(const struct stat& st, const std::string& file)
{
    if (!S_ISREG(st.st_mode))
        return wxString::Format(_("%s is not a regular file."), Shown(file));
    if (!OwnedByRootOrUser(st))
        return wxString::Format(_("%s belongs to another user."), Shown(file));
    if (OthersMayWrite(st))
        return wxString::Format(_("%s may be written by other users."), Shown(file));
    return wxString();
}

}

// Where the walk stands: the folder reached, by its path and as it was opened, and the names
// still to go.
struct TrustedProgram::Walk
{
    DescriptorGuard folder;
    std::string at;
    struct stat folderStat{};
    std::deque<std::string> rest;
    int links = 0;
};

void TrustedProgram::SetCheckedHookForTesting(std::function<void(const wxString& path)> hook)
{
    CheckedHook() = std::move(hook);
}

TrustedProgram::TrustedProgram(const wxString& programPath) : path(programPath)
{
    Check();
    if (IsTrusted() && CheckedHook())
        CheckedHook()(path);
}

TrustedProgram::~TrustedProgram()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

void TrustedProgram::Check()
{
    Walk walk;
    if (!WalkFrom(walk, AbsolutePath()))
        return;
    while (!walk.rest.empty())
    {
        const std::string name = walk.rest.front();
        walk.rest.pop_front();
        if (name == ".")
            continue;
        const std::string here = name == ".." ? Parent(walk.at) : PathNames::Join(walk.at, name);
        DescriptorGuard opened(::openat(walk.folder.Get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (opened.Get() < 0)
        {
            missing = errno == ENOENT;
            if (!missing)
                reason = PathReason(here, errno);
            return;
        }
        struct stat st;
        if (::fstat(opened.Get(), &st) != 0)
        {
            reason = PathReason(here, errno);
            return;
        }
        if (S_ISLNK(st.st_mode))
        {
            if (!FollowLink(walk, opened.Get(), st, here))
                return;
            continue;
        }
        if (S_ISDIR(st.st_mode))
        {
            reason = WhyNotOnTheWay(walk.folderStat, walk.at);
            if (!reason.empty())
                return;
            walk.folder.Reset(opened.Release());
            walk.folderStat = st;
            walk.at = here;
            continue;
        }
        if (!walk.rest.empty())
        {
            reason = PathReason(here, ENOTDIR);
            return;
        }
        reason = WhyNotItsFolder(walk.folderStat, walk.at);
        if (reason.empty())
            reason = WhyNotTheProgram(st, here);
        if (reason.empty())
            descriptor = opened.Release();
        return;
    }
    // The path ends at a folder.
    reason = wxString::Format(_("%s is not a regular file."), Shown(walk.at));
}

// A relative path is taken from the working folder as it is now; empty with the reason when
// that cannot be read.
std::string TrustedProgram::AbsolutePath()
{
    std::string full(path.fn_str());
    if (!full.empty() && full[0] == '/')
        return full;
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd))
    {
        reason = PathReason(full, errno);
        return std::string();
    }
    return PathNames::Join(cwd, full);
}

// The names of from go ahead of those still to go; an absolute path starts again at the root.
bool TrustedProgram::WalkFrom(Walk& walk, const std::string& from)
{
    if (from.empty())
        return false;
    const std::deque<std::string> names = PathNames::Split(from);
    walk.rest.insert(walk.rest.begin(), names.begin(), names.end());
    if (from[0] != '/')
        return true;
    walk.folder.Reset(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    walk.at = "/";
    if (walk.folder.Get() < 0 || ::fstat(walk.folder.Get(), &walk.folderStat) != 0)
    {
        reason = PathReason(walk.at, errno);
        return false;
    }
    return true;
}

// The folder a link lies in is passed through either way, so the link must be as safe as it; its
// text is read from the link that was checked, not from whatever the name holds by now.
bool TrustedProgram::FollowLink(Walk& walk, int link, const struct stat& st, const std::string& here)
{
    reason = WhyNotOnTheWay(walk.folderStat, walk.at);
    if (!reason.empty())
        return false;
    if (!OwnedByRootOrUser(st))
    {
        reason = wxString::Format(_("The symbolic link %s on its path belongs to another user."), Shown(here));
        return false;
    }
    if (++walk.links > kMaxLinks)
    {
        reason = PathReason(here, ELOOP);
        return false;
    }
    std::vector<char> text(static_cast<size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
    const ssize_t n = ::readlinkat(link, "", text.data(), text.size());
    if (n <= 0)
    {
        reason = PathReason(here, n < 0 ? errno : ENOENT);
        return false;
    }
    return WalkFrom(walk, std::string(text.data(), static_cast<size_t>(n)));
}
