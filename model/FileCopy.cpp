#include "model/FileCopy.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace FileCopy
{
namespace
{
// The reason of a failed system call, or of a short transfer.
int ErrorOf(ssize_t n)
{
    return n < 0 ? errno : EIO;
}
}

int CopyOver(int from, int to, off_t size, off_t* copied, long failAfter, int failError, long endAfter)
{
    std::vector<char> buffer(1 << 16);
    off_t offset = 0;
    int err = 0;
    while (offset < size && err == 0)
    {
        size_t chunk = static_cast<size_t>(std::min<off_t>(size - offset, static_cast<off_t>(buffer.size())));
        if (endAfter >= 0)
        {
            if (offset >= endAfter)
                ::_exit(9);
            chunk = std::min(chunk, static_cast<size_t>(endAfter - offset));
        }
        if (failAfter >= 0)
        {
            if (offset >= failAfter)
            {
                err = failError;
                break;
            }
            chunk = std::min(chunk, static_cast<size_t>(failAfter - offset));
        }
        const ssize_t n = ::pread(from, buffer.data(), chunk, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
        {
            err = ErrorOf(n);
            break;
        }
        ssize_t done = 0;
        while (done < n)
        {
            const ssize_t m = ::pwrite(to, buffer.data() + done, static_cast<size_t>(n - done), offset + done);
            if (m < 0 && errno == EINTR)
                continue;
            if (m <= 0)
            {
                err = ErrorOf(m);
                break;
            }
            done += m;
        }
        offset += done;
    }
    if (err == 0 && ::ftruncate(to, size) != 0)
        err = errno;
    if (err == 0 && ::fsync(to) != 0)
        err = errno;
    if (copied)
        *copied = offset;
    return err;
}

// The file keeps its length meanwhile: grown, it would hold the old version and zeros, which is
// neither version. A file system that cannot reserve room without growing the file (ext2, FAT)
// leaves it to the copy, whose failure keeps the whole new version.
int ReserveRoom(int fd, off_t oldSize, off_t size)
{
    if (size <= oldSize)
        return 0;
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) == 0)
        return 0;
    return errno == EOPNOTSUPP || errno == ENOSYS ? 0 : errno;
}

bool SameBytes(int a, int b)
{
    struct stat sa, sb;
    if (::fstat(a, &sa) != 0 || ::fstat(b, &sb) != 0 || sa.st_size != sb.st_size)
        return false;
    std::vector<char> x(1 << 16), y(1 << 16);
    for (off_t offset = 0; offset < sa.st_size;)
    {
        const ssize_t n = ::pread(a, x.data(), x.size(), offset);
        if (n <= 0 || ::pread(b, y.data(), static_cast<size_t>(n), offset) != n ||
            std::memcmp(x.data(), y.data(), static_cast<size_t>(n)) != 0)
            return false;
        offset += n;
    }
    return true;
}
}
