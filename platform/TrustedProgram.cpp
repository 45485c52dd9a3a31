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

class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : fd(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    void Reset(int other = -1)
    {
        if (fd >= 0)
            ::close(fd);
        fd = other;
    }
    int Release()
    {
        const int held = fd;
        fd = -1;
        return held;
    }
    int Get() const { return fd; }

private:
    int fd;
};

int OpenRoot()
{
    return ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
}
}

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
    std::string full(path.fn_str());
    if (full.empty() || full[0] != '/')
    {
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd))
        {
            reason = PathReason(full, errno);
            return;
        }
        full = PathNames::Join(cwd, full);
    }
    Descriptor folder(OpenRoot());
    std::string at = "/";
    std::deque<std::string> rest = PathNames::Split(full);
    int links = 0;
    struct stat folderStat;
    if (folder.Get() < 0 || ::fstat(folder.Get(), &folderStat) != 0)
    {
        reason = PathReason(at, errno);
        return;
    }
    while (!rest.empty())
    {
        const std::string name = rest.front();
        rest.pop_front();
        if (name == ".")
            continue;
        const std::string here = name == ".." ? Parent(at) : PathNames::Join(at, name);
        Descriptor opened(::openat(folder.Get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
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
            // The folder it lies in is passed through either way; the link must be as safe.
            reason = WhyNotOnTheWay(folderStat, at);
            if (!reason.empty())
                return;
            if (!OwnedByRootOrUser(st))
            {
                reason = wxString::Format(_("The symbolic link %s on its path belongs to another user."), Shown(here));
                return;
            }
            if (++links > kMaxLinks)
            {
                reason = PathReason(here, ELOOP);
                return;
            }
            // Read from the link that was checked, not from whatever the name holds by now.
            std::vector<char> text(static_cast<size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
            const ssize_t n = ::readlinkat(opened.Get(), "", text.data(), text.size());
            if (n <= 0)
            {
                reason = PathReason(here, n < 0 ? errno : ENOENT);
                return;
            }
            const std::string target(text.data(), static_cast<size_t>(n));
            const std::deque<std::string> names = PathNames::Split(target);
            rest.insert(rest.begin(), names.begin(), names.end());
            if (target[0] == '/')
            {
                folder.Reset(OpenRoot());
                at = "/";
                if (folder.Get() < 0 || ::fstat(folder.Get(), &folderStat) != 0)
                {
                    reason = PathReason(at, errno);
                    return;
                }
            }
            continue;
        }
        if (S_ISDIR(st.st_mode))
        {
            reason = WhyNotOnTheWay(folderStat, at);
            if (!reason.empty())
                return;
            folder.Reset(opened.Release());
            folderStat = st;
            at = here;
            continue;
        }
        if (!rest.empty())
        {
            reason = PathReason(here, ENOTDIR);
            return;
        }
        reason = WhyNotItsFolder(folderStat, at);
        if (reason.empty())
            reason = WhyNotTheProgram(st, here);
        if (reason.empty())
            descriptor = opened.Release();
        return;
    }
    // The path ends at a folder.
    reason = wxString::Format(_("%s is not a regular file."), Shown(at));
}
