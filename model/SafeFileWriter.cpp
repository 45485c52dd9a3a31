#include "model/SafeFileWriter.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <wx/intl.h>

#include "model/BesideNames.h"
#include "model/FileKind.h"
#include "model/FileLock.h"
#include "model/FileRights.h"
#include "model/InPlaceCopy.h"
#include "model/KeptVersion.h"
#include "model/LinkResolution.h"
#include "model/PathNames.h"
#include "model/SystemReason.h"

using BesideNames::FolderOf;
using BesideNames::NameOf;

namespace
{
constexpr int kMaxTemporaryAttempts = 10;

SafeFileWriter::Faults& ActiveFaults()
{
    static SafeFileWriter::Faults faults;
    return faults;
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

// Links are followed by the same rule for every write; the reason a path is not written through,
// or empty.
wxString ResolutionRefusal(const LinkResolution& resolution)
{
    if (!resolution.refusal.empty())
        return resolution.refusal;
    if (resolution.err == ENAMETOOLONG)
        return TooLongRefusal();
    if (resolution.err != 0)
        return SystemReason(resolution.err);
    return wxString();
}

// What forbids adding to the file the lock holds, asked under the lock; empty when nothing does.
wxString AppendRefusal(const std::string& name, FileLock& lock)
{
    struct stat st;
    // Another user's file may have been put there since it was looked at.
    if (::fstat(lock.GetDescriptor(), &st) != 0)
        return SystemReason(errno);
    const wxString owner = OwnerRefusal(name, st);
    if (!owner.empty())
        return owner;
    const wxString severalNames = SeveralNamesRefusal(name, st, true);
    if (!severalNames.empty())
        return severalNames;
    // Added to a file that holds part of each version, the bytes would be lost to the finishing of
    // that save, or would finish a file that is no version. Asked under the lock, which a save
    // copying into the file holds until it is done.
    return SafeFileWriter::UnfinishedSaveRefusal(wxString(name.c_str(), wxConvFile));
}

// One write while the lock is held, so no other record can come between its bytes; a record cut
// short would hide every record appended after it, so the file goes back to its size then. 0, or
// the reason's error number.
int AppendOnce(int fd, const void* data, size_t length, off_t size)
{
    size_t chunk = length;
    const long failAfter = ActiveFaults().failAfterBytes;
    if (failAfter >= 0)
        chunk = std::min(chunk, static_cast<size_t>(failAfter));
    ssize_t n;
    do
        n = chunk ? ::write(fd, data, chunk) : 0;
    while (n < 0 && errno == EINTR);
    if (static_cast<size_t>(std::max<ssize_t>(n, 0)) == length)
        return 0;
    int err = n < 0 ? errno : 0;
    if (::ftruncate(fd, size) != 0 && err == 0)
        err = errno;
    return err ? err : ENOSPC;
}
}

void SafeFileWriter::SetFaultsForTesting(const Faults& faults)
{
    ActiveFaults() = faults;
}

wxString SafeFileWriter::WhereLinksLead(const wxString& path)
{
    const LinkResolution resolution = LinkResolution::Of(std::string(path.fn_str()));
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
    const LinkResolution resolution = LinkResolution::Of(std::string(targetPath.fn_str()));
    const wxString refused = ResolutionRefusal(resolution);
    if (!refused.empty())
    {
        Fail(refused);
        return;
    }
    const std::string& resolved = resolution.path;
    target = wxString(resolved.c_str(), wxConvFile);

    struct stat old;
    const bool hadTarget = ::stat(resolved.c_str(), &old) == 0;
    if (hadTarget && !TakeBaseline(resolved, old, expected))
        return;
    RunStep(STEP_CHECKED, target);

    if (!MakeTemporary(resolved))
        return;
    if (hadTarget)
    {
        TakeOverRights(resolved, old);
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

// The file there is the one the save replaces, or writes into in place: it must be one this user
// may replace, still the one that was read.
bool SafeFileWriter::TakeBaseline(const std::string& resolved, const struct stat& old, const FileIdentity* expected)
{
    const wxString refusal = RefusalOf(resolved, old);
    if (!refusal.empty())
        return Fail(refusal);
    const wxString severalNames = SeveralNamesRefusal(resolved, old, false);
    if (!severalNames.empty())
        return Fail(severalNames);
    baseline = FileIdentity::Of(old);
    // Where another user could have made the other names, the name saved to is replaced.
    inPlace = old.st_nlink > 1 && !InSharedFolder(resolved);
    // A file of one name is gone with the rename: what was kept for it is stale then.
    if (old.st_nlink == 1)
    {
        replacedKey = KeptVersion::FileKey(old);
        replacedCopying = KeptVersion::CopyingAt(resolved);
    }
    // A file that is gone since it was read loses nothing to the save; one that is there but no
    // longer the one read would lose what the other program wrote.
    if (expected && expected->Exists() && *expected != baseline)
        return FailChanged();
    return true;
}

// The replacement takes the old file's owner, group and rights.
void SafeFileWriter::TakeOverRights(const std::string& resolved, const struct stat& old)
{
    // The owner first: changing it clears the set-id bits that the mode then restores.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
    {
        // A user may give a file any of their groups but no other owner.
        if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
        {
            // Neither can be set (or the file system keeps no owners): the file stays the user's
            // own.
        }
    }
    const wxString refused = FileRights::Copy(resolved, old, fd);
    if (!refused.empty())
        Fail(refused);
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
    const LinkResolution resolution = LinkResolution::Of(std::string(path.fn_str()));
    return resolution.err == 0 && resolution.refusal.empty() ? resolution.path : std::string();
}
}

wxString SafeFileWriter::FindUnfinished(const wxString& path, wxString* setAside)
{
    const std::string resolved = ResolvedOrEmpty(path);
    if (resolved.empty())
        return wxString();
    std::string aside;
    const wxString found = KeptVersion::Find(resolved, setAside ? &aside : nullptr);
    if (setAside)
        *setAside = wxString(aside.c_str(), wxConvFile);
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
    const LinkResolution resolution = LinkResolution::Of(std::string(path.fn_str()));
    const wxString refused = ResolutionRefusal(resolution);
    if (!refused.empty())
        return fail(refused);
    const std::string& name = resolution.path;
    struct stat st;
    if (::stat(name.c_str(), &st) == 0)
    {
        const wxString refusal = RefusalOf(name, st);
        if (!refusal.empty())
            return fail(refusal);
    }
    FileLock lock(wxString(name.c_str(), wxConvFile), FileLock::EXCLUSIVE,
                  (before ? O_RDWR : O_WRONLY) | O_APPEND | O_CREAT, ModeOfNew(newFile));
    if (lockBusy)
        *lockBusy = lock.IsBusy();
    if (!lock.IsLocked())
        return fail(lock.GetError());
    const wxString forbidden = AppendRefusal(name, lock);
    if (!forbidden.empty())
        return fail(forbidden);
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
    if (const int err = AppendOnce(lock.GetDescriptor(), data, length, static_cast<off_t>(size)))
        return fail(SystemReason(err));
    // Not flushed to the disk here: that would cost more than the rest of the append, and a
    // crash of the whole system in the next moments loses at most this record, which a reader
    // takes for a damaged tail. The bytes before it are never touched.
    return true;
}
