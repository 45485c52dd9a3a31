#include "model/SafeFileWriter.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include <wx/intl.h>

#include "model/BesideNames.h"
#include "model/FileKind.h"
#include "model/FileLock.h"
#include "model/InPlaceCopy.h"
#include "model/KeptVersion.h"
#include "model/PathNames.h"

using BesideNames::FolderOf;
using BesideNames::NameOf;

namespace
{
constexpr int kMaxLinkHops = 40;
constexpr int kMaxTemporaryAttempts = 10;

SafeFileWriter::Faults& ActiveFaults()
{
    static SafeFileWriter::Faults faults;
    return faults;
}

wxString SystemReason(int err)
{
    return wxString::FromUTF8(std::strerror(err));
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
// Whether the file's folder is sticky and open to everyone (/tmp, a class share); its owner goes to
// *owner.
bool InSharedFolder(const std::string& path, uid_t* owner = nullptr)
{
    const std::string folder = FolderOf(path);
    struct stat dir;
    if (::stat(folder.empty() ? "." : folder.c_str(), &dir) != 0)
        return false;
    if (owner)
        *owner = dir.st_uid;
    return (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
}

wxString OwnerRefusal(const std::string& path, const struct stat& st)
{
    uid_t folderOwner = 0;
    if (!InSharedFolder(path, &folderOwner) || st.st_uid == ::geteuid() || st.st_uid == folderOwner)
        return wxString();
    return wxString::Format(_("%s belongs to another user (%s) and lies in a folder open to everyone; that user "
                              "could read what is written into it.\nSuch a file is not written: nothing was "
                              "written. Save under another name."),
                            wxString(path.c_str(), wxConvFile), UserName(st.st_uid));
}

// In a folder that is sticky and open to everyone, anyone may give a file another name, whatever
// folder that file lies in, as long as they may write it (a class group's file, say): a teacher who
// saves to that name would write through it into her other file. So a file of several names there
// is never written in place: replaced through the name saved to when the system lets this user
// replace it (it is hers, or the folder is), refused otherwise, as an append always is. Empty
// when the file may be written in place.
wxString SeveralNamesRefusal(const std::string& path, const struct stat& st, bool append)
{
    uid_t folderOwner = 0;
    if (st.st_nlink <= 1 || !InSharedFolder(path, &folderOwner))
        return wxString();
    const wxString file(path.c_str(), wxConvFile);
    const wxString why = wxString::Format(_("%s has more than one name and lies in a folder open to everyone, where "
                                            "another user may have made a name of it that reaches another file."),
                                          file);
    if (append)
        return why + "\n" + _("Nothing is added to such a file in place: nothing was written.");
    const uid_t user = ::geteuid();
    if (user == 0 || user == st.st_uid || user == folderOwner)
        return wxString();
    return why + "\n" +
           _("Such a file is not written in place, and only its owner may replace it: nothing was written. Save under "
             "another name.");
}

// A path the system does not take is refused before anything is written: written through the open
// folder, it would replace whatever file is there unchecked, and never be opened again.
wxString TooLongRefusal()
{
    return wxString::Format(_("%s: the system takes a path of at most %d bytes and a name of at most %d; nothing was "
                              "written."),
                            SystemReason(ENAMETOOLONG), PATH_MAX - 1, NAME_MAX);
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

// Temporary files of saves that are no longer running (their process was killed before the rename;
// a running save holds its temporary file's lock). The file such a save was made for was never
// touched before its complete version had a name of another kind (a copy in place keeps it under
// a kept version's name first), so beside a file of one name or of several, the temporary file is
// never the only whole version, and goes. One whose file is gone stays, and so does one whose
// name was cut to fit: that content may be all that is left.
void RemoveStrayTemporaries(int folder)
{
    BesideNames::ForEachName(folder, [folder](const std::string& name) {
        std::string targetName;
        if (!BesideNames::IsHidden(name, BesideNames::kTemporaryTag, &targetName))
            return true;
        struct stat target;
        if (targetName.empty() || ::fstatat(folder, targetName.c_str(), &target, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(target.st_mode))
            return true;
        const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat st;
        if (fd < 0)
            return true;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folder, name.c_str(), 0);
        ::close(fd);
        return true;
    });
}

// Whether the name in the open folder is that of the open file.
bool NamesOpenFile(int folder, const std::string& name, int fd)
{
    struct stat named, open;
    return ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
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
        // The program's own marks of a kept version are not the file's.
        if (std::strncmp(name, "user.", 5) != 0 || KeptVersion::IsMark(name))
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
    return BesideNames::IsHidden(std::string(name.fn_str()), BesideNames::kTemporaryTag);
}

SafeFileWriter::SafeFileWriter(const wxString& targetPath, const FileIdentity* expected, NewFile newFile,
                               const FileLock* held)
    : target(targetPath), held(held)
{
    const Resolution resolution = Resolve(std::string(targetPath.fn_str()));
    if (!resolution.refusal.empty())
    {
        Fail(resolution.refusal);
        return;
    }
    if (resolution.err == ENAMETOOLONG)
    {
        Fail(TooLongRefusal());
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
        const wxString severalNames = SeveralNamesRefusal(resolved, old, false);
        if (!severalNames.empty())
        {
            Fail(severalNames);
            return;
        }
        baseline = FileIdentity::Of(old);
        // Where another user could have made the other names, the name saved to is replaced.
        inPlace = old.st_nlink > 1 && !InSharedFolder(resolved);
        // A file of one name is gone with the rename: what was kept for it is stale then.
        if (old.st_nlink == 1)
        {
            replacedKey = KeptVersion::FileKey(old);
            replacedCopying = KeptVersion::CopyingAt(resolved);
        }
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
    folderFd = BesideNames::OpenFolder(folder);
    if (folderFd < 0)
        return FailWith(errno);
    RemoveStrayTemporaries(folderFd);
    const std::string stem = BesideNames::StemFor(NameOf(resolved), BesideNames::kTemporaryTag);
    for (int attempt = 0; attempt < kMaxTemporaryAttempts; ++attempt)
    {
        // Made for its owner alone, which it stays until its rights are set.
        fd = BesideNames::MakeBeside(folderFd, stem, tempName);
        if (fd < 0)
            return FailWith(errno);
        // Held while this save runs: a temporary file whose lock is free was left by a save that no
        // longer runs, and another save into the folder removes it. Until the lock is taken, that
        // save may take this one for such a file: a name it removed, or is removing, is made anew.
        // Where the system keeps no locks, the file is used without one.
        const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if ((taken || errno != EWOULDBLOCK) && NamesOpenFile(folderFd, tempName, fd))
        {
            tempPath = wxString((folder + tempName).c_str(), wxConvFile);
            return true;
        }
        ::close(fd);
        fd = -1;
    }
    tempName.clear();
    return FailWith(EAGAIN);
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
        InPlaceCopy copy(std::string(target.fn_str()), baseline, held);
        const bool copied = copy.Run(fd, static_cast<off_t>(written), folderFd, tempName, ActiveFaults());
        close(fd);
        fd = -1;
        if (!copied)
            return copy.IsChangedOnDisk() ? FailChanged() : Fail(copy.GetError());
        writtenIdentity = copy.GetWrittenIdentity();
        return true;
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
    // The file replaced had this one name: a version kept for it is stale now.
    if (!replacedKey.empty())
    {
        KeptVersion::RemoveSuperseded(replacedCopying, replacedKey);
        KeptVersion::RemoveStaleIn(folderFd, replacedKey);
    }
    return true;
}

namespace
{
std::string ResolvedOrEmpty(const wxString& path)
{
    const Resolution resolution = Resolve(std::string(path.fn_str()));
    return resolution.err == 0 && resolution.refusal.empty() ? resolution.path : std::string();
}
}

wxString SafeFileWriter::FindUnfinished(const wxString& path)
{
    const std::string resolved = ResolvedOrEmpty(path);
    return resolved.empty() ? wxString() : KeptVersion::Find(resolved);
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
    const std::string resolved = ResolvedOrEmpty(path);
    if (resolved.empty())
    {
        if (error)
            *error = SystemReason(ENOENT);
        return false;
    }
    return KeptVersion::Finish(resolved, unfinished, error);
}

wxString SafeFileWriter::KeepUnfinishedAside(const wxString& path, const wxString& unfinished, wxString* error)
{
    const std::string resolved = ResolvedOrEmpty(path);
    if (resolved.empty())
    {
        if (error)
            *error = SystemReason(ENOENT);
        return wxString();
    }
    return KeptVersion::KeepAside(resolved, unfinished, error);
}

bool SafeFileWriter::WriteFile(const wxString& path, const void* data, size_t length, wxString* error,
                               NewFile newFile, const FileLock* held)
{
    SafeFileWriter writer(path, nullptr, newFile, held);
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
    if (resolution.err == ENAMETOOLONG)
        return fail(TooLongRefusal());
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
    const wxString severalNames = SeveralNamesRefusal(name, st, true);
    if (!severalNames.empty())
        return fail(severalNames);
    // Added to a file that holds part of each version, the bytes would be lost to the finishing of
    // that save, or would finish a file that is no version. Asked under the lock, which a save
    // copying into the file holds until it is done.
    const wxString unfinished = UnfinishedSaveRefusal(resolved);
    if (!unfinished.empty())
        return fail(unfinished);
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
