#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>
#include <wx/string.h>

// Where a file system keeps no attributes (NFS version 3, FUSE file systems that offer none, tmpfs
// before Linux 6.6), a file cannot carry the marks that tie a kept version to it (KeptVersion):
// they are kept off the file instead, in a small record of the user's own in the state folder
// (StateFolder), keyed by the identity, device and inode, of the file and of the kept version. Only
// file systems without attributes ever read or write it.
//
// An inode number is taken again by a new file once the old one is deleted, so a line of the file
// also says what it held: the length of the old version and a hash of each of its blocks, and the
// length of the new one. A copy in place leaves the file holding, from its start, the new version up
// to where it stopped and the old one after it (a block or two may hold some of each, where a write
// was cut); another file under that inode does not, and is offered nothing.
//
// The record is the user's own (another user's, or one others may write, is read as empty) and is
// replaced whole, under its lock, never written in place; each line carries a check of its own, so
// a damaged line is passed over: it loses nothing (the kept version stays on the disk) and offers
// nothing.
namespace KeptVersionRecord
{
// What the file would carry: the mark of the save that copies into it, and what tells that file
// from a later one of the same inode.
struct FileLine
{
    std::string fileKey;
    std::string mark;
    off_t oldSize = 0;
    off_t newSize = 0;
    size_t blockSize = 0;
    std::vector<uint64_t> oldBlocks;
};

// What the kept version would carry: the file it was kept for and the save that kept it, its length,
// and the folder it lies in (an absolute path), where it is found under any of the names the
// program gives it there.
struct KeptLine
{
    std::string keptKey;
    off_t size = 0;
    std::string fileKey;
    std::string mark;
    std::string folder;
};

// The line of the file, or of the kept version, of that identity; false when there is none.
bool FileSays(const std::string& fileKey, FileLine& line);
bool KeptSays(const std::string& keptKey, KeptLine& line);
// The kept version of that save of the file.
bool KeptBy(const std::string& fileKey, const std::string& mark, KeptLine& line);
// The line as the record writes it, to be put back later by Restore.
std::string Text(const FileLine& line);

// Where the kept version lies now (the folder and one of its names), or empty when it is gone;
// temporary names count only when asked for (a save that is still to give it its kept name).
std::string Locate(const KeptLine& line, bool temporaryToo = false);
// Describes the old version of the file (open for reading) a save is about to copy newSize bytes
// over.
bool Describe(int file, off_t newSize, FileLine& line);
// Whether the file (open for reading) holds what a copy of the kept version over the old version
// leaves wherever it stops, or the kept version whole.
bool HoldsACopyStopped(const FileLine& line, int file, int kept);

// The save of the mark is about to copy the kept version into the file: both lines are written,
// replacing what the record said of either before. Empty, or why the record could not be written.
wxString Keep(const FileLine& file, const KeptLine& kept);
// What the record says of the file becomes the line given (as Text wrote it; empty: nothing).
void Restore(const std::string& fileKey, const std::string& text);
// The file holds one whole version: what the record said of it goes (only the save of that mark,
// when one is given).
void Clear(const std::string& fileKey, const std::string& mark = std::string());
// The kept version of that identity was settled (kept aside for the teacher): what the record says
// of it, and of its save, goes.
void Forget(const std::string& keptKey);
}
