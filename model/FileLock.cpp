#include "model/FileLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/intl.h>

#include "model/FileKind.h"

namespace
{
// Each retry means another window replaced the file between our open and our lock; a few in a
// row only happen when something replaces it without pause.
constexpr int kMaxAttempts = 100;
}

FileLock::FileLock(const wxString& path, Mode mode, int openFlags, unsigned createMode)
{
    const std::string name(path.fn_str());
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt)
    {
        // Never waits on a named pipe put where the file belongs; it is refused below.
        fd = ::open(name.c_str(), openFlags | O_CLOEXEC | O_NONBLOCK, static_cast<mode_t>(createMode));
        if (fd < 0)
        {
            missing = errno == ENOENT;
            Fail(errno);
            return;
        }
        int locked;
        do
            locked = ::flock(fd, mode == EXCLUSIVE ? LOCK_EX : LOCK_SH);
        while (locked != 0 && errno == EINTR);
        if (locked != 0)
        {
            Fail(errno);
            return;
        }
        struct stat held, named;
        if (::fstat(fd, &held) != 0)
        {
            Fail(errno);
            return;
        }
        const wxString kind = FileKind::WhyNotRegular(held.st_mode);
        if (!kind.empty())
        {
            error = kind;
            Fail(EINVAL);
            return;
        }
        if (::stat(name.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
            return;
        ::close(fd);
        fd = -1;
    }
    Fail(EAGAIN);
}

FileLock::~FileLock()
{
    // Closing the descriptor releases the lock.
    if (fd >= 0)
        ::close(fd);
}

bool FileLock::Fail(int err)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    if (error.empty())
        error = wxString::FromUTF8(std::strerror(err));
    return false;
}

long long FileLock::GetSize()
{
    struct stat st;
    if (fd < 0)
        return -1;
    if (::fstat(fd, &st) != 0)
    {
        error = wxString::FromUTF8(std::strerror(errno));
        return -1;
    }
    if (S_ISDIR(st.st_mode))
    {
        error = wxString::FromUTF8(std::strerror(EISDIR));
        return -1;
    }
    return static_cast<long long>(st.st_size);
}

bool FileLock::ReadAll(std::vector<unsigned char>& bytes, size_t maxBytes)
{
    bytes.clear();
    const long long size = GetSize();
    if (size < 0)
        return false;
    if (static_cast<unsigned long long>(size) > maxBytes)
    {
        error = wxString::Format(_("The file is larger than %zu MB, more than this program ever writes."),
                                 maxBytes / (1024 * 1024));
        return false;
    }
    try
    {
        bytes.resize(static_cast<size_t>(size));
    }
    catch (const std::bad_alloc&)
    {
        error = wxString::FromUTF8(std::strerror(ENOMEM));
        return false;
    }
    size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            error = wxString::FromUTF8(std::strerror(errno));
            bytes.clear();
            return false;
        }
        if (n == 0)
            break;
        done += static_cast<size_t>(n);
    }
    // The file can only be shorter than its length said if something ignored the lock.
    bytes.resize(done);
    return true;
}
