#pragma once

#include <sys/types.h>
#include <wx/msgdlg.h>
#include <wx/string.h>
#include <wx/testing.h>

// Another program holding a file's lock (flock), in a process of its own, until let go: a second
// window stuck in a long write, or another user's process that took a shared lock on a file it
// may read. The holder lets go after five seconds by itself, so a program that waited for it in
// flock without end would be seen to wait that long.
class HeldLock
{
public:
    // operation: LOCK_EX or LOCK_SH; the file is made when missing.
    HeldLock(const wxString& path, int operation);
    ~HeldLock();
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    void Release();
    pid_t Pid() const { return child; }

private:
    int release[2] = {-1, -1};
    pid_t child = 0;
};

// Answers the question the program asks about a held lock ("Try Again" or "Cancel"): lets the
// holder go and tries again, or, without a holder to let go, cancels; the message goes to message.
struct LockQuestion : wxExpectModalBase<wxMessageDialog, LockQuestion>
{
    LockQuestion(HeldLock* letGo, wxString* message) : letGo(letGo), message(message) {}
    int OnInvoked(wxMessageDialog* box) const override
    {
        *message = box->GetMessage();
        if (!letGo)
            return wxID_NO;
        letGo->Release();
        return wxID_YES;
    }
    HeldLock* letGo;
    wxString* message;
};
