#pragma once

#include <functional>
#include <string>
#include <sys/stat.h>
#include <wx/string.h>

// A program shipped beside this one, opened and checked for being safe to start. A program runs
// with all the user's rights, so one that another user could have replaced is not started: the
// file must be root's or the user's own and writable by no one else, and so must its folder.
//
// The path is walked once, a name at a time, each opened without following a link, and each
// folder and the file are checked on what was opened; what is started is that very file
// (ProgramStarter), never the path looked up again, so nothing put in its place meanwhile runs.
// A folder on the way others may write counts only when it is sticky (/tmp), where they cannot
// replace what is not theirs; a symbolic link on the way is followed only when root or the user
// owns it and the folder it lies in.
class TrustedProgram
{
public:
    explicit TrustedProgram(const wxString& path);
    ~TrustedProgram();
    TrustedProgram(const TrustedProgram&) = delete;
    TrustedProgram& operator=(const TrustedProgram&) = delete;

    const wxString& GetPath() const { return path; }
    // Nothing is at the path (the file, or a folder on the way, is missing).
    bool IsMissing() const { return missing; }
    // Opened and checked: GetDescriptor() is the file to start.
    bool IsTrusted() const { return descriptor >= 0; }
    // Why a program that is there may not be started.
    const wxString& GetReason() const { return reason; }
    // The checked file, opened for nothing but starting it (O_PATH); -1 unless trusted.
    int GetDescriptor() const { return descriptor; }

    // Runs with the path once a program was checked and before it is started: tests change what
    // the path names at that moment.
    static void SetCheckedHookForTesting(std::function<void(const wxString& path)> hook);

private:
    struct Walk;

    void Check();
    std::string AbsolutePath();
    bool WalkFrom(Walk& walk, const std::string& from);
    bool FollowLink(Walk& walk, int link, const struct stat& st, const std::string& here);

    wxString path;
    wxString reason;
    int descriptor = -1;
    bool missing = false;
};
