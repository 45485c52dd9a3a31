#pragma once

#include <ctime>
#include <sys/types.h>
#include <wx/string.h>

struct stat;

// What tells a file on disk from another, and from itself changed since: its device and inode, its
// length, its modification time and its change time. A document takes it when it reads or writes
// its file, so the next save can tell that another program (a second window, a sync tool, a
// colleague) replaced or rewrote the file meanwhile. A program may set the modification time back
// after rewriting a file in place (touch -d), and the length may stay the same; the change time
// is the system's own and moves with every write, so such a rewrite is seen all the same.
class FileIdentity
{
public:
    // No file.
    FileIdentity() = default;
    static FileIdentity Of(const struct stat& st);
    // Of the file at path, its symbolic links followed; no file when nothing is there.
    static FileIdentity OfPath(const wxString& path);
    // Of an open file; no file when it cannot be asked.
    static FileIdentity OfDescriptor(int fd);

    bool Exists() const { return exists; }
    // The same inode on the same device, whatever its content.
    bool SameFile(const FileIdentity& other) const;
    // The same file with the same length, modification time and change time; no file equals no
    // file.
    bool operator==(const FileIdentity& other) const;
    bool operator!=(const FileIdentity& other) const { return !(*this == other); }

private:
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
};
