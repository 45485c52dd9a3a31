#pragma once

#include <string>
#include <wx/string.h>

struct stat;

// The complete new version a save into a file of several names keeps beside the name it saves
// through while it copies that version into the file: should the copy stop part-way (a kill, a
// power cut, a full disk), the file holds part of each version and this is the only whole one.
//
// It belongs to the file, not to a folder or a name: it carries the file's identity (device and
// inode) and the mark of the save that kept it, and the file carries the same mark and where the
// version is kept, as attributes of each, so an open through any name of the file finds it, and
// a later save of the file, through any name, tells that it is stale (the file no longer carries
// its mark) and removes it. A kept version is offered, and finished, only while the file still
// carries its mark: never over a later whole save.
//
// Where the file system keeps no attributes, a kept version is found beside the name opened only,
// as versions before kept it, and offered while its bytes differ from the file's.
namespace KeptVersion
{
// What the file says of a save that copies into it, or was stopped doing so: that save's mark and
// where its version is kept (an absolute path; empty when it was too long to record).
struct Copying
{
    std::string mark;
    std::string keptAt;
    bool Exists() const { return !mark.empty(); }
};

// The file's identity as a kept version records it.
std::string FileKey(const struct stat& st);
// A mark no other save carries.
std::string NewMark();
// Whether an attribute is one of the program's marks, which belong to no file's content.
bool IsMark(const char* attributeName);

Copying CopyingInto(int file);
Copying CopyingAt(const std::string& path);
// Marks the complete version (open) as kept for the file by the save of that mark; 0, or the reason
// (ENOTSUP where the file system keeps no attributes).
int MarkKept(int kept, const std::string& fileKey, const std::string& mark);
// Takes the save's mark off a kept version, which is then found as an unmarked one is: for a file
// that could not be marked.
void UnmarkKept(int kept);
// Marks the file as copied into by that save; 0 or the reason. Where the version is kept is
// recorded where it fits.
int MarkFile(int file, const Copying& copying);
// Puts the file's marks back as they were (none, when before is empty).
void RestoreFile(int file, const Copying& before);
// The save is done, or settled: the file holds one whole version.
void ClearFile(int file);
// Removes the version an earlier save of the file kept, once a later save superseded it (a later
// whole version is in the file, or a later complete version is kept for it). A version another
// save still copies from (it holds the version's lock) stays, and so does one kept under a name the
// teacher was told.
void RemoveSuperseded(const Copying& earlier, const std::string& fileKey);
// Removes the versions kept in the open folder for the file (by its key) that no save still copies
// from.
void RemoveStaleIn(int folder, const std::string& fileKey);

// For the file at the path (which names no link): the complete version of a save of it that did
// not finish, found from any of its names, when the file still carries that save's mark; empty when
// there is none. Stale ones found on the way are removed, and so is one the file already holds.
wxString Find(const std::string& resolved);
// Completes that save: every name of the file gets the complete version, which then goes. Under
// the lock every writer of the file takes; refused when the file was saved again meanwhile.
bool Finish(const std::string& resolved, const wxString& kept, wxString* error);
// Keeps the complete version under a name a file dialog shows, for a teacher who opens the file as
// it is, and settles the save: it is offered no more. That name, or empty with the reason.
wxString KeepAside(const std::string& resolved, const wxString& kept, wxString* error);
}
