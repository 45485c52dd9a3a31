#include "model/LinkResolution.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <deque>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <wx/intl.h>

#include "model/BesideNames.h"
#include "model/PathNames.h"

using BesideNames::NameOf;

namespace
{
constexpr int kMaxLinkHops = 40;

// The folder above a path that names no link, so ".." may be taken by its letters.
std::string Parent(const std::string& path)
{
    if (path == "/")
        return path;
    if (path.empty() || NameOf(path) == "..")
        return PathNames::Join(path, "..");
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return std::string();
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool ReadLinkText(const std::string& path, const struct stat& st, std::string& text, int& err)
{
    std::vector<char> buffer(static_cast<size_t>(std::max<off_t>(st.st_size, 255)) + 1);
    const ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (n < 0)
    {
        err = errno;
        return false;
    }
    text.assign(buffer.data(), static_cast<size_t>(n));
    if (text.empty())
    {
        err = ENOENT;
        return false;
    }
    return true;
}

// Whether the system itself would follow the link, with fs.protected_symlinks on: in a folder
// that is sticky and open to everyone (/tmp, a class share) only a link of the user's own or of
// the folder's owner. Anyone may put a link there, under a name the teacher opened a document
// by or is about to save to, pointing at any file of the teacher's; the teacher's save would then
// overwrite that file. The machine may have the setting off, so the rule is kept here as well.
bool MayFollow(const struct stat& link, const std::string& folder)
{
    struct stat st;
    if (::stat(folder.empty() ? "." : folder.c_str(), &st) != 0)
        return true;
    const bool shared = (st.st_mode & S_ISVTX) != 0 && (st.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == ::geteuid() || link.st_uid == st.st_uid;
}
}

LinkResolution LinkResolution::Of(const std::string& given)
{
    LinkResolution r;
    std::string done = !given.empty() && given[0] == '/' ? "/" : "";
    std::deque<std::string> rest = PathNames::Split(given);
    while (!rest.empty())
    {
        const std::string name = rest.front();
        rest.pop_front();
        if (name == ".")
            continue;
        if (name == "..")
        {
            done = Parent(done);
            continue;
        }
        const std::string candidate = PathNames::Join(done, name);
        struct stat st;
        if (::lstat(candidate.c_str(), &st) != 0)
        {
            // Not "not there": the system cannot name it, and would not find it again.
            if (errno == ENAMETOOLONG)
            {
                r.err = ENAMETOOLONG;
                return r;
            }
            done = candidate;
            for (const std::string& later : rest)
                done = PathNames::Join(done, later);
            break;
        }
        if (!S_ISLNK(st.st_mode))
        {
            done = candidate;
            continue;
        }
        // More links in a row than the system itself follows means a loop.
        if (++r.links > kMaxLinkHops)
        {
            r.err = ELOOP;
            return r;
        }
        std::string text;
        if (!ReadLinkText(candidate, st, text, r.err))
            return r;
        if (!MayFollow(st, done))
        {
            const std::string target = text[0] == '/' ? text : PathNames::Join(done, text);
            r.refusal = wxString::Format(_("%s is a symbolic link that another user put in a folder open to everyone; "
                                           "it leads to %s.\nSuch a link is not followed: nothing was written."),
                                         wxString(candidate.c_str(), wxConvFile), wxString(target.c_str(), wxConvFile));
            return r;
        }
        const std::deque<std::string> names = PathNames::Split(text);
        rest.insert(rest.begin(), names.begin(), names.end());
        if (text[0] == '/')
            done = "/";
    }
    r.path = done.empty() ? "." : done;
    if (r.path.size() >= PATH_MAX)
        r.err = ENAMETOOLONG;
    for (const std::string& name : PathNames::Split(r.path))
        if (name.size() > NAME_MAX)
            r.err = ENAMETOOLONG;
    return r;
}
