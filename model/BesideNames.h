#pragma once

#include <cstddef>
#include <functional>
#include <string>

// The names the program gives its own files beside a file it saves: the temporary file a save
// writes first (.NAME.slatewise-save-XXXXXX), the complete version a copy into a file of several
// names keeps while it runs (.NAME.slatewise-unfinished-XXXXXX) and the same version kept for the
// teacher under a name a file dialog shows (NAME.new-XXXXXX). Each begins with the target's name,
// cut so that the tag and the random tail still fit in a name, and each is made in the open folder,
// so that the folder's path and the name need not fit together in the system's limit for a path.
namespace BesideNames
{
// Hidden, and carrying the program's mark, so a left-over one is never taken for a document and
// no clean-up touches another program's files.
extern const char kTemporaryTag[];
extern const char kUnfinishedTag[];
extern const char kKeptTag[];
constexpr size_t kRandomTail = 6;   // as the XXXXXX of mkstemp
constexpr size_t kMaxNameBytes = 255;

// The folder of a path with its last slash ("" for a bare name), and the name after it.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);
// Letters and digits, as mkstemp gives, drawn from the system's random source.
std::string RandomTail(size_t length = kRandomTail);
// The start of a hidden name of the program's own beside a file of that name.
std::string StemFor(const std::string& targetName, const char* tag);
// The start of the name a file dialog shows for the complete version kept for that file.
std::string VisibleStemFor(const std::string& targetName);
// Whether a name is a hidden one of the program's with that tag; the (maybe cut) name of the file
// it was made for goes to targetName.
bool IsHidden(const std::string& name, const char* tag, std::string* targetName = nullptr);
// Whether a name is that of a complete version kept under a name a file dialog shows.
bool IsVisibleKept(const std::string& name);

int OpenFolder(const std::string& folder);
// The path the system gives an open folder now, with its last slash; empty when it cannot tell.
std::string PathOfFolder(int folder);
// Makes a new file of a fresh name (prefix and a random tail) in the open folder, for its owner
// alone; the name goes to name.
int MakeBeside(int folder, const std::string& prefix, std::string& name);
// Gives a file of the folder a second, fresh name (prefix and a random tail), never one in use.
bool LinkBeside(int folder, const std::string& from, const std::string& prefix, std::string& name);
// Calls back with each name in the open folder, until the callback answers false.
void ForEachName(int folder, const std::function<bool(const std::string& name)>& visit);
}
