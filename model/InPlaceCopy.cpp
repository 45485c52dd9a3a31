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
    // The very file that was checked: a symbolic link put in its place is not followed (it could
    // name any file the user may write), and another file put there is not overwritten.
    int out = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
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
    // Held until the copy is on the disk; another save of the file waits meanwhile.
    std::unique_ptr<FileLock> lock;
    struct Closer
    {
        int fd = -1;
        ~Closer()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } closer;
    if (HeldOn(held, st))
    {
        closer.fd = out;
    }
    else
    {
        lock = std::make_unique<FileLock>(out, FileLock::EXCLUSIVE);
        if (!lock->IsLocked())
            return Fail(lock->GetError());
    }
    // Under the lock: the file must still be the one the save began with, under the name saved to.
    struct stat named;
    if (::fstat(out, &st) != 0)
        return FailWith(errno);
    if (FileIdentity::Of(st) != baseline || ::stat(target.c_str(), &named) != 0 || named.st_dev != st.st_dev ||
        named.st_ino != st.st_ino)
        return FailChanged();
    const off_t oldSize = st.st_size;
    if (const int err = FileCopy::ReserveRoom(out, oldSize, size))
        return FailWith(err);

    const std::string fileKey = KeptVersion::FileKey(st);
    const KeptVersion::Copying earlier = KeptVersion::CopyingInto(out);
    KeptVersion::Copying copying;
    copying.mark = KeptVersion::NewMark();
    // Recorded with the file, where it is kept must be told from any working folder.
    const std::string given = BesideNames::FolderOf(target);
    const std::string absolute = !given.empty() && given[0] == '/' ? given : BesideNames::PathOfFolder(folder);
    const std::string shownFolder = absolute.empty() ? given : absolute;
    // Where the file system keeps no attributes, the marks go to the user's record, before the kept
    // version has its name. Where the version could not be marked for another reason (the disk
    // full), it would be found from no name once shown to the teacher: nothing is written, as when
    // the file itself cannot be marked.
    const int unmarked = KeptVersion::MarkKept(from, fileKey, copying.mark);
    if (unmarked != 0 && !KeptVersion::KeepsNoMarks(unmarked))
    {
        ::ftruncate(out, oldSize);
        return FailWith(unmarked);
    }
    bool marked = unmarked == 0;
    bool recorded = false;
    if (!marked)
    {
        const wxString refused = KeptVersion::RecordOffTheFile(out, from, shownFolder, copying.mark, size);
        if (!refused.empty())
        {
            ::ftruncate(out, oldSize);
            return Fail(RecordRefusal(refused));
        }
        recorded = true;
    }
    const std::string name = BesideNames::NameOf(target);
    std::string kept;
    if (!BesideNames::LinkBeside(folder, tempName, BesideNames::StemFor(name, BesideNames::kUnfinishedTag), kept))
    {
        const int err = errno;
        if (recorded)
            KeptVersion::RestoreFile(out, earlier);
        // The room reserved goes back.
        ::ftruncate(out, oldSize);
        return FailWith(err);
    }
    ::unlinkat(folder, tempName.c_str(), 0);
    tempName.clear();
    // The kept name on the disk before the first old byte goes.
    ::fsync(folder);
    const std::string keptPath = shownFolder + kept;
    copying.keptAt = absolute.empty() ? std::string() : keptPath;
    if (marked)
    {
        int err = KeptVersion::MarkFile(out, copying);
        if (err != 0 && KeptVersion::KeepsNoMarks(err))
        {
            // The version took its marks and the file takes none: the record holds both.
            marked = false;
            KeptVersion::UnmarkKept(from);
            const wxString refused = KeptVersion::RecordOffTheFile(out, from, shownFolder, copying.mark, size);
            recorded = refused.empty();
            if (!recorded)
            {
                KeptVersion::RestoreFile(out, earlier);
                ::ftruncate(out, oldSize);
                ::unlinkat(folder, kept.c_str(), 0);
                return Fail(RecordRefusal(refused));
            }
        }
        else if (err != 0)
        {
            KeptVersion::RestoreFile(out, earlier);
            ::ftruncate(out, oldSize);
            ::unlinkat(folder, kept.c_str(), 0);
            return FailWith(err);
        }
        // The mark on the disk with the name, before the first old byte goes.
        else if (::fsync(out) != 0)
        {
            const int failed = errno;
            KeptVersion::RestoreFile(out, earlier);
            ::ftruncate(out, oldSize);
            ::unlinkat(folder, kept.c_str(), 0);
            return FailWith(failed);
        }
    }
    if (faults.atStep)
        faults.atStep(SafeFileWriter::STEP_COPYING, wxString(target.c_str(), wxConvFile));

    int err = 0;
    off_t copied = 0;
    // A failure part-way may pass (an interrupted transfer, room freed meanwhile): tried once more
    // before the file is left holding part of each version.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        const bool fails = faults.failInPlaceAttempts < 0 || attempt < faults.failInPlaceAttempts;
        off_t reached = 0;
        err = FileCopy::CopyOver(from, out, size, &reached, fails ? faults.failInPlaceAfterBytes : -1,
                                 faults.failInPlaceError, faults.endInPlaceAfterBytes);
        copied = std::max(copied, reached);
        if (err == 0 || copied == 0)
            break;
    }
    if (err == 0)
    {
        KeptVersion::ClearFile(out);
        writtenIdentity = FileIdentity::OfDescriptor(out);
        ::unlinkat(folder, kept.c_str(), 0);
        ::fsync(folder);
        // Whatever earlier saves of this file kept is older than what it holds now.
        KeptVersion::RemoveSuperseded(earlier, fileKey);
        KeptVersion::RemoveStaleIn(folder, fileKey);
        return true;
    }
    if (copied == 0)
    {
        // Not one old byte was overwritten: the file is as it was, and the kept copy not needed.
        ::ftruncate(out, oldSize);
        if (marked || recorded)
            KeptVersion::RestoreFile(out, earlier);
        ::unlinkat(folder, kept.c_str(), 0);
        return FailWith(err);
    }
    // Told to the user, the complete version goes where a file dialog shows it, and the file says
    // so; should even that fail, it stays under its hidden name, which the next open finds too.
    std::string shown = keptPath;
    std::string visible;
    if (BesideNames::LinkBeside(folder, kept, BesideNames::VisibleStemFor(name), visible))
    {
        ::unlinkat(folder, kept.c_str(), 0);
        ::fsync(folder);
        shown = shownFolder + visible;
        if (marked)
        {
            copying.keptAt = absolute.empty() ? std::string() : shown;
            KeptVersion::MarkFile(out, copying);
        }
    }
    return Fail(SystemReason(err) + "\n" +
                wxString::Format(_("The file now holds part of the new version. The complete new version is kept as "
                                   "%s."),
                                 wxString(shown.c_str(), wxConvFile)));
}
