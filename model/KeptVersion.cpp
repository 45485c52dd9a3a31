#include "model/KeptVersion.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <wx/intl.h>

#include "model/BesideNames.h"
#include "model/DescriptorGuard.h"
#include "model/FileCopy.h"
#include "model/FileLock.h"
#include "model/KeptVersionRecord.h"
#include "model/SystemReason.h"

namespace KeptVersion
{
namespace
{
const char kMarkPrefix[] = "user.slatewise.";
// On a kept version: the file it was kept for, and the save that kept it.
const char kKeptFor[] = "user.slatewise.kept-for";
const char kKeptBy[] = "user.slatewise.kept-by";
// On the file: the save that copies into it, and where that save's complete version is kept.
const char kCopyingMark[] = "user.slatewise.copying";
const char kKeptAt[] = "user.slatewise.kept-at";
constexpr size_t kMarkLetters = 16;


// The attribute's value; *unsupported tells a file system that keeps none.
std::string Attribute(int fd, const char* name, bool* unsupported = nullptr)
{
    std::vector<char> value(8192);
    const ssize_t n = ::fgetxattr(fd, name, value.data(), value.size());
    if (n < 0 && unsupported)
        *unsupported = KeepsNoMarks(errno);
    return n > 0 ? std::string(value.data(), static_cast<size_t>(n)) : std::string();
}

std::string AttributeAt(const std::string& path, const char* name)
{
    std::vector<char> value(8192);
    const ssize_t n = ::getxattr(path.c_str(), name, value.data(), value.size());
    return n > 0 ? std::string(value.data(), static_cast<size_t>(n)) : std::string();
}

std::string Key(int fd)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 ? FileKey(st) : std::string();
}

// The file open anew for reading, whatever it was opened for; -1 when the user may not read it.
int Readable(int fd)
{
    return ::open(("/proc/self/fd/" + std::to_string(fd)).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

// What the user's record says of the file, for a file system without attributes: the save's mark
// only while the file holds what that save's copy leaves wherever it stops, and its kept version,
// the user's own, is where the record says.
Copying Recorded(int file)
{
    Copying copying;
    copying.offTheFile = true;
    KeptVersionRecord::FileLine line;
    KeptVersionRecord::KeptLine kept;
    if (!KeptVersionRecord::FileSays(Key(file), line))
        return copying;
    copying.recorded = KeptVersionRecord::Text(line);
    copying.recordedMark = line.mark;
    if (!KeptVersionRecord::KeptBy(line.fileKey, line.mark, kept))
        return copying;
    const std::string path = KeptVersionRecord::Locate(kept);
    const int from = path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const int now = Readable(file);
    struct stat st;
    if (from >= 0 && now >= 0 && ::fstat(from, &st) == 0 && st.st_size == kept.size && st.st_uid == ::geteuid() &&
        KeptVersionRecord::HoldsACopyStopped(line, now, from))
    {
        copying.mark = line.mark;
        copying.keptAt = path;
    }
    if (from >= 0)
        ::close(from);
    if (now >= 0)
        ::close(now);
    return copying;
}

// The file a kept version (open) was kept for, and the save that kept it, from its attributes or
// from the user's record; *offTheFile tells which.
void MarksOfKept(int kept, std::string& keptFor, std::string& keptBy, bool* offTheFile = nullptr)
{
    bool unsupported = false;
    keptFor = Attribute(kept, kKeptFor, &unsupported);
    keptBy = Attribute(kept, kKeptBy);
    if (offTheFile)
        *offTheFile = unsupported;
    if (!unsupported)
        return;
    struct stat st;
    KeptVersionRecord::KeptLine line;
    if (::fstat(kept, &st) == 0 && st.st_uid == ::geteuid() && KeptVersionRecord::KeptSays(FileKey(st), line) &&
        line.size == st.st_size)
    {
        keptFor = line.fileKey;
        keptBy = line.mark;
    }
}

int SetAttribute(int fd, const char* name, const std::string& value)
{
    return ::fsetxattr(fd, name, value.data(), value.size(), 0) == 0 ? 0 : errno;
}

// A kept version, open, with its marks.
struct Candidate
{
    int folder = -1;
    std::string folderPath;
    std::string name;
    int fd = -1;
    struct stat st{};
    std::string keptFor;
    std::string keptBy;
    bool offTheFile = false;

    Candidate() = default;
    Candidate(const Candidate&) = delete;
    Candidate& operator=(const Candidate&) = delete;
    ~Candidate()
    {
        if (fd >= 0)
            ::close(fd);
        if (folder >= 0)
            ::close(folder);
    }
    // Opens the name in the folder; false when it is no regular file.
    bool Open(const std::string& inFolder, const std::string& fileName)
    {
        folderPath = inFolder;
        name = fileName;
        folder = BesideNames::OpenFolder(inFolder);
        if (folder < 0)
            return false;
        fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
            return false;
        MarksOfKept(fd, keptFor, keptBy, &offTheFile);
        return true;
    }
    bool IsHidden() const { return BesideNames::IsHidden(name, BesideNames::kUnfinishedTag); }
    // Whether a save still copies from it: it holds the version's lock until it is done.
    bool InUse() const
    {
        const int other = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (other < 0)
            return true;
        const bool free = ::flock(other, LOCK_EX | LOCK_NB) == 0;
        ::close(other);
        return !free;
    }
    // Removes the hidden name, unless a save still copies from it.
    bool Remove() const
    {
        if (!IsHidden() || InUse() || ::unlinkat(folder, name.c_str(), 0) != 0)
            return false;
        ::fsync(folder);
        return true;
    }
    wxString Path() const { return wxString((folderPath + name).c_str(), wxConvFile); }
};

// A kept path split into its folder and its name, opened.
bool OpenKept(const wxString& kept, Candidate& candidate)
{
    const std::string path(kept.fn_str());
    return candidate.Open(BesideNames::FolderOf(path), BesideNames::NameOf(path));
}

// Keeps a version that cannot be offered under a name a file dialog shows, beside the name it was
// kept for, and forgets it in the record, so it is offered no more; its path to tell the teacher
// (where it stays hidden, should even that fail).
std::string SetAside(const Candidate& kept)
{
    std::string targetName;
    std::string visible = kept.name;
    if (BesideNames::IsHidden(kept.name, BesideNames::kUnfinishedTag, &targetName) &&
        BesideNames::LinkBeside(kept.folder, kept.name, BesideNames::VisibleStemFor(targetName), visible))
    {
        ::unlinkat(kept.folder, kept.name.c_str(), 0);
        ::fsync(kept.folder);
    }
    KeptVersionRecord::Forget(FileKey(kept.st));
    return kept.folderPath + visible;
}

// Where a stopped save of the file may have kept its version: where the file says, then every
// kept name beside the name opened.
std::vector<std::pair<std::string, std::string>> PlacesToLook(const std::string& resolved, const Copying& copying)
{
    std::vector<std::pair<std::string, std::string>> places;
    if (!copying.keptAt.empty())
        places.emplace_back(BesideNames::FolderOf(copying.keptAt), BesideNames::NameOf(copying.keptAt));
    const std::string folderPath = BesideNames::FolderOf(resolved);
    const DescriptorGuard folder(BesideNames::OpenFolder(folderPath));
    if (folder.Get() >= 0)
        BesideNames::ForEachName(folder.Get(), [&](const std::string& name) {
            if (BesideNames::IsHidden(name, BesideNames::kUnfinishedTag) || BesideNames::IsVisibleKept(name))
                places.emplace_back(folderPath, name);
            return true;
        });
    return places;
}

// What a kept version found is to the file opened. An unsure one is neither offered nor removed:
// it may be older than what the file holds, or the only complete version there is.
enum class Standing
{
    NotItsOwn,
    Offered,
    Unsure
};

// A version its save marked: the file's own while the file still names that save.
Standing StandingOfMarked(const Candidate& kept, const std::string& key, const Copying& copying)
{
    if (kept.keptFor != key)
        return Standing::NotItsOwn;
    // Where the file system keeps no attributes, the record may still name the save while the file
    // holds what no stop of its copy leaves: changed since by other means (another program,
    // another user's), or another file under the inode.
    const bool unsure = kept.offTheFile && kept.keptBy != copying.mark && kept.keptBy == copying.recordedMark;
    // Superseded: the file was saved whole again since, through whatever name.
    if (kept.keptBy != copying.mark && !unsure)
    {
        kept.Remove();
        return Standing::NotItsOwn;
    }
    if (kept.InUse())
        return Standing::NotItsOwn;
    return unsure ? Standing::Unsure : Standing::Offered;
}

// Kept by a version before, or by a save the record has lost (on a file system without
// attributes): only a hidden one beside the name opened, named after the file or after another
// name of it there.
Standing StandingOfUnmarked(const Candidate& kept, const std::string& inFolder, const std::string& resolved,
                            const struct stat& file, const std::string& key)
{
    std::string targetName;
    if (inFolder != BesideNames::FolderOf(resolved) ||
        !BesideNames::IsHidden(kept.name, BesideNames::kUnfinishedTag, &targetName))
        return Standing::NotItsOwn;
    const std::string own = BesideNames::StemFor(BesideNames::NameOf(resolved), BesideNames::kUnfinishedTag);
    struct stat other;
    const bool named =
        kept.name.compare(0, own.size(), own) == 0 && kept.name.size() == own.size() + BesideNames::kRandomTail;
    const bool otherName = ::fstatat(kept.folder, targetName.c_str(), &other, AT_SYMLINK_NOFOLLOW) == 0 &&
                           other.st_dev == file.st_dev && other.st_ino == file.st_ino;
    if (kept.keptFor != key && !named && !otherName)
        return Standing::NotItsOwn;
    // Without attributes only the record tells a version's save from a superseded one.
    if (!kept.offTheFile)
        return Standing::Offered;
    if (kept.st.st_uid != ::geteuid() || kept.InUse())
        return Standing::NotItsOwn;
    return Standing::Unsure;
}

// Stopped after the copy was done but before the kept version went: nothing to offer, and the
// kept version and the file's marks go.
bool CopyWasDone(const Candidate& kept, const std::string& resolved)
{
    const DescriptorGuard now(::open(resolved.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (now.Get() < 0 || !FileCopy::SameBytes(kept.fd, now.Get()))
        return false;
    kept.Remove();
    const DescriptorGuard writable(::open(resolved.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (writable.Get() >= 0 && !kept.keptBy.empty())
        ClearFile(writable.Get());
    return true;
}
}

bool KeepsNoMarks(int err)
{
    return err == ENOTSUP || err == EOPNOTSUPP || err == ENOSYS;
}

std::string FileKey(const struct stat& st)
{
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

std::string NewMark()
{
    return BesideNames::RandomTail(kMarkLetters);
}

bool IsMark(const char* attributeName)
{
    return std::strncmp(attributeName, kMarkPrefix, sizeof kMarkPrefix - 1) == 0;
}

Copying CopyingInto(int file)
{
    Copying copying;
    bool unsupported = false;
    copying.mark = Attribute(file, kCopyingMark, &unsupported);
    if (unsupported)
        return Recorded(file);
    if (copying.Exists())
        copying.keptAt = Attribute(file, kKeptAt);
    return copying;
}

Copying CopyingAt(const std::string& path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
    {
        // A file the user may write but not read still carries its marks.
        Copying copying;
        copying.mark = AttributeAt(path, kCopyingMark);
        if (copying.Exists())
            copying.keptAt = AttributeAt(path, kKeptAt);
        return copying;
    }
    const Copying copying = CopyingInto(file);
    ::close(file);
    return copying;
}

int MarkKept(int kept, const std::string& fileKey, const std::string& mark)
{
    if (const int err = SetAttribute(kept, kKeptFor, fileKey))
        return err;
    return SetAttribute(kept, kKeptBy, mark);
}

void UnmarkKept(int kept)
{
    ::fremovexattr(kept, kKeptBy);
}

int MarkFile(int file, const Copying& copying)
{
    if (copying.keptAt.empty() || SetAttribute(file, kKeptAt, copying.keptAt) != 0)
        ::fremovexattr(file, kKeptAt);
    return SetAttribute(file, kCopyingMark, copying.mark);
}

wxString RecordOffTheFile(int file, int kept, const std::string& keptFolder, const std::string& mark, off_t size)
{
    struct stat fileStat, keptStat;
    KeptVersionRecord::FileLine line;
    const int old = Readable(file);
    const bool described = old >= 0 && KeptVersionRecord::Describe(old, size, line);
    const int err = errno;
    if (old >= 0)
        ::close(old);
    if (!described)
        return SystemReason(err);
    if (::fstat(file, &fileStat) != 0 || ::fstat(kept, &keptStat) != 0)
        return SystemReason(errno);
    line.fileKey = FileKey(fileStat);
    line.mark = mark;
    KeptVersionRecord::KeptLine keptLine;
    keptLine.keptKey = FileKey(keptStat);
    keptLine.size = size;
    keptLine.fileKey = line.fileKey;
    keptLine.mark = mark;
    keptLine.folder = keptFolder;
    return KeptVersionRecord::Keep(line, keptLine);
}

void RestoreFile(int file, const Copying& before)
{
    if (before.offTheFile)
        KeptVersionRecord::Restore(Key(file), before.recorded);
    else if (before.Exists())
        MarkFile(file, before);
    else
        ClearFile(file);
}

void ClearFile(int file)
{
    if (::fremovexattr(file, kCopyingMark) != 0 && KeepsNoMarks(errno))
        KeptVersionRecord::Clear(Key(file));
    ::fremovexattr(file, kKeptAt);
}

void RemoveSuperseded(const Copying& earlier, const std::string& fileKey)
{
    // The file it was said of may be gone (replaced by a rename): the record forgets it.
    if (earlier.offTheFile && earlier.Exists())
        KeptVersionRecord::Clear(fileKey, earlier.mark);
    if (earlier.keptAt.empty())
        return;
    Candidate candidate;
    if (candidate.Open(BesideNames::FolderOf(earlier.keptAt), BesideNames::NameOf(earlier.keptAt)) &&
        candidate.keptFor == fileKey && candidate.keptBy == earlier.mark)
        candidate.Remove();
}

void RemoveStaleIn(int folder, const std::string& fileKey)
{
    bool removed = false;
    BesideNames::ForEachName(folder, [&](const std::string& name) {
        if (!BesideNames::IsHidden(name, BesideNames::kUnfinishedTag))
            return true;
        const int kept = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (kept < 0)
            return true;
        struct stat st{};
        std::string keptFor, keptBy;
        if (::fstat(kept, &st) == 0 && S_ISREG(st.st_mode))
            MarksOfKept(kept, keptFor, keptBy);
        if (S_ISREG(st.st_mode) && keptFor == fileKey && ::flock(kept, LOCK_EX | LOCK_NB) == 0)
            removed = ::unlinkat(folder, name.c_str(), 0) == 0 || removed;
        ::close(kept);
        return true;
    });
    if (removed)
        ::fsync(folder);
}

wxString Find(const std::string& resolved, std::string* setAside)
{
    struct stat file;
    if (::stat(resolved.c_str(), &file) != 0 || !S_ISREG(file.st_mode))
        return wxString();
    const std::string key = FileKey(file);
    const Copying copying = CopyingAt(resolved);
    std::set<std::pair<dev_t, ino_t>> seen;
    for (const auto& place : PlacesToLook(resolved, copying))
    {
        Candidate kept;
        if (!kept.Open(place.first, place.second) || !seen.insert({kept.st.st_dev, kept.st.st_ino}).second)
            continue;
        const Standing standing = kept.keptBy.empty() ? StandingOfUnmarked(kept, place.first, resolved, file, key)
                                                      : StandingOfMarked(kept, key, copying);
        if (standing == Standing::NotItsOwn || CopyWasDone(kept, resolved))
            continue;
        if (standing == Standing::Offered)
            return kept.Path();
        if (setAside && setAside->empty())
            *setAside = SetAside(kept);
    }
    return wxString();
}

bool Finish(const std::string& resolved, const wxString& kept, wxString* error)
{
    auto fail = [error](const wxString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    Candidate from;
    if (!OpenKept(kept, from))
        return fail(SystemReason(errno ? errno : ENOENT));
    // Under the lock every appender and rewriter of the file takes: no record goes into the file
    // while it is copied over, and no other save copies into it meanwhile.
    FileLock lock(wxString(resolved.c_str(), wxConvFile), FileLock::EXCLUSIVE, O_WRONLY | O_NOFOLLOW);
    if (!lock.IsLocked())
        return fail(lock.GetError());
    struct stat file;
    if (::fstat(lock.GetDescriptor(), &file) != 0)
        return fail(SystemReason(errno));
    if ((from.offTheFile && from.keptBy.empty()) ||
        (!from.keptBy.empty() &&
         (from.keptFor != FileKey(file) || CopyingInto(lock.GetDescriptor()).mark != from.keptBy)))
        return fail(_("The file was saved again since that save stopped: it holds a later version than the one kept, "
                      "which is not copied over it."));
    const long long size = lock.GetSize();
    if (size < 0)
        return fail(lock.GetError());
    int err = FileCopy::ReserveRoom(lock.GetDescriptor(), static_cast<off_t>(size), from.st.st_size);
    if (err == 0)
        err = FileCopy::CopyOver(from.fd, lock.GetDescriptor(), from.st.st_size);
    if (err != 0)
        return fail(SystemReason(err));
    // The file holds the whole version now; the kept copy is no longer the only one.
    ClearFile(lock.GetDescriptor());
    ::unlinkat(from.folder, from.name.c_str(), 0);
    ::fsync(from.folder);
    return true;
}

wxString KeepAside(const std::string& resolved, const wxString& kept, wxString* error)
{
    Candidate from;
    if (!OpenKept(kept, from))
    {
        if (error)
            *error = SystemReason(errno ? errno : ENOENT);
        return wxString();
    }
    std::string visible = from.name;
    if (from.IsHidden())
    {
        if (!BesideNames::LinkBeside(from.folder, from.name, BesideNames::VisibleStemFor(BesideNames::NameOf(resolved)),
                                     visible))
        {
            if (error)
                *error = SystemReason(errno);
            return wxString();
        }
        ::unlinkat(from.folder, from.name.c_str(), 0);
        ::fsync(from.folder);
    }
    // Settled: the teacher has the file as it is and the version beside it, and is asked no more.
    const int file = ::open(resolved.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file >= 0)
    {
        if (!from.keptBy.empty() && CopyingInto(file).mark == from.keptBy)
            ClearFile(file);
        ::close(file);
    }
    return wxString((from.folderPath + visible).c_str(), wxConvFile);
}
}
