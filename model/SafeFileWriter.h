#pragma once

#include <cstddef>
#include <wx/string.h>

// Writes a file so that it is either complete or not there at all: the bytes go to a temporary
// file beside the target, every write and the close are checked, and only then is the temporary
// file renamed over the target. On any failure the temporary file is removed and the old target
// is left as it was.
class SafeFileWriter
{
public:
    // Test hooks standing in for faults a desktop meets (a full disk, a failed rename).
    struct Faults
    {
        long failAfterBytes = -1;   // writes fail once this many bytes are written (-1: never)
        bool failRename = false;    // the final rename fails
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

    // Writes a whole buffer in one go.
    static bool WriteFile(const wxString& path, const void* data, size_t length, wxString* error);

private:
    bool Fail(const wxString& reason);

    wxString target;
    wxString tempPath;
    wxString error;
    int fd = -1;
    size_t written = 0;
    bool committed = false;
};
