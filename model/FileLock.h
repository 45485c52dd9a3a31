#pragma once

#include <cstddef>
#include <vector>
#include <wx/string.h>

// An advisory lock (flock) on the file a path names, symbolic links followed, held for the
// scope. Every program window that appends to or rewrites a shared file takes it exclusively,
// and a reader takes it shared, so no append is lost to a rewrite and no reader sees half a
// record.
//
// A lock another program holds is waited for a few seconds at most, never longer: the window
// that asked stays answerable. Then IsBusy() tells, and the error says who holds it, so the caller
// can ask the user to try again or to cancel.
//
// A rewrite renames a new file over the path, and a lock held on the file it replaced protects
// nothing: once locked, the lock is checked to be on the file the path names now, and taken
// again on that file when it is not.
class FileLock
{
public:
    enum Mode
    {
        SHARED,
        EXCLUSIVE
    };

    // openFlags are those of open(2) (O_RDONLY, O_WRONLY | O_APPEND | O_CREAT, ...); a file
    // created by them gets createMode less the umask.
    FileLock(const wxString& path, Mode mode, int openFlags, unsigned createMode = 0666);
    // Locks a file the caller opened, which the lock then owns (and closes, also when it could
    // not be locked).
    FileLock(int openedFile, Mode mode);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool IsLocked() const { return fd >= 0; }
    // True when another program held the lock the whole wait long.
    bool IsBusy() const { return busy; }
    // True when the open failed because there is no file (and openFlags did not create one).
    bool IsMissing() const { return missing; }
    // The reason when the file could not be opened or locked.
    const wxString& GetError() const { return error; }
    int GetDescriptor() const { return fd; }

    // The file's length now, or -1 with the reason.
    long long GetSize();
    // Every byte of the file, refused by its size before anything is read when it is larger than
    // maxBytes.
    bool ReadAll(std::vector<unsigned char>& bytes, size_t maxBytes);

    // How long a lock held by another program is waited for (a few seconds).
    static void SetWaitForTesting(int milliseconds);

private:
    bool Fail(int err);
    // Takes the lock on the open file, waiting a few seconds at most; false when it could not.
    bool Take(Mode mode);

    int fd = -1;
    bool missing = false;
    bool busy = false;
    wxString error;
};
