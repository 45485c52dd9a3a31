// Preloaded into a process that saves a file (LD_PRELOAD), this stops it with SIGKILL at one of
// the calls by which a save changes the disk, as a crash or a power cut would stop it there: once
// the process armed it (slatewise_kill_arm(N, torn)), at the Nth such call, before the call is
// made; when torn, a write at that point is made half and the process stopped in the middle of
// it. Armed with 0, it stops nothing and only counts (slatewise_kill_count), and tells when the
// first counted call came (slatewise_kill_first_call), so stops at random moments can be aimed at
// the part of a save that changes the disk. Armed slow (slatewise_slow_arm(MICROSECONDS)), each
// counted call waits that long before it is made, as on a slow disk, so two saves of one file
// started together overlap.
//
// Counted: writes to regular files (write, pwrite, pwrite64), and the calls that cut, reserve
// (fallocate, posix_fallocate), flush, name and unname files (ftruncate, fsync, fdatasync, rename,
// renameat, linkat, link, unlink, unlinkat).
// The calls are caught under both their names: a program built with 64-bit file offsets calls
// pwrite64, ftruncate64 and posix_fallocate64, others the plain names.
#undef _FILE_OFFSET_BITS
#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <ctime>
#include <time.h>
#include <unistd.h>

namespace
{
bool armed = false;
long counted = 0;
long killAt = 0;
bool torn = false;
timespec armedAt{};
timespec firstCallAt{};
long slowMicroseconds = 0;

double Seconds(const timespec& from, const timespec& to)
{
    return static_cast<double>(to.tv_sec - from.tv_sec) + static_cast<double>(to.tv_nsec - from.tv_nsec) / 1e9;
}

// True when this call is the one to stop at.
bool Counts()
{
    if (!armed)
        return false;
    if (++counted == 1)
        ::clock_gettime(CLOCK_MONOTONIC, &firstCallAt);
    if (slowMicroseconds > 0)
    {
        timespec pause{slowMicroseconds / 1000000, (slowMicroseconds % 1000000) * 1000};
        while (::nanosleep(&pause, &pause) != 0 && errno == EINTR)
        {
        }
    }
    return counted == killAt;
}

void Stop()
{
    ::kill(::getpid(), SIGKILL);
    // SIGKILL is not caught; the process never goes on.
    for (;;)
        ::pause();
}

bool IsRegular(int fd)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

template <typename F>
F Next(F, const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}
}

extern "C" {
void slatewise_kill_arm(long at, int tornWrite)
{
    armed = true;
    counted = 0;
    ::clock_gettime(CLOCK_MONOTONIC, &armedAt);
    killAt = at;
    torn = tornWrite != 0;
}

void slatewise_slow_arm(long microseconds)
{
    slowMicroseconds = microseconds;
}

long slatewise_kill_count()
{
    return counted;
}

// Seconds from the arming to the first counted call; negative before it.
double slatewise_kill_first_call()
{
    return counted > 0 ? Seconds(armedAt, firstCallAt) : -1.0;
}

ssize_t write(int fd, const void* data, size_t length)
{
    static const auto next = Next(&write, "write");
    if (IsRegular(fd) && Counts())
    {
        if (torn && length > 1)
            next(fd, data, length / 2);
        Stop();
    }
    return next(fd, data, length);
}

ssize_t pwrite(int fd, const void* data, size_t length, off_t offset)
{
    static const auto next = Next(&pwrite, "pwrite");
    if (IsRegular(fd) && Counts())
    {
        if (torn && length > 1)
            next(fd, data, length / 2, offset);
        Stop();
    }
    return next(fd, data, length, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t length, off64_t offset)
{
    static const auto next = Next(&pwrite64, "pwrite64");
    if (IsRegular(fd) && Counts())
    {
        if (torn && length > 1)
            next(fd, data, length / 2, offset);
        Stop();
    }
    return next(fd, data, length, offset);
}

#define SLATEWISE_COUNTED(ret, name, params, args)  \
    ret name params                                  \
    {                                                \
        static const auto next = Next(&name, #name); \
        if (Counts())                                \
            Stop();                                  \
        return next args;                            \
    }

SLATEWISE_COUNTED(int, ftruncate, (int fd, off_t length), (fd, length))
SLATEWISE_COUNTED(int, ftruncate64, (int fd, off64_t length), (fd, length))
SLATEWISE_COUNTED(int, posix_fallocate, (int fd, off_t offset, off_t length), (fd, offset, length))
SLATEWISE_COUNTED(int, posix_fallocate64, (int fd, off64_t offset, off64_t length), (fd, offset, length))
SLATEWISE_COUNTED(int, fallocate, (int fd, int mode, off_t offset, off_t length), (fd, mode, offset, length))
SLATEWISE_COUNTED(int, fallocate64, (int fd, int mode, off64_t offset, off64_t length), (fd, mode, offset, length))
SLATEWISE_COUNTED(int, fsync, (int fd), (fd))
SLATEWISE_COUNTED(int, fdatasync, (int fd), (fd))
SLATEWISE_COUNTED(int, rename, (const char* from, const char* to), (from, to))
SLATEWISE_COUNTED(int, renameat, (int fromDir, const char* from, int toDir, const char* to),
                  (fromDir, from, toDir, to))
SLATEWISE_COUNTED(int, link, (const char* from, const char* to), (from, to))
SLATEWISE_COUNTED(int, linkat, (int fromDir, const char* from, int toDir, const char* to, int flags),
                  (fromDir, from, toDir, to, flags))
SLATEWISE_COUNTED(int, unlink, (const char* path), (path))
SLATEWISE_COUNTED(int, unlinkat, (int dir, const char* path, int flags), (dir, path, flags))
}
