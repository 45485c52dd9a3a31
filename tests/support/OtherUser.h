#pragma once

#include <string>
#include <sys/types.h>

#include <wx/string.h>

// Another user of the machine, `nobody`, acting in a process of its own: the test stays the
// teacher (root in CI) and sets up the shared folder; what another user would do there (plant a
// link, make a folder first) runs as nobody, through setpriv, so the system itself says what that
// user may do.
//
// For the scope, fs.protected_symlinks is off where the test may change it, so what is tested is
// the program's own rule for links and not the system's; where it may not, the program's rule
// holds alike, as it never lets the system follow a link it has not checked.
class OtherUser
{
public:
    OtherUser();
    ~OtherUser();
    OtherUser(const OtherUser&) = delete;
    OtherUser& operator=(const OtherUser&) = delete;

    // Whether the other user can act here (the test runs as root and setpriv is installed); when
    // not, why.
    bool IsAvailable() const { return available; }
    const std::string& GetReason() const { return reason; }
    uid_t Uid() const { return uid; }
    gid_t Gid() const { return gid; }

    // Runs a shell command as nobody; true when it ended with status 0.
    bool Run(const std::string& command) const;
    // A path in single quotes for such a command.
    static std::string Quoted(const wxString& path);

private:
    bool available = false;
    std::string reason;
    uid_t uid = 0;
    gid_t gid = 0;
    std::string savedProtection;
};
