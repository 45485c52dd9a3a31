#pragma once

#include <cerrno>
#include <cstddef>
#include <functional>
#include <string>
#include <wx/string.h>

#include "model/FileIdentity.h"
#include "model/KeptVersion.h"

class FileLock;

// Writes a file so that it is either complete or not there at all: the bytes go to a temporary
// file beside the target, every write and the close are checked, the bytes are on the disk, and
// only then is the temporary file renamed over the target. On any failure the temporary file is
// removed and the old target is left as it was.
//
// The user's file stays what it was:
// - a symbolic link is followed: the file it names is replaced and the link stays a link; but in a
//   folder that is sticky and open to everyone (/tmp, a class share), only a link of the user's
//   own or of the folder's owner, as the system does with fs.protected_symlinks; another's is
//   refused, with where it leads;
// - the new file takes the old one's permission bits, access list and user attributes, and its
//   owner and group where the process may set them; the permissions are never wider than the old
//   file's, not even for a moment;
// - a file the user may not write, or one that no one may write (a read-only file, which root
//   could otherwise overwrite), is refused with the reason, as a read-only folder is, and so is
//   anything that is not a regular file (a named pipe, a device);
// - a file with several hard links is written in place (InPlaceCopy), so every name keeps showing
//   the one file: only once the whole new content is on the disk beside it, under a name of its
//   own (.NAME.slatewise-unfinished-XXXXXX), marked as the file's, and the room for it is
//   reserved, are the bytes copied over the old ones, into the very file that was checked (a link
//   or another file put in its place meanwhile is not followed), under the file's lock, which a
//   second save of the file waits for; that copy goes once the file holds the new version. Should
//   the program stop part-way, one whole version stays reachable by a name, from every name of
//   the file (KeptVersion): FindUnfinished() finds it at the next open, FinishUnfinished()
//   completes the save from it, and a later whole save of the file makes it stale. Should the
//   copy fail part-way, the error tells the reason and where the complete new version is kept,
//   which the next open offers too;
// - in a folder that is sticky and open to everyone (/tmp, a class share), a file of another
//   user's (not the folder's owner) is never written, whatever its number of names, as the system
//   does with fs.protected_regular: what the teacher writes there, that user could read; and a
//   file of several names is not written in place there (anyone could have made a name of it that
//   reaches another file of the teacher's): it is replaced through the name saved to, or refused;
// - a path the system does not take (4,096 bytes or more, or a name of more than 255) is refused
//   before anything is written;
// - on a file system without permissions (FAT on a USB stick, some network shares) a file is
//   saved over as a new one is: the rights the system cannot set are not asked for;
// - a file that changed on disk since it was read (given its identity then) or since the save
//   began is not overwritten: IsChangedOnDisk() tells the caller, who may ask the user.
// Temporary files this program left beside a file (a process killed before the rename) are removed
// at the next save to that folder, once no save holds them: the file was never touched before its
// complete version had a name of another kind. Beside a file that is gone, a left temporary may
// hold the only whole version and is never removed.
class SafeFileWriter
{
public:
    // Where a save stands, for the test hook below.
    enum Step
    {
        STEP_CHECKED,     // the target was checked; nothing is written yet
        STEP_COMMITTING,  // the new content is whole and on the disk; the target is checked again next
        STEP_IN_PLACE,    // checked again; the copy into a file with several names starts next
        STEP_COPYING      // the complete version is kept beside that file; its old bytes go next
    };

    // Test hooks standing in for faults a desktop meets (a full disk, a failed rename, another
    // program changing the file while it is saved).
    struct Faults
    {
        long failAfterBytes = -1;          // writes fail once this many bytes are written (-1: never)
        bool failRename = false;           // the final rename fails
        long failInPlaceAfterBytes = -1;   // the copy into a hard-linked file fails after this many bytes
        int failInPlaceError = EIO;        // with this reason
        int failInPlaceAttempts = -1;      // on so many attempts (-1: every one)
        long endInPlaceAfterBytes = -1;    // the process ends there, as a kill would end it
        // Runs at each step with the path of the file the save replaces.
        std::function<void(Step, const wxString&)> atStep;
    };
    static void SetFaultsForTesting(const Faults& faults);

    // The permissions a file gets that did not exist: those every program gives (all but what the
    // umask takes), or the user's alone, for the user's own data (the question bank holds the
    // answers of tests).
    enum NewFile
    {
        NEW_FILE_USUAL,
        NEW_FILE_PRIVATE
    };

    // expected: what the file was when the caller read or last wrote it; a file there that is no
    // longer that one is left alone (a missing one is written). Without it, the file as the save
    // found it must still be there at the rename. held: the file's lock (FileLock), when the caller
    // holds it already for a read-modify-write; the copy into a file of several names takes it
    // otherwise.
    explicit SafeFileWriter(const wxString& targetPath, const FileIdentity* expected = nullptr,
                            NewFile newFile = NEW_FILE_USUAL, const FileLock* held = nullptr);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    bool Write(const void* data, size_t length);
    // Flushes to the disk, closes and renames over the target. False (with GetError) when
    // anything failed.
    bool Commit();

    // The reason of the first failure, for the message shown to the user.
    const wxString& GetError() const { return error; }
    // Whether the save failed because the file changed on disk, not for a fault of its own.
    bool IsChangedOnDisk() const { return changedOnDisk; }
    const wxString& GetTemporaryPath() const { return tempPath; }
    // The file that is replaced: the target with its symbolic links followed.
    const wxString& GetResolvedPath() const { return target; }
    // The file as this save left it, once Commit succeeded.
    const FileIdentity& GetWrittenIdentity() const { return writtenIdentity; }

    // Writes a whole buffer in one go.
    static bool WriteFile(const wxString& path, const void* data, size_t length, wxString* error,
                          NewFile newFile = NEW_FILE_USUAL, const FileLock* held = nullptr);

    // Run under the lock, before an append writes: may read the file (it is open for reading and
    // writing) and cut it; false, with the reason, stops the append.
    using BeforeAppend = std::function<bool(FileLock& lock, wxString* error)>;
    // Adds the bytes after the file's last byte in a single write, under the exclusive lock that
    // every appender and rewriter of the file takes (FileLock), creating the file when it is
    // missing. A file that would grow beyond maxFileBytes is left alone, and so are one whose last
    // save did not finish and one of several names in a folder open to everyone; a short write is
    // cut back to the old length. False, with the reason, when nothing was added; *lockBusy then tells
    // whether another program held the lock (trying again later may succeed). The bytes already
    // in the file are never rewritten (but by before), so no fault of an append can cost them.
    static bool AppendToFile(const wxString& path, const void* data, size_t length, size_t maxFileBytes,
                             wxString* error, const BeforeAppend& before = BeforeAppend(),
                             NewFile newFile = NEW_FILE_USUAL, bool* lockBusy = nullptr);

    // The file the path leads to when one of its names is a symbolic link (the one a save would
    // write); empty when it names no link, or a link no save follows.
    static wxString WhereLinksLead(const wxString& path);

    // Whether a file name is one this program gives its temporary files.
    static bool IsTemporaryName(const wxString& name);

    // The complete new version an in-place save of the file kept when it was stopped before it
    // was done (the file may hold part of each version), found from any name of the file; empty
    // when there is none, or when the file was saved whole again since. Stale ones, and one the
    // file already holds whole, are removed on the way. Where a kept version can be told neither
    // older nor newer than what the file holds (a file system without attributes, the file changed
    // since by other means), it is not offered: given setAside, it is kept under a name a file
    // dialog shows, which setAside gets, to be told to the teacher.
    static wxString FindUnfinished(const wxString& path, wxString* setAside = nullptr);
    // Why nothing may be added to the file now: the last save of it did not finish (the reason says
    // where the complete version is kept); empty when it may. Appends, which keep the file's bytes,
    // ask this first.
    static wxString UnfinishedSaveRefusal(const wxString& path);
    // Completes that save: the file (every name of it) gets the complete version, which then goes;
    // refused when the file was saved again since.
    static bool FinishUnfinished(const wxString& path, const wxString& unfinished, wxString* error);
    // Keeps the complete version under a name of its own that a file dialog shows (NAME.new-XXXXXX),
    // for a teacher who opens the file as it is, and settles the save (it is offered no more); that
    // name, or empty with the reason.
    static wxString KeepUnfinishedAside(const wxString& path, const wxString& unfinished, wxString* error);

private:
    bool Fail(const wxString& reason);
    bool FailWith(int err);
    bool FailChanged();
    bool TakeBaseline(const std::string& resolved, const struct stat& old, const FileIdentity* expected);
    bool MakeTemporary(const std::string& resolved);
    void TakeOverRights(const std::string& resolved, const struct stat& old);

    wxString target;
    wxString tempPath;
    wxString error;
    // The file at the target as the save found it, and as the save left it.
    FileIdentity baseline;
    FileIdentity writtenIdentity;
    int fd = -1;
    // The target's folder, open: the temporary file and the kept copy are named in it, so a path as
    // long as the system takes for the target still saves.
    int folderFd = -1;
    std::string tempName;
    // The file of one name it replaces (device and inode), and what that file said of a save
    // stopped part-way: a complete version kept for it is stale once this save succeeds.
    std::string replacedKey;
    KeptVersion::Copying replacedCopying;
    const FileLock* held = nullptr;
    size_t written = 0;
    bool committed = false;
    bool inPlace = false;
    bool changedOnDisk = false;
};
