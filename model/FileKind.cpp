/*
 * Turns a file mode into the reason the file is refused: empty for a regular file, otherwise a
 * sentence naming its kind.
 */
#include "model/FileKind.h"

#include <cerrno>
#include <sys/stat.h>
#include <wx/intl.h>

#include "model/SystemReason.h"

namespace FileKind
{
wxString WhyNotRegular(mode_t mode)
{
    if (S_ISREG(mode))
        return wxString();
    // The system's own words, as every other reason a file is refused.
    if (S_ISDIR(mode))
        return SystemReason(EISDIR);
    if (S_ISFIFO(mode))
        return _("It is a named pipe (FIFO), not a regular file.");
    if (S_ISCHR(mode))
        return _("It is a character device, not a regular file.");
    if (S_ISBLK(mode))
        return _("It is a block device, not a regular file.");
    if (S_ISSOCK(mode))
        return _("It is a socket, not a regular file.");
    // Any other kind, a symbolic link's mode among them, still gets a reason, so only a regular
    // mode returns empty.
    return _("It is not a regular file.");
}
}
