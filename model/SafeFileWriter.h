#pragma once

#include <cstddef>
#include <functional>
#include <wx/string.h>

#include "model/FileIdentity.h"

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
// - a file with several hard links is written in place, so every name keeps showing the one
//   file: only once the whole new content is in the temporary file and the room for it is
//   reserved are the bytes copied over the old ones, into the very file that was checked (a link
//   or another file put in its place meanwhile is not followed); should that copy fail part-way,
//   the complete new version is kept beside it under a fresh name (NAME.new-XXXXXX), which the
//   error tells;
// - a file that changed on disk since it was read (given its identity then) or since the save
//   began is not overwritten: IsChangedOnDisk() tells the caller, who may ask the user.
// Temporary files this program left beside its targets (a process killed before the rename) are
// removed at the next save to that folder, once they are older than the running program.
class SafeFileWriter
{
public:
    // Where a save stands, for the test hook below.
    enum Step
    {
        STEP_CHECKED,     // the target was checked; nothing is written yet
        STEP_COMMITTING,  // the new content is whole and on the disk; the target is checked again next
        STEP_IN_PLACE     // checked again; the copy into a file with several names starts next
    };

    // Test hooks standing in for faults a desktop meets (a full disk, a failed rename, another
    // program changing the file while it is saved).
    struct Faults
    {
        long failAfterBytes = -1;          // writes fail once this many bytes are written (-1: never)
        bool failRename = false;           // the final rename fails
        long failInPlaceAfterBytes = -1;   // the copy into a hard-linked file fails after this many bytes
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
    // found it must still be there at the rename.
    explicit SafeFileWriter(const wxString& targetPath, const FileIdentity* expected = nullptr,
                            NewFile newFile = NEW_FILE_USUAL);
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
                          NewFile newFile = NEW_FILE_USUAL);

    // Run under the lock, before an append writes: may read the file (it is open for reading and
    // writing) and cut it; false, with the reason, stops the append.
    using BeforeAppend = std::function<bool(FileLock& lock, wxString* error)>;
    // Adds the bytes after the file's last byte in a single write, under the exclusive lock that
    // every appender and rewriter of the file takes (FileLock), creating the file when it is
    // missing. A file that would grow beyond maxFileBytes is left alone; a short write is cut
    // back to the old length. False, with the reason, when nothing was added. The bytes already
    // in the file are never rewritten (but by before), so no fault of an append can cost them.
    static bool AppendToFile(const wxString& path, const void* data, size_t length, size_t maxFileBytes,
                             wxString* error, const BeforeAppend& before = BeforeAppend(),
                             NewFile newFile = NEW_FILE_USUAL);

    // The file the path leads to when one of its names is a symbolic link (the one a save would
    // write); empty when it names no link, or a link no save follows.
    static wxString WhereLinksLead(const wxString& path);

    // Whether a file name is one this program gives its temporary files.
    static bool IsTemporaryName(const wxString& name);

private:
    bool Fail(const wxString& reason);
    bool FailWith(int err);
    bool FailChanged();
    bool CopyInPlace();

    wxString target;
    wxString tempPath;
    wxString error;
    // The file at the target as the save found it, and as the save left it.
    FileIdentity baseline;
    FileIdentity writtenIdentity;
    int fd = -1;
    size_t written = 0;
    bool committed = false;
    bool inPlace = false;
    bool changedOnDisk = false;
};
