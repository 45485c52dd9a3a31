#pragma once

#include <cstddef>
#include <wx/string.h>

// Writes a file so that it is either complete or not there at all: the bytes go to a temporary
// file beside the target, every write and the close are checked, and only then is the temporary
// file renamed over the target. On any failure the temporary file is removed and the old target
// is left as it was.
//
// The user's file stays what it was:
// - a symbolic link is followed: the file it names is replaced and the link stays a link;
// - the new file takes the old one's permission bits, and its owner and group where the process
//   may set them;
// - a file the user may not write, or one that no one may write (a read-only file, which root
//   could otherwise overwrite), is refused with the reason, as a read-only folder is;
// - a file with several hard links is written in place, so every name keeps showing the one
//   file: only once the whole new content is in the temporary file and the room for it is
//   reserved are the bytes copied over the old ones.
// Temporary files this program left beside its targets (a process killed before the rename) are
// removed at the next save to that folder, once they are older than the running program.
class SafeFileWriter
{
public:
    // Test hooks standing in for faults a desktop meets (a full disk, a failed rename).
    struct Faults
    {
        long failAfterBytes = -1;          // writes fail once this many bytes are written (-1: never)
        bool failRename = false;           // the final rename fails
        long failInPlaceAfterBytes = -1;   // the copy into a hard-linked file fails after this many bytes
    };
    static void SetFaultsForTesting(const Faults& faults);

    explicit SafeFileWriter(const wxString& targetPath);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    bool Write(const void* data, size_t length);
    // Flushes, closes and renames over the target. False (with GetError) when anything failed.
    bool Commit();

    // The reason of the first failure, for the message shown to the user.
    const wxString& GetError() const { return error; }
    const wxString& GetTemporaryPath() const { return tempPath; }
    // The file that is replaced: the target with its symbolic links followed.
    const wxString& GetResolvedPath() const { return target; }

    // Writes a whole buffer in one go.
    static bool WriteFile(const wxString& path, const void* data, size_t length, wxString* error);

    // Adds the bytes after the file's last byte in a single write, under the exclusive lock that
    // every appender and rewriter of the file takes (FileLock), creating the file when it is
    // missing. A file that would grow beyond maxFileBytes is left alone; a short write is cut
    // back to the old length. False, with the reason, when nothing was added. The bytes already
    // in the file are never rewritten, so no fault of an append can cost them.
    static bool AppendToFile(const wxString& path, const void* data, size_t length, size_t maxFileBytes,
                             wxString* error);

    // Whether a file name is one this program gives its temporary files.
    static bool IsTemporaryName(const wxString& name);

private:
    bool Fail(const wxString& reason);
    bool FailWith(int err);
    bool CopyInPlace();

    wxString target;
    wxString tempPath;
    wxString error;
    int fd = -1;
    size_t written = 0;
    bool committed = false;
    bool inPlace = false;
};
