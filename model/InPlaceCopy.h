#pragma once

#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <wx/string.h>

#include "model/FileIdentity.h"
#include "model/SafeFileWriter.h"

class FileLock;

// The copy of a save's complete new content into a file of several names, so every name keeps
// showing the one file. Before one old byte is overwritten, the content takes a name of its own
// beside the name saved through (KeptVersion), which reaches the disk, and the file is marked as
// copied into by this save; so wherever the copy stops (a crash, a kill, a full disk) one whole
// version stays reachable by a name, found from every name of the file. The file's lock (the one
// every appender and rewriter takes) is held from the check that the file is still the one the
// save began with to the flush of the last byte: a second save of the file, from another window or
// program, waits, and is then told the file changed on disk.
class InPlaceCopy
{
public:
    // target: the file saved (no link); baseline: the file as the save found it; held: a lock the
    // caller already holds on it, or NULL.
    InPlaceCopy(const std::string& target, const FileIdentity& baseline, const FileLock* held);

    // from: the complete content, size bytes, on the disk under the temporary name in the open
    // folder, its lock held while the save runs (which tells any other save that it is still
    // needed); the name goes (tempName is emptied) once the content is kept under another.
    bool Run(int from, off_t size, int folder, std::string& tempName, const SafeFileWriter::Faults& faults);

    // The reason of a failure; empty when the file changed on disk, which the caller tells.
    const wxString& GetError() const { return error; }
    bool IsChangedOnDisk() const { return changedOnDisk; }
    const FileIdentity& GetWrittenIdentity() const { return writtenIdentity; }

private:
    struct Copy;

    // The steps of a run, in order; each says false once the copy cannot go on.
    int OpenUnchanged(struct stat& st);
    bool StillNamed(int out, struct stat& st);
    bool MarkVersion(Copy& copy);
    bool KeepBeside(Copy& copy, std::string& tempName);
    bool MarkFile(Copy& copy);
    static int CopyOver(const Copy& copy, const SafeFileWriter::Faults& faults, off_t& copied);
    bool Finish(const Copy& copy);
    static void Withdraw(const Copy& copy);
    bool LeavePartial(Copy& copy, int err);

    bool Fail(const wxString& reason);
    bool FailWith(int err);
    bool FailChanged();

    std::string target;
    FileIdentity baseline;
    const FileLock* held;
    wxString error;
    bool changedOnDisk = false;
    FileIdentity writtenIdentity;
};
