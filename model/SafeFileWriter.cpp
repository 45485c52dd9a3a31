#include "model/SafeFileWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include <wx/intl.h>

#include "model/FileKind.h"
#include "model/FileLock.h"
#include "model/PathNames.h"

namespace
{
// Temporary files are hidden and carry the program's mark, so a left-over one is never taken
// for a document and the clean-up never touches another program's files.
const char kTemporaryTag[] = ".slatewise-save-";
// The complete new version of a file of several names, kept while it is copied in place: what
// is left under this name holds the only whole version and is never removed unasked.
const char kUnfinishedTag[] = ".slatewise-unfinished-";
// The same version kept for the teacher under a name a file dialog shows.
const char kKeptTag[] = ".new-";
// On such a complete version: the file it was kept for (device and inode), so a later save that
// leaves that very file whole can tell the copy is stale, whatever names the file has by then.
const char kKeptForAttribute[] = "user.slatewise.kept-for";
constexpr size_t kRandomTail = 6;   // as the XXXXXX of mkstemp
constexpr size_t kMaxNameBytes = 255;
constexpr int kMaxLinkHops = 40;
constexpr int kMaxNameAttempts = 100;

// The clock the system stamps files with (a coarse one): a file made after this moment never
// carries an earlier time.
timespec Now()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}

// Set before main runs: a temporary file older than this was left by an earlier run.
const timespec kProgramStart = Now();

SafeFileWriter::Faults& ActiveFaults()
{
    static SafeFileWriter::Faults faults;
    return faults;
}

wxString SystemReason(int err)
{
    return wxString::FromUTF8(std::strerror(err));
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Letters and digits, as mkstemp gives, drawn from the system's random source.
std::string RandomTail()
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[kRandomTail];
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes))
    {
        // Only the uniqueness matters, which O_EXCL checks; the clock will do.
        const timespec now = Now();
        for (size_t i = 0; i < sizeof bytes; ++i)
            bytes[i] = static_cast<unsigned char>((now.tv_nsec >> (i * 5)) ^ (now.tv_sec >> i));
    }
    std::string tail;
    for (unsigned char b : bytes)
        tail += kLetters[b % (sizeof kLetters - 1)];
    return tail;
}

// The start of a name of the program's own for a file beside the target: hidden, the target's
// name cut so that the tag and the random tail still fit in a name.
std::string StemFor(const std::string& targetName, const char* tag)
{
    std::string stem = "." + targetName;
    const size_t room = kMaxNameBytes - std::strlen(tag) - kRandomTail;
    if (stem.size() > room)
        stem.resize(room);
    return stem + tag;
}

// Makes a new file of a fresh name (prefix and a random tail) in the folder, for its owner alone;
// the name goes to name. Named in the open folder, so the path of the folder and the name need not
// fit together in the system's limit for a path.
int MakeBeside(int folder, const std::string& prefix, std::string& name)
{
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt)
    {
        name = prefix + RandomTail();
        const int fd = ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Gives an existing file a second, fresh name (prefix and a random tail) in the folder, never
// one in use; the name goes to name.
bool LinkBeside(int folder, const std::string& from, const std::string& prefix, std::string& name)
{
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt)
    {
        name = prefix + RandomTail();
        if (::linkat(folder, from.c_str(), folder, name.c_str(), 0) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    errno = EEXIST;
    return false;
}

int OpenFolder(const std::string& folder)
{
    return ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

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

struct Resolution
{
    std::string path;   // names no link
    int links = 0;      // how many were followed
    int err = 0;
    wxString refusal;
};

// The file a path names once its symbolic links are followed, one name at a time, each link by
// the rule above. A name that is not there ends the walk with the rest of the path as it is: a
// link to a file not there yet names that file.
Resolution Resolve(const std::string& given)
{
    Resolution r;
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
    return r;
}

wxString UserName(uid_t uid)
{
    if (const passwd* user = ::getpwuid(uid))
        return wxString(user->pw_name, wxConvFile);
    return wxString::Format("%lu", static_cast<unsigned long>(uid));
}

// In a folder that is sticky and open to everyone, a file is written only when it is the user's
// own or the folder owner's, as the system does with fs.protected_regular: another user may put a
// file there, under the name the teacher is about to save to, keep a second name of it for
// themselves, and read whatever the teacher writes into it. The machine may have the setting off,
// and it does not stop a save that replaces the file, so the rule is kept here.
wxString OwnerRefusal(const std::string& path, const struct stat& st)
{
    const std::string folder = FolderOf(path);
    struct stat dir;
    if (::stat(folder.empty() ? "." : folder.c_str(), &dir) != 0)
        return wxString();
    const bool shared = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
    if (!shared || st.st_uid == ::geteuid() || st.st_uid == dir.st_uid)
        return wxString();
    return wxString::Format(_("%s belongs to another user (%s) and lies in a folder open to everyone; that user "
                              "could read what is written into it.\nSuch a file is not written: nothing was "
                              "written. Save under another name."),
                            wxString(path.c_str(), wxConvFile), UserName(st.st_uid));
}

// Why an existing file may not be replaced; empty when it may.
wxString RefusalOf(const std::string& path, const struct stat& st)
{
    const wxString kind = FileKind::WhyNotRegular(st.st_mode);
    if (!kind.empty())
        return kind;
    const wxString owner = OwnerRefusal(path, st);
    if (!owner.empty())
        return owner;
    // Root may write anything: a file that no one may write is refused for root as well, as the
    // user made it read-only on purpose.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return _("The file is read-only.");
    // Checked as the user the process acts for, not the one who started it.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return SystemReason(errno);
    return wxString();
}

bool Before(const timespec& a, const timespec& b)
{
    return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
}

// Calls back with each name in the open folder, until the callback answers false. Listed through
// an opening of its own: a copy of the folder's descriptor would share its place in the listing,
// left at the end by the last walk.
void ForEachName(int folder, const std::function<bool(const std::string& name)>& visit)
{
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir)
    {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    while (const dirent* entry = ::readdir(dir))
        if (!visit(entry->d_name))
            break;
    ::closedir(dir);
}

// Temporary files of an earlier run in the folder: that run was killed before its rename. One
// beside a file of a single name goes, as that file was never touched; beside a file of several
// names an earlier version's copy in place may have been stopped part-way, and the temporary
// file may then hold the only whole version, so it stays; so does one whose file is gone or whose
// name was cut to fit.
void RemoveStrayTemporaries(int folder)
{
    const size_t tag = sizeof kTemporaryTag - 1;
    ForEachName(folder, [folder, tag](const std::string& name) {
        if (!SafeFileWriter::IsTemporaryName(wxString(name.c_str(), wxConvFile)))
            return true;
        struct stat st;
        if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            !Before(st.st_mtim, kProgramStart))
            return true;
        const std::string targetName = name.substr(1, name.size() - 1 - tag - kRandomTail);
        struct stat target;
        if (targetName.empty() || ::fstatat(folder, targetName.c_str(), &target, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(target.st_mode) || target.st_nlink != 1)
            return true;
        ::unlinkat(folder, name.c_str(), 0);
        return true;
    });
}

// Whether a name is that of a complete version kept by an unfinished copy in place, and for which
// name of the folder (cut, when the target's name was long).
bool IsUnfinishedName(const std::string& name, std::string& targetName)
{
    const size_t tag = sizeof kUnfinishedTag - 1;
    if (name.size() < 1 + tag + kRandomTail || name[0] != '.' ||
        name.compare(name.size() - kRandomTail - tag, tag, kUnfinishedTag) != 0)
        return false;
    targetName = name.substr(1, name.size() - 1 - tag - kRandomTail);
    return true;
}

// The device and inode of a file, as a complete version kept for it names it.
std::string FileKey(const struct stat& st)
{
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

// The file a complete version kept in the folder was kept for (FileKey), as its attribute names
// it; empty when it names none (a file system without attributes).
std::string KeptForKey(int folder, const std::string& keptName, struct stat* kept = nullptr)
{
    struct stat st{};
    if (kept)
        *kept = st;
    const int fd = ::openat(folder, keptName.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::string();
    char value[64];
    const ssize_t n = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)
                          ? ::fgetxattr(fd, kKeptForAttribute, value, sizeof value)
                          : -1;
    ::close(fd);
    if (kept)
        *kept = st;
    return n > 0 ? std::string(value, static_cast<size_t>(n)) : std::string();
}

// The complete versions that earlier saves of a file kept when they were stopped part-way: once
// a save put a whole newer version in that file, or replaced it (it had no other name), they are
// no longer the only whole version, and go. One that a save of another window is copying from
// right now stays: that save holds its lock until it is done (a stopped one holds none), which
// file times could not tell, as two changes within one tick of the clock carry the same time.
void RemoveStaleUnfinished(int folder, const std::string& fileKey)
{
    bool removed = false;
    ForEachName(folder, [&](const std::string& name) {
        std::string targetName;
        if (!IsUnfinishedName(name, targetName) || KeptForKey(folder, name) != fileKey)
            return true;
        const int kept = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (kept < 0)
            return true;
        if (::flock(kept, LOCK_EX | LOCK_NB) == 0)
            removed = ::unlinkat(folder, name.c_str(), 0) == 0 || removed;
        ::close(kept);
        return true;
    });
    if (removed)
        ::fsync(folder);
}

// The reason of a failed system call, or of a short transfer.
int ErrorOf(ssize_t n)
{
    return n < 0 ? errno : EIO;
}

// Copies size bytes from one open file over another's from the start, and cuts the other to that
// length; 0, or the reason with *copied telling how many old bytes were overwritten by then.
int CopyOver(int from, int to, off_t size, long failAfter, int failError, off_t* copied)
{
    std::vector<char> buffer(1 << 16);
    off_t offset = 0;
    int err = 0;
    while (offset < size && err == 0)
    {
        size_t chunk = static_cast<size_t>(std::min<off_t>(size - offset, static_cast<off_t>(buffer.size())));
        if (failAfter >= 0)
        {
            if (offset >= failAfter)
            {
                err = failError;
                break;
            }
            chunk = std::min(chunk, static_cast<size_t>(failAfter - offset));
        }
        const ssize_t n = ::pread(from, buffer.data(), chunk, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            err = ErrorOf(n);
            break;
        }
        ssize_t done = 0;
        while (done < n)
        {
            const ssize_t m = ::pwrite(to, buffer.data() + done, static_cast<size_t>(n - done), offset + done);
            if (m < 0 && errno == EINTR)
                continue;
            if (m <= 0)
            {
                err = ErrorOf(m);
                break;
            }
            done += m;
        }
        offset += done;
    }
    if (err == 0 && ::ftruncate(to, size) != 0)
        err = errno;
    if (err == 0 && ::fsync(to) != 0)
        err = errno;
    if (copied)
        *copied = offset;
    return err;
}

// Reserves the room for size bytes in the file, so a full disk stops a copy in place before its
// first old byte is lost; 0 or the reason. The file keeps its length meanwhile: grown, it would
// hold the old version and zeros, which is neither version. A file system that cannot reserve
// room without growing the file leaves it to the copy, whose failure keeps the whole new version.
int ReserveRoom(int fd, off_t oldSize, off_t size)
{
    if (size <= oldSize)
        return 0;
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) == 0)
        return 0;
    return errno == EOPNOTSUPP || errno == ENOSYS ? 0 : errno;
}

bool SameBytes(int a, int b)
{
    struct stat sa, sb;
    if (::fstat(a, &sa) != 0 || ::fstat(b, &sb) != 0 || sa.st_size != sb.st_size)
        return false;
    std::vector<char> x(1 << 16), y(1 << 16);
    for (off_t offset = 0; offset < sa.st_size;)
    {
        const ssize_t n = ::pread(a, x.data(), x.size(), offset);
        if (n <= 0 || ::pread(b, y.data(), static_cast<size_t>(n), offset) != n ||
            std::memcmp(x.data(), y.data(), static_cast<size_t>(n)) != 0)
            return false;
        offset += n;
    }
    return true;
}

mode_t ModeOfNew(SafeFileWriter::NewFile newFile)
{
    return newFile == SafeFileWriter::NEW_FILE_PRIVATE ? 0600 : 0666;
}

void RunStep(SafeFileWriter::Step step, const wxString& target)
{
    if (ActiveFaults().atStep)
        ActiveFaults().atStep(step, target);
}

// The group bits of a mode whose file has an access list are the list's mask, the most any
// named user or group may have; the owning group itself may have less. A file that cannot carry
// the list must not give the owning group the mask's rights.
mode_t ModeWithin(acl_t acl, mode_t mode)
{
    if (acl_equiv_mode(acl, nullptr) == 0)
        return mode;
    unsigned groupBits = 07;
    unsigned maskBits = 07;
    acl_entry_t entry;
    for (int which = ACL_FIRST_ENTRY; acl_get_entry(acl, which, &entry) == 1; which = ACL_NEXT_ENTRY)
    {
        acl_tag_t tag;
        acl_permset_t permissions;
        if (acl_get_tag_type(entry, &tag) != 0 || acl_get_permset(entry, &permissions) != 0)
            continue;
        const unsigned bits = (acl_get_perm(permissions, ACL_READ) == 1 ? 4u : 0u) |
                              (acl_get_perm(permissions, ACL_WRITE) == 1 ? 2u : 0u) |
                              (acl_get_perm(permissions, ACL_EXECUTE) == 1 ? 1u : 0u);
        if (tag == ACL_GROUP_OBJ)
            groupBits = bits;
        else if (tag == ACL_MASK)
            maskBits = bits;
    }
    return (mode & ~static_cast<mode_t>(070)) | static_cast<mode_t>((groupBits & maskBits) << 3);
}

// The names of the file's attributes, each ended by a NUL, as the system lists them.
bool AttributeNames(int from, const std::string& path, std::vector<char>& names)
{
    for (;;)
    {
        const ssize_t size = from >= 0 ? ::flistxattr(from, nullptr, 0) : ::llistxattr(path.c_str(), nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP;
        names.resize(static_cast<size_t>(size));
        const ssize_t got = from >= 0 ? ::flistxattr(from, names.data(), names.size())
                                      : ::llistxattr(path.c_str(), names.data(), names.size());
        if (got >= 0)
        {
            names.resize(static_cast<size_t>(got));
            return true;
        }
        // Another attribute came meanwhile: ask again.
        if (errno != ERANGE)
            return false;
    }
}

bool AttributeValue(int from, const std::string& path, const char* name, std::vector<char>& value)
{
    for (;;)
    {
        const ssize_t size =
            from >= 0 ? ::fgetxattr(from, name, nullptr, 0) : ::lgetxattr(path.c_str(), name, nullptr, 0);
        if (size < 0)
            return false;
        value.resize(static_cast<size_t>(size));
        const ssize_t got = from >= 0 ? ::fgetxattr(from, name, value.data(), value.size())
                                      : ::lgetxattr(path.c_str(), name, value.data(), value.size());
        if (got >= 0)
        {
            value.resize(static_cast<size_t>(got));
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
}

// Why a file system that keeps no permissions refuses to set them.
bool NoPermissionsHere(int err)
{
    return err == ENOSYS || err == EPERM || err == ENOTSUP || err == EOPNOTSUPP;
}

// Gives the new file the old one's permissions: its mode, narrowed first where an access list
// gives the owning group less than the mask, then its access list and its user attributes. The
// system's attributes (security labels) are the system's to set. Empty when all were copied.
wxString CopyRights(const std::string& oldPath, const struct stat& old, int to)
{
    // Read through the file itself where it may be opened, so the rights are those of the file
    // that was checked; a file the user may write but not read is asked by its path.
    const int from = ::open(oldPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct Closer
    {
        int fd;
        ~Closer()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } closer{from};

    acl_t acl = from >= 0 ? acl_get_fd(from) : acl_get_file(oldPath.c_str(), ACL_TYPE_ACCESS);
    if (!acl && errno != ENOTSUP)
        return wxString::Format(_("The file's access list could not be read: %s"), SystemReason(errno));
    const mode_t mode = acl ? ModeWithin(acl, old.st_mode & 07777) : old.st_mode & 07777;
    // A file system without permissions (FAT, some network shares) refuses to set any: the file
    // has what the system gives every file there, as a new file has.
    if (::fchmod(to, mode) != 0 && !NoPermissionsHere(errno))
    {
        const int err = errno;
        if (acl)
            acl_free(acl);
        return SystemReason(err);
    }
    if (acl)
    {
        // Setting the list sets the group bits to its mask, as the old file had them.
        const int set = acl_set_fd(to, acl);
        const int err = errno;
        acl_free(acl);
        // A file system without permissions answers for the mode alone, and takes no list.
        if (set != 0 && !NoPermissionsHere(err))
            return wxString::Format(_("The file's access list could not be kept: %s"), SystemReason(err));
    }

    std::vector<char> names;
    if (!AttributeNames(from, oldPath, names))
        return wxString::Format(_("The file's attributes could not be read: %s"), SystemReason(errno));
    std::vector<char> value;
    for (size_t at = 0; at < names.size();)
    {
        const char* name = names.data() + at;
        const size_t length = ::strnlen(name, names.size() - at);
        at += length + 1;
        // The program's own mark of a kept version is not the file's.
        if (std::strncmp(name, "user.", 5) != 0 || std::strcmp(name, kKeptForAttribute) == 0)
            continue;
        // Removed meanwhile: nothing to keep.
        if (!AttributeValue(from, oldPath, name, value))
        {
            if (errno == ENODATA)
                continue;
            return wxString::Format(_("The file's attribute %s could not be read: %s"), name, SystemReason(errno));
        }
        if (::fsetxattr(to, name, value.data(), value.size(), 0) != 0)
            return wxString::Format(_("The file's attribute %s could not be kept: %s"), name, SystemReason(errno));
    }
    return wxString();
}

}

void SafeFileWriter::SetFaultsForTesting(const Faults& faults)
{
    ActiveFaults() = faults;
}

wxString SafeFileWriter::WhereLinksLead(const wxString& path)
{
    const Resolution resolution = Resolve(std::string(path.fn_str()));
    if (resolution.links == 0 || resolution.err != 0 || !resolution.refusal.empty())
        return wxString();
    return wxString(resolution.path.c_str(), wxConvFile);
}

bool SafeFileWriter::IsTemporaryName(const wxString& name)
{
    const std::string bytes(name.fn_str());
    const size_t tag = sizeof kTemporaryTag - 1;
    if (bytes.size() < 1 + tag + kRandomTail || bytes[0] != '.')
        return false;
    return bytes.compare(bytes.size() - kRandomTail - tag, tag, kTemporaryTag) == 0;
}

SafeFileWriter::SafeFileWriter(const wxString& targetPath, const FileIdentity* expected, NewFile newFile)
    : target(targetPath)
{
    const Resolution resolution = Resolve(std::string(targetPath.fn_str()));
    if (!resolution.refusal.empty())
    {
        Fail(resolution.refusal);
        return;
    }
    if (resolution.err != 0)
    {
        FailWith(resolution.err);
        return;
    }
    const std::string& resolved = resolution.path;
    target = wxString(resolved.c_str(), wxConvFile);

    struct stat old;
    const bool hadTarget = ::stat(resolved.c_str(), &old) == 0;
    if (hadTarget)
    {
        const wxString refusal = RefusalOf(resolved, old);
        if (!refusal.empty())
        {
            Fail(refusal);
            return;
        }
        baseline = FileIdentity::Of(old);
        inPlace = old.st_nlink > 1;
        replacedKey = FileKey(old);
        // A file that is gone since it was read loses nothing to the save; one that is there but
        // no longer the one read would lose what the other program wrote.
        if (expected && expected->Exists() && *expected != baseline)
        {
            FailChanged();
            return;
        }
    }
    RunStep(STEP_CHECKED, target);

    if (!MakeTemporary(resolved))
        return;
    if (hadTarget)
    {
        // The owner first: changing it clears the set-id bits that the mode then restores.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        {
            // A user may give a file any of their groups but no other owner.
            if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
            {
                // Neither can be set (or the file system keeps no owners): the file stays the
                // user's own.
            }
        }
        const wxString refused = CopyRights(resolved, old, fd);
        if (!refused.empty())
            Fail(refused);
    }
    else
    {
        // A new file gets the permissions every program gives one: all but what the umask takes;
        // the user's own data is for the user alone.
        mode_t mask = umask(0);
        umask(mask);
        ::fchmod(fd, ModeOfNew(newFile) & ~mask);
    }
}

// A hidden name with a random tail in the same folder, so the rename stays on one file system;
// made in the open folder, so the temporary file's longer name never makes the path too long.
bool SafeFileWriter::MakeTemporary(const std::string& resolved)
{
    const std::string folder = FolderOf(resolved);
    folderFd = OpenFolder(folder);
    if (folderFd < 0)
        return FailWith(errno);
    RemoveStrayTemporaries(folderFd);
    // Made for its owner alone, which it stays until its rights are set.
    fd = MakeBeside(folderFd, StemFor(NameOf(resolved), kTemporaryTag), tempName);
    if (fd < 0)
        return FailWith(errno);
    tempPath = wxString((folder + tempName).c_str(), wxConvFile);
    return true;
}

SafeFileWriter::~SafeFileWriter()
{
    if (fd >= 0)
        close(fd);
    if (!committed && !tempName.empty())
        ::unlinkat(folderFd, tempName.c_str(), 0);
    if (folderFd >= 0)
        close(folderFd);
}

bool SafeFileWriter::Fail(const wxString& reason)
{
    if (error.empty())
        error = reason;
    return false;
}

bool SafeFileWriter::FailWith(int err)
{
    return Fail(SystemReason(err));
}

bool SafeFileWriter::FailChanged()
{
    changedOnDisk = true;
    return Fail(_("The file was changed on disk by another program since it was read."));
}

bool SafeFileWriter::Write(const void* data, size_t length)
{
    if (fd < 0 || !error.empty())
        return false;
    const char* p = static_cast<const char*>(data);
    while (length > 0)
    {
        size_t chunk = length;
        const Faults& faults = ActiveFaults();
        if (faults.failAfterBytes >= 0)
        {
            const size_t limit = static_cast<size_t>(faults.failAfterBytes);
            if (written >= limit)
                return FailWith(ENOSPC);
            chunk = std::min(chunk, limit - written);
        }
        const ssize_t n = ::write(fd, p, chunk);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return FailWith(errno);
        }
        p += n;
        length -= static_cast<size_t>(n);
        written += static_cast<size_t>(n);
    }
    return true;
}

// The temporary file holds the whole new content and is on the disk. Before one old byte is
// overwritten it takes a name of its own beside the target, which it keeps until the target holds
// the whole new content, so that wherever the copy stops (a crash, a kill, a failure) one whole
// version stays reachable by a name; and the room is reserved, so a full disk stops the save
// before the first old byte is lost.
bool SafeFileWriter::CopyInPlace()
{
    const std::string name(target.fn_str());
    // The very file that was checked: a symbolic link put in its place is not followed (it could
    // name any file the user may write), and another file put there is not overwritten.
    const int out = ::open(name.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (out < 0)
    {
        if (errno == ELOOP)
            return Fail(_("The file was replaced by a symbolic link while it was saved; nothing was written."));
        return FailWith(errno);
    }
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{out};
    struct stat st;
    if (::fstat(out, &st) != 0)
        return FailWith(errno);
    if (!S_ISREG(st.st_mode) || !FileIdentity::Of(st).SameFile(baseline))
        return FailChanged();
    const off_t oldSize = st.st_size;
    const off_t newSize = static_cast<off_t>(written);
    if (const int err = ReserveRoom(out, oldSize, newSize))
        return FailWith(err);

    // Where the file system keeps no attributes the copy is never taken for stale: it stays. Its
    // lock, held until this save is done, tells another save that it is still needed.
    const std::string fileKey = FileKey(st);
    ::fsetxattr(fd, kKeptForAttribute, fileKey.data(), fileKey.size(), 0);
    ::flock(fd, LOCK_EX | LOCK_NB);
    std::string kept;
    if (!LinkBeside(folderFd, tempName, StemFor(NameOf(name), kUnfinishedTag), kept))
    {
        const int err = errno;
        ::ftruncate(out, oldSize);
        return FailWith(err);
    }
    ::unlinkat(folderFd, tempName.c_str(), 0);
    tempName.clear();
    // The kept name on the disk before the first old byte goes.
    ::fsync(folderFd);
    const wxString keptPath = wxString((FolderOf(name) + kept).c_str(), wxConvFile);
    RunStep(STEP_COPYING, target);

    const Faults& faults = ActiveFaults();
    int err = 0;
    off_t copied = 0;
    // A failure part-way may pass (an interrupted transfer, room freed meanwhile): tried once more
    // before the file is left holding part of each version.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        const bool fails = faults.failInPlaceAttempts < 0 || attempt < faults.failInPlaceAttempts;
        off_t reached = 0;
        err = CopyOver(fd, out, newSize, fails ? faults.failInPlaceAfterBytes : -1, faults.failInPlaceError,
                       &reached);
        copied = std::max(copied, reached);
        if (err == 0 || copied == 0)
            break;
    }
    if (err == 0)
    {
        writtenIdentity = FileIdentity::OfDescriptor(out);
        ::unlinkat(folderFd, kept.c_str(), 0);
        ::fsync(folderFd);
        RemoveStaleUnfinished(folderFd, fileKey);
        return true;
    }
    if (copied == 0)
    {
        // Not one old byte was overwritten: the file is as it was, and the kept copy not needed.
        ::ftruncate(out, oldSize);
        ::unlinkat(folderFd, kept.c_str(), 0);
        return FailWith(err);
    }
    // Told to the user, the complete version goes where a file dialog shows it; should even that
    // fail, it stays under its hidden name, which the next open finds and offers.
    wxString shown = keptPath;
    std::string visible;
    if (LinkBeside(folderFd, kept, StemFor(NameOf(name), kKeptTag).substr(1), visible))
    {
        ::unlinkat(folderFd, kept.c_str(), 0);
        ::fsync(folderFd);
        shown = wxString((FolderOf(name) + visible).c_str(), wxConvFile);
    }
    return Fail(SystemReason(err) + "\n" +
                wxString::Format(_("The file now holds part of the new version. The complete new version is kept as "
                                   "%s."),
                                 shown));
}

bool SafeFileWriter::Commit()
{
    if (fd < 0 || !error.empty())
        return Fail(_("The file could not be written."));
    // On the disk before the rename: otherwise a crash soon after could leave the target empty,
    // its old bytes gone and the new ones never written.
    if (::fsync(fd) != 0)
        return FailWith(errno);
    RunStep(STEP_COMMITTING, target);
    // Just before the old file goes: a file another program wrote while this one was saving
    // would be lost.
    if (FileIdentity::OfPath(target) != baseline)
        return FailChanged();
    if (inPlace)
    {
        RunStep(STEP_IN_PLACE, target);
        const bool copied = CopyInPlace();
        close(fd);
        fd = -1;
        return copied;
    }
    const FileIdentity before = FileIdentity::OfDescriptor(fd);
    const int closed = close(fd);
    fd = -1;
    if (closed != 0)
        return FailWith(errno);
    if (ActiveFaults().failRename)
        return FailWith(EIO);
    const std::string name(target.fn_str());
    if (::renameat(folderFd, tempName.c_str(), folderFd, NameOf(name).c_str()) != 0)
        return FailWith(errno);
    committed = true;
    // Taken after the rename, which moves the file's change time; another file there by now
    // (renamed in at this very moment) keeps the identity of the one written, so the next save
    // asks.
    const FileIdentity after = FileIdentity::OfPath(target);
    writtenIdentity = after.SameFile(before) ? after : before;
    // The rename on the disk.
    ::fsync(folderFd);
    // The file replaced had this one name: a copy kept for it is stale now.
    if (!replacedKey.empty())
        RemoveStaleUnfinished(folderFd, replacedKey);
    return true;
}

namespace
{
// The kept complete version of an unfinished copy into the file at path (its links followed), in
// the file's folder: named after the file, or after another name of it there.
wxString FindKept(const std::string& resolved, const struct stat& file, int folder)
{
    // Named after the file (a name cut to fit matched by what is left of it), or after another
    // name of it in the folder, or kept for this very file, whatever its names are now.
    const std::string own = StemFor(NameOf(resolved), kUnfinishedTag);
    std::string found;
    ForEachName(folder, [&](const std::string& name) {
        std::string targetName;
        if (!IsUnfinishedName(name, targetName))
            return true;
        struct stat kept, other;
        const bool keptFor = KeptForKey(folder, name, &kept) == FileKey(file);
        if (!S_ISREG(kept.st_mode))
            return true;
        const bool named = name.compare(0, own.size(), own) == 0 && name.size() == own.size() + kRandomTail;
        const bool otherName = ::fstatat(folder, targetName.c_str(), &other, AT_SYMLINK_NOFOLLOW) == 0 &&
                               other.st_dev == file.st_dev && other.st_ino == file.st_ino;
        if (keptFor || named || otherName)
            found = name;
        return found.empty();
    });
    return wxString(found.c_str(), wxConvFile);
}

std::string ResolvedOrEmpty(const wxString& path)
{
    const Resolution resolution = Resolve(std::string(path.fn_str()));
    return resolution.err == 0 && resolution.refusal.empty() ? resolution.path : std::string();
}
}

wxString SafeFileWriter::FindUnfinished(const wxString& path)
{
    const std::string resolved = ResolvedOrEmpty(path);
    struct stat file;
    if (resolved.empty() || ::stat(resolved.c_str(), &file) != 0 || !S_ISREG(file.st_mode))
        return wxString();
    const std::string folderPath = FolderOf(resolved);
    const int folder = OpenFolder(folderPath);
    if (folder < 0)
        return wxString();
    wxString found;
    const std::string name(FindKept(resolved, file, folder).fn_str());
    if (!name.empty())
    {
        const int kept = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        const int now = ::open(resolved.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        // Stopped after the copy was done but before the kept version went: nothing to offer.
        if (kept >= 0 && now >= 0 && SameBytes(kept, now))
        {
            ::unlinkat(folder, name.c_str(), 0);
            ::fsync(folder);
        }
        else if (kept >= 0)
        {
            found = wxString((folderPath + name).c_str(), wxConvFile);
        }
        if (kept >= 0)
            ::close(kept);
        if (now >= 0)
            ::close(now);
    }
    ::close(folder);
    return found;
}

wxString SafeFileWriter::UnfinishedSaveRefusal(const wxString& path)
{
    const wxString unfinished = FindUnfinished(path);
    if (unfinished.empty())
        return wxString();
    return wxString::Format(_("The last save of %s did not finish: the file may hold part of each version, and the "
                              "complete new version is kept as %s.\nNothing was added to it. The next time it is "
                              "opened, the program offers to finish that save."),
                            path, unfinished);
}

bool SafeFileWriter::FinishUnfinished(const wxString& path, const wxString& unfinished, wxString* error)
{
    auto fail = [error](const wxString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    const std::string resolved = ResolvedOrEmpty(path);
    if (resolved.empty())
        return fail(SystemReason(ENOENT));
    const int from = ::open(unfinished.fn_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (from < 0)
        return fail(SystemReason(errno));
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{from};
    // Under the lock every appender and rewriter of the file takes (the question database's): no
    // record goes into the file while it is copied over.
    FileLock lock(wxString(resolved.c_str(), wxConvFile), FileLock::EXCLUSIVE, O_WRONLY | O_NOFOLLOW);
    if (!lock.IsLocked())
        return fail(lock.GetError());
    struct stat in;
    if (::fstat(from, &in) != 0)
        return fail(SystemReason(errno));
    const long long size = lock.GetSize();
    if (size < 0)
        return fail(lock.GetError());
    int err = ReserveRoom(lock.GetDescriptor(), static_cast<off_t>(size), in.st_size);
    if (err == 0)
        err = CopyOver(from, lock.GetDescriptor(), in.st_size, -1, 0, nullptr);
    if (err != 0)
        return fail(SystemReason(err));
    // The file holds the whole version now; the kept copy is no longer the only one.
    const std::string kept(unfinished.fn_str());
    ::unlink(kept.c_str());
    const int folder = OpenFolder(FolderOf(kept));
    if (folder >= 0)
    {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

wxString SafeFileWriter::KeepUnfinishedAside(const wxString& path, const wxString& unfinished, wxString* error)
{
    const std::string kept(unfinished.fn_str());
    const std::string folderPath = FolderOf(kept);
    const int folder = OpenFolder(folderPath);
    std::string name;
    const bool linked = folder >= 0 && LinkBeside(folder, NameOf(kept), StemFor(NameOf(std::string(path.fn_str())), kKeptTag).substr(1), name);
    const int err = errno;
    if (linked)
    {
        ::unlinkat(folder, NameOf(kept).c_str(), 0);
        ::fsync(folder);
    }
    if (folder >= 0)
        ::close(folder);
    if (!linked)
    {
        if (error)
            *error = SystemReason(err);
        return wxString();
    }
    return wxString((folderPath + name).c_str(), wxConvFile);
}

bool SafeFileWriter::WriteFile(const wxString& path, const void* data, size_t length, wxString* error,
                               NewFile newFile)
{
    SafeFileWriter writer(path, nullptr, newFile);
    const bool ok = writer.Write(data, length) && writer.Commit();
    if (!ok && error)
        *error = writer.GetError();
    return ok;
}

bool SafeFileWriter::AppendToFile(const wxString& path, const void* data, size_t length, size_t maxFileBytes,
                                  wxString* error, const BeforeAppend& before, NewFile newFile, bool* lockBusy)
{
    auto fail = [error](const wxString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (lockBusy)
        *lockBusy = false;
    // Links are followed by the same rule as for every other write.
    const Resolution resolution = Resolve(std::string(path.fn_str()));
    if (!resolution.refusal.empty())
        return fail(resolution.refusal);
    if (resolution.err != 0)
        return fail(SystemReason(resolution.err));
    const std::string& name = resolution.path;
    const wxString resolved(name.c_str(), wxConvFile);
    struct stat st;
    if (::stat(name.c_str(), &st) == 0)
    {
        const wxString refusal = RefusalOf(name, st);
        if (!refusal.empty())
            return fail(refusal);
        // Added to a file that holds part of each version, the bytes would be lost to the
        // finishing of that save, or would finish a file that is no version.
        const wxString unfinished = UnfinishedSaveRefusal(resolved);
        if (!unfinished.empty())
            return fail(unfinished);
    }
    FileLock lock(resolved, FileLock::EXCLUSIVE, (before ? O_RDWR : O_WRONLY) | O_APPEND | O_CREAT,
                  ModeOfNew(newFile));
    if (lockBusy)
        *lockBusy = lock.IsBusy();
    if (!lock.IsLocked())
        return fail(lock.GetError());
    // Another user's file may have been put there since it was looked at.
    if (::fstat(lock.GetDescriptor(), &st) != 0)
        return fail(SystemReason(errno));
    const wxString owner = OwnerRefusal(name, st);
    if (!owner.empty())
        return fail(owner);
    long long size = lock.GetSize();
    if (size < 0)
        return fail(lock.GetError());
    if (static_cast<unsigned long long>(size) + length > maxFileBytes)
        return fail(wxString::Format(_("The file would grow beyond %zu MB, more than it may hold."),
                                     maxFileBytes / (1024 * 1024)));
    if (before)
    {
        if (!before(lock, error))
            return false;
        size = lock.GetSize();
        if (size < 0)
            return fail(lock.GetError());
    }
    if (length == 0)
        return true;
    size_t chunk = length;
    const long failAfter = ActiveFaults().failAfterBytes;
    if (failAfter >= 0)
        chunk = std::min(chunk, static_cast<size_t>(failAfter));
    // One write while the lock is held: no other record can come between its bytes.
    ssize_t n;
    do
        n = chunk ? ::write(lock.GetDescriptor(), data, chunk) : 0;
    while (n < 0 && errno == EINTR);
    int err = n < 0 ? errno : 0;
    if (static_cast<size_t>(std::max<ssize_t>(n, 0)) != length)
    {
        // A record cut short would hide every record appended after it.
        if (::ftruncate(lock.GetDescriptor(), static_cast<off_t>(size)) != 0 && err == 0)
            err = errno;
        return fail(SystemReason(err ? err : ENOSPC));
    }
    // Not flushed to the disk here: that would cost more than the rest of the append, and a
    // crash of the whole system in the next moments loses at most this record, which a reader
    // takes for a damaged tail. The bytes before it are never touched.
    return true;
}
