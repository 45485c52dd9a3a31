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
#include <string>
#include <acl/libacl.h>
#include <sys/acl.h>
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
constexpr size_t kRandomTail = 6;   // the XXXXXX of mkstemp
constexpr size_t kMaxNameBytes = 255;
constexpr int kMaxLinkHops = 40;

timespec Now()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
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

// Why an existing file may not be replaced; empty when it may.
wxString RefusalOf(const std::string& path, const struct stat& st)
{
    const wxString kind = FileKind::WhyNotRegular(st.st_mode);
    if (!kind.empty())
        return kind;
    // Root may write anything: a file that no one may write is refused for root as well, as the
    // user made it read-only on purpose.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return _("The file is read-only.");
    // Checked as the user the process acts for, not the one who started it.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return SystemReason(errno);
    return wxString();
}

bool OlderThanProgram(const struct stat& st)
{
    if (st.st_mtim.tv_sec != kProgramStart.tv_sec)
        return st.st_mtim.tv_sec < kProgramStart.tv_sec;
    return st.st_mtim.tv_nsec < kProgramStart.tv_nsec;
}

// Temporary files of an earlier run in the folder: that run was killed before its rename.
void RemoveStrayTemporaries(const std::string& folder)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir))
    {
        const std::string name = entry->d_name;
        if (!SafeFileWriter::IsTemporaryName(wxString(name.c_str(), wxConvFile)))
            continue;
        const std::string path = folder + name;
        struct stat st;
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && OlderThanProgram(st))
            ::unlink(path.c_str());
    }
    ::closedir(dir);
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
    if (::fchmod(to, mode) != 0)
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
        if (set != 0)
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
        if (std::strncmp(name, "user.", 5) != 0)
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

void SyncFolder(const std::string& folder)
{
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return;
    ::fsync(dir);
    ::close(dir);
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
        // A file that is gone since it was read loses nothing to the save; one that is there but
        // no longer the one read would lose what the other program wrote.
        if (expected && expected->Exists() && *expected != baseline)
        {
            FailChanged();
            return;
        }
    }
    RunStep(STEP_CHECKED, target);

    const std::string folder = FolderOf(resolved);
    RemoveStrayTemporaries(folder);

    // A hidden name with a random tail in the same folder, so the rename stays on one file system.
    std::string name = "." + NameOf(resolved);
    const size_t room = kMaxNameBytes - (sizeof kTemporaryTag - 1) - kRandomTail;
    if (name.size() > room)
        name.resize(room);
    std::string pattern = folder + name + kTemporaryTag + "XXXXXX";
    std::vector<char> templ(pattern.begin(), pattern.end());
    templ.push_back('\0');
    // mkstemp makes the file readable by its owner alone, which it stays until its rights are set.
    fd = mkstemp(templ.data());
    if (fd < 0)
    {
        FailWith(errno);
        return;
    }
    tempPath = wxString(templ.data(), wxConvFile);
    if (hadTarget)
    {
        // The owner first: changing it clears the set-id bits that the mode then restores.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        {
            // A user may give a file any of their groups but no other owner.
            if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
            {
                // Neither can be set: the file stays the user's own.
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

SafeFileWriter::~SafeFileWriter()
{
    if (fd >= 0)
        close(fd);
    if (!committed && !tempPath.empty())
        unlink(tempPath.fn_str());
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

// The temporary file holds the whole new content; the target is overwritten from it byte for
// byte and cut to its length. The room is reserved first, so a full disk stops the save before
// the first old byte is lost.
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
    struct stat st;
    if (::fstat(out, &st) != 0)
    {
        const int err = errno;
        ::close(out);
        return FailWith(err);
    }
    if (!S_ISREG(st.st_mode) || !FileIdentity::Of(st).SameFile(baseline))
    {
        ::close(out);
        return FailChanged();
    }
    const off_t oldSize = st.st_size;
    const off_t newSize = static_cast<off_t>(written);
    if (newSize > oldSize)
    {
        const int err = ::posix_fallocate(out, 0, newSize);
        if (err != 0)
        {
            ::ftruncate(out, oldSize);
            ::close(out);
            return FailWith(err);
        }
    }
    const long failAfter = ActiveFaults().failInPlaceAfterBytes;
    std::vector<char> buffer(1 << 16);
    off_t offset = 0;
    int err = 0;
    while (offset < newSize && err == 0)
    {
        size_t chunk = static_cast<size_t>(std::min<off_t>(newSize - offset, static_cast<off_t>(buffer.size())));
        if (failAfter >= 0)
        {
            if (offset >= failAfter)
            {
                err = EIO;
                break;
            }
            chunk = std::min(chunk, static_cast<size_t>(failAfter - offset));
        }
        const ssize_t n = ::pread(fd, buffer.data(), chunk, offset);
        if (n <= 0)
        {
            err = n < 0 ? errno : EIO;
            break;
        }
        ssize_t done = 0;
        while (done < n)
        {
            const ssize_t m = ::pwrite(out, buffer.data() + done, static_cast<size_t>(n - done), offset + done);
            if (m < 0 && errno == EINTR)
                continue;
            if (m <= 0)
            {
                err = m < 0 ? errno : EIO;
                break;
            }
            done += m;
        }
        offset += done;
    }
    if (err == 0 && ::ftruncate(out, newSize) != 0)
        err = errno;
    if (err == 0 && ::fsync(out) != 0)
        err = errno;
    if (err == 0)
        writtenIdentity = FileIdentity::OfDescriptor(out);
    if (err != 0 && offset == 0)
    {
        // Not one old byte was overwritten: the file is as it was.
        ::ftruncate(out, oldSize);
        ::close(out);
        return FailWith(err);
    }
    ::close(out);
    if (err == 0)
        return true;
    // The old bytes are partly overwritten; the complete new content must not go with the
    // temporary file. It is kept under a name of its own, never one the user may have.
    const std::string pattern = std::string(target.fn_str()) + ".new-XXXXXX";
    std::vector<char> kept(pattern.begin(), pattern.end());
    kept.push_back('\0');
    const int made = mkstemp(kept.data());
    if (made >= 0)
    {
        ::close(made);
        if (::rename(tempPath.fn_str(), kept.data()) == 0)
        {
            committed = true;
            return Fail(SystemReason(err) + "\n" +
                        wxString::Format(_("The complete new version is kept as %s."),
                                         wxString(kept.data(), wxConvFile)));
        }
        ::unlink(kept.data());
    }
    // The document is still open in the program, unsaved: nothing is lost with the temporary file.
    return FailWith(err);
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
    if (rename(tempPath.fn_str(), target.fn_str()) != 0)
        return FailWith(errno);
    committed = true;
    // Taken after the rename, which moves the file's change time; another file there by now
    // (renamed in at this very moment) keeps the identity of the one written, so the next save
    // asks.
    const FileIdentity after = FileIdentity::OfPath(target);
    writtenIdentity = after.SameFile(before) ? after : before;
    SyncFolder(FolderOf(std::string(target.fn_str())));
    return true;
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
                                  wxString* error, const BeforeAppend& before, NewFile newFile)
{
    auto fail = [error](const wxString& reason) {
        if (error)
            *error = reason;
        return false;
    };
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
    }
    FileLock lock(resolved, FileLock::EXCLUSIVE, (before ? O_RDWR : O_WRONLY) | O_APPEND | O_CREAT,
                  ModeOfNew(newFile));
    if (!lock.IsLocked())
        return fail(lock.GetError());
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
