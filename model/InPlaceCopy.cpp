#include "model/InPlaceCopy.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/intl.h>

#include "model/BesideNames.h"
#include "model/DescriptorGuard.h"
#include "model/FileCopy.h"
#include "model/FileLock.h"
#include "model/KeptVersion.h"
#include "model/StateFolder.h"
#include "model/SystemReason.h"

namespace
{
// Whether the caller's lock is on this very file.
bool HeldOn(const FileLock* held, const struct stat& file)
{
    struct stat st;
    return held && held->IsLocked() && ::fstat(held->GetDescriptor(), &st) == 0 && st.st_dev == file.st_dev &&
           st.st_ino == file.st_ino;
}

// Where the file system keeps no attributes, a stopped copy could be found from no name but through
// the user's record: without it, nothing is copied.
wxString RecordRefusal(const wxString& reason)
{
    return wxString::Format(_("The file's file system keeps no attributes, so a save into a file of several names is "
                              "recorded in the folder %s, which cannot be used: %s\nNothing was written."),
                            StateFolder::Path(), reason);
}
}

// What a run has learnt of the file and done to it so far, so a stop before the first old byte
// puts back exactly what was done.
struct InPlaceCopy::Copy
{
    int out = -1;
    int from = -1;
    off_t size = 0;
    int folder = -1;
    off_t oldSize = 0;
    std::string fileKey;
    // What an earlier save that stopped left marked on the file, put back should this one stop.
    KeptVersion::Copying earlier;
    KeptVersion::Copying copying;
    std::string name;
    // The folder as given with the target, and as a path from the root (empty when it has none).
    std::string givenFolder;
    std::string absoluteFolder;
    // The new version's own name beside the file, once it has one.
    std::string kept;
    // Where the marks are: attributes of the version and the file, or the user's record.
    bool marked = false;
    bool recorded = false;
    // Whether the file's own marks may have been changed.
    bool fileTouched = false;

    // Recorded with the file, where it is kept must be told from any working folder.
    std::string ShownFolder() const { return absoluteFolder.empty() ? givenFolder : absoluteFolder; }
    std::string KeptAt(const std::string& keptName) const
    {
        return absoluteFolder.empty() ? std::string() : absoluteFolder + keptName;
    }
};

InPlaceCopy::InPlaceCopy(const std::string& target, const FileIdentity& baseline, const FileLock* held)
    : target(target), baseline(baseline), held(held)
{
}

bool InPlaceCopy::Fail(const wxString& reason)
{
    if (error.empty())
        error = reason;
    return false;
}

bool InPlaceCopy::FailWith(int err)
{
    return Fail(SystemReason(err));
}

bool InPlaceCopy::FailChanged()
{
    changedOnDisk = true;
    return false;
}

bool InPlaceCopy::Run(int from, off_t size, int folder, std::string& tempName, const SafeFileWriter::Faults& faults)
{
    struct stat st;
    const int out = OpenUnchanged(st);
    if (out < 0)
        return false;
    // Held until the copy is on the disk; another save of the file waits meanwhile.
    std::unique_ptr<FileLock> lock;
    DescriptorGuard closer;
    if (HeldOn(held, st))
    {
        closer.Reset(out);
    }
    else
    {
        lock = std::make_unique<FileLock>(out, FileLock::EXCLUSIVE);
        if (!lock->IsLocked())
            return Fail(lock->GetError());
    }
    if (!StillNamed(out, st))
        return false;
    Copy copy;
    copy.out = out;
    copy.from = from;
    copy.size = size;
    copy.folder = folder;
    copy.oldSize = st.st_size;
    copy.fileKey = KeptVersion::FileKey(st);
    copy.earlier = KeptVersion::CopyingInto(out);
    if (const int err = FileCopy::ReserveRoom(out, copy.oldSize, size))
        return FailWith(err);
    copy.copying.mark = KeptVersion::NewMark();
    copy.name = BesideNames::NameOf(target);
    copy.givenFolder = BesideNames::FolderOf(target);
    copy.absoluteFolder = !copy.givenFolder.empty() && copy.givenFolder[0] == '/' ? copy.givenFolder
                                                                                 : BesideNames::PathOfFolder(folder);
    if (!MarkVersion(copy) || !KeepBeside(copy, tempName) || !MarkFile(copy))
        return false;
    if (faults.atStep)
        faults.atStep(SafeFileWriter::STEP_COPYING, wxString(target.c_str(), wxConvFile));

    off_t copied = 0;
    const int err = CopyOver(copy, faults, copied);
    if (err == 0)
        return Finish(copy);
    if (copied == 0)
    {
        // Not one old byte was overwritten: the file is as it was, and the kept copy not needed.
        Withdraw(copy);
        return FailWith(err);
    }
    return LeavePartial(copy, err);
}

// The very file that was checked: a symbolic link put in its place is not followed (it could name
// any file the user may write), and another file put there is not overwritten.
int InPlaceCopy::OpenUnchanged(struct stat& st)
{
    const int out = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (out < 0)
    {
        if (errno == ELOOP)
            Fail(_("The file was replaced by a symbolic link while it was saved; nothing was written."));
        else
            FailWith(errno);
        return -1;
    }
    if (::fstat(out, &st) != 0)
    {
        const int err = errno;
        ::close(out);
        FailWith(err);
        return -1;
    }
    if (!S_ISREG(st.st_mode) || !FileIdentity::Of(st).SameFile(baseline))
    {
        ::close(out);
        FailChanged();
        return -1;
    }
    return out;
}

// Under the lock: the file must still be the one the save began with, under the name saved to.
bool InPlaceCopy::StillNamed(int out, struct stat& st)
{
    struct stat named;
    if (::fstat(out, &st) != 0)
        return FailWith(errno);
    if (FileIdentity::Of(st) != baseline || ::stat(target.c_str(), &named) != 0 || named.st_dev != st.st_dev ||
        named.st_ino != st.st_ino)
        return FailChanged();
    return true;
}

// Where the file system keeps no attributes, the marks go to the user's record, before the kept
// version has its name. Where the version could not be marked for another reason (the disk full),
// it would be found from no name once shown to the teacher: nothing is written, as when the file
// itself cannot be marked.
bool InPlaceCopy::MarkVersion(Copy& copy)
{
    const int unmarked = KeptVersion::MarkKept(copy.from, copy.fileKey, copy.copying.mark);
    if (unmarked == 0)
    {
        copy.marked = true;
        return true;
    }
    if (!KeptVersion::KeepsNoMarks(unmarked))
    {
        Withdraw(copy);
        return FailWith(unmarked);
    }
    const wxString refused =
        KeptVersion::RecordOffTheFile(copy.out, copy.from, copy.ShownFolder(), copy.copying.mark, copy.size);
    if (!refused.empty())
    {
        Withdraw(copy);
        return Fail(RecordRefusal(refused));
    }
    copy.recorded = true;
    copy.fileTouched = true;
    return true;
}

// The new version takes a name of its own, on the disk before the first old byte goes.
bool InPlaceCopy::KeepBeside(Copy& copy, std::string& tempName)
{
    if (!BesideNames::LinkBeside(copy.folder, tempName, BesideNames::StemFor(copy.name, BesideNames::kUnfinishedTag),
                                 copy.kept))
    {
        const int err = errno;
        copy.kept.clear();
        Withdraw(copy);
        return FailWith(err);
    }
    ::unlinkat(copy.folder, tempName.c_str(), 0);
    tempName.clear();
    ::fsync(copy.folder);
    copy.copying.keptAt = copy.KeptAt(copy.kept);
    return true;
}

// The file says which save copies into it and where the version is kept, on the disk with the
// kept name before the first old byte goes.
bool InPlaceCopy::MarkFile(Copy& copy)
{
    if (!copy.marked)
        return true;
    copy.fileTouched = true;
    const int err = KeptVersion::MarkFile(copy.out, copy.copying);
    if (err != 0 && KeptVersion::KeepsNoMarks(err))
    {
        // The version took its marks and the file takes none: the record holds both.
        copy.marked = false;
        KeptVersion::UnmarkKept(copy.from);
        const wxString refused =
            KeptVersion::RecordOffTheFile(copy.out, copy.from, copy.ShownFolder(), copy.copying.mark, copy.size);
        copy.recorded = refused.empty();
        if (copy.recorded)
            return true;
        Withdraw(copy);
        return Fail(RecordRefusal(refused));
    }
    if (err != 0)
    {
        Withdraw(copy);
        return FailWith(err);
    }
    if (::fsync(copy.out) != 0)
    {
        const int failed = errno;
        Withdraw(copy);
        return FailWith(failed);
    }
    return true;
}

// A failure part-way may pass (an interrupted transfer, room freed meanwhile): tried once more
// before the file is left holding part of each version.
int InPlaceCopy::CopyOver(const Copy& copy, const SafeFileWriter::Faults& faults, off_t& copied)
{
    int err = 0;
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        const bool fails = faults.failInPlaceAttempts < 0 || attempt < faults.failInPlaceAttempts;
        off_t reached = 0;
        err = FileCopy::CopyOver(copy.from, copy.out, copy.size, &reached, fails ? faults.failInPlaceAfterBytes : -1,
                                 faults.failInPlaceError, faults.endInPlaceAfterBytes);
        copied = std::max(copied, reached);
        if (err == 0 || copied == 0)
            break;
    }
    return err;
}

bool InPlaceCopy::Finish(const Copy& copy)
{
    KeptVersion::ClearFile(copy.out);
    writtenIdentity = FileIdentity::OfDescriptor(copy.out);
    ::unlinkat(copy.folder, copy.kept.c_str(), 0);
    ::fsync(copy.folder);
    // Whatever earlier saves of this file kept is older than what it holds now.
    KeptVersion::RemoveSuperseded(copy.earlier, copy.fileKey);
    KeptVersion::RemoveStaleIn(copy.folder, copy.fileKey);
    return true;
}

// Before the first old byte: the file's marks as an earlier save left them, the room reserved
// given back, the kept name gone.
void InPlaceCopy::Withdraw(const Copy& copy)
{
    if (copy.fileTouched)
        KeptVersion::RestoreFile(copy.out, copy.earlier);
    ::ftruncate(copy.out, copy.oldSize);
    if (!copy.kept.empty())
        ::unlinkat(copy.folder, copy.kept.c_str(), 0);
}

// Told to the user, the complete version goes where a file dialog shows it, and the file says so;
// should even that fail, it stays under its hidden name, which the next open finds too.
bool InPlaceCopy::LeavePartial(Copy& copy, int err)
{
    std::string shown = copy.ShownFolder() + copy.kept;
    std::string visible;
    if (BesideNames::LinkBeside(copy.folder, copy.kept, BesideNames::VisibleStemFor(copy.name), visible))
    {
        ::unlinkat(copy.folder, copy.kept.c_str(), 0);
        ::fsync(copy.folder);
        shown = copy.ShownFolder() + visible;
        if (copy.marked)
        {
            copy.copying.keptAt = copy.KeptAt(visible);
            KeptVersion::MarkFile(copy.out, copy.copying);
        }
    }
    return Fail(SystemReason(err) + "\n" +
                wxString::Format(_("The file now holds part of the new version. The complete new version is kept as "
                                   "%s."),
                                 wxString(shown.c_str(), wxConvFile)));
}
