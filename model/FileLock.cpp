#include "model/FileLock.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <new>
#include <pwd.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <wx/intl.h>

#include "model/FileKind.h"
#include "model/SystemReason.h"

namespace
{
// Each retry means another window replaced the file between our open and our lock; a few in a
// row only happen when something replaces it without pause.
constexpr int kMaxAttempts = 100;
// A lock is held for an append or a rewrite, a fraction of a second: one held longer is held by a
// program that is stuck or keeps it, and the user is asked rather than kept waiting.
constexpr int kDefaultWaitMilliseconds = 3000;
constexpr int kRetryMilliseconds = 25;

int& WaitMilliseconds()
{
    static int wait = kDefaultWaitMilliseconds;
    return wait;
}

// A lock line as the system writes it ("1: FLOCK  ADVISORY  WRITE 1234 08:01:56789 0 EOF", waiters
// marked "->"): the process it names, when the lock is a flock on that file.
long LockedBy(const std::string& line, const struct stat& st)
{
    if (line.find("->") != std::string::npos)
        return 0;
    char kind[16] = {}, advisory[16] = {}, access[16] = {};
    long pid = 0;
    unsigned major = 0, minor = 0;
    unsigned long long inode = 0;
    if (std::sscanf(line.c_str(), "%*[^:]: %15s %15s %15s %ld %x:%x:%llu", kind, advisory, access, &pid, &major,
                    &minor, &inode) != 7)
        return 0;
    if (std::strcmp(kind, "FLOCK") != 0 || major != ::major(st.st_dev) || minor != ::minor(st.st_dev) ||
        inode != static_cast<unsigned long long>(st.st_ino) || pid <= 0)
        return 0;
    return pid;
}

// Whether a process has the file open: a lock is listed under the process that took it, which may
// have ended long ago (flock 9 in a shell takes it for the shell's descriptor and ends). One whose
// descriptors cannot be read (another user's) counts as holding it while it lives.
bool HasOpen(long pid, const struct stat& st)
{
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    DIR* dir = ::opendir(fds.c_str());
    if (!dir)
        return errno == EACCES;
    bool open = false;
    while (const dirent* entry = ::readdir(dir))
    {
        struct stat file;
        if (entry->d_name[0] != '.' && ::stat((fds + "/" + entry->d_name).c_str(), &file) == 0 &&
            file.st_dev == st.st_dev && file.st_ino == st.st_ino)
        {
            open = true;
            break;
        }
    }
    ::closedir(dir);
    return open;
}

// The process holding the lock: the one the system lists, while it lives and has the file open;
// otherwise the one whose open file carries it, as each process's open files list their locks
// (/proc/PID/fdinfo/FD, "lock:" lines); 0 when it cannot be told.
long HoldingProcess(const struct stat& st)
{
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
    {
        const long pid = LockedBy(line, st);
        if (pid > 0 && HasOpen(pid, st))
            return pid;
    }
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return 0;
    long found = 0;
    while (found == 0)
    {
        const dirent* entry = ::readdir(proc);
        if (!entry)
            break;
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end != '\0' || pid == ::getpid())
            continue;
        const std::string infos = "/proc/" + std::to_string(pid) + "/fdinfo";
        DIR* dir = ::opendir(infos.c_str());
        if (!dir)
            continue;
        while (const dirent* info = ::readdir(dir))
        {
            if (info->d_name[0] == '.')
                continue;
            std::ifstream lines(infos + "/" + info->d_name);
            for (std::string line; std::getline(lines, line);)
                if (line.compare(0, 5, "lock:") == 0 && LockedBy(line.substr(5), st) > 0)
                    found = pid;
            if (found)
                break;
        }
        ::closedir(dir);
    }
    ::closedir(proc);
    return found;
}

// Who holds a lock on the file; empty when it cannot be told.
wxString Holder(const struct stat& st)
{
    const long pid = HoldingProcess(st);
    if (pid <= 0)
        return wxString();
    const std::string process = "/proc/" + std::to_string(pid);
    std::string name;
    std::ifstream comm(process + "/comm");
    std::getline(comm, name);
    struct stat owner;
    wxString user;
    if (::stat(process.c_str(), &owner) == 0)
    {
        const passwd* entry = ::getpwuid(owner.st_uid);
        user = entry ? wxString(entry->pw_name, wxConvFile) : wxString::Format("%lu", (unsigned long)owner.st_uid);
    }
    if (name.empty())
        return wxString::Format(_("process %ld"), pid);
    if (user.empty())
        return wxString::Format(_("%s (process %ld)"), wxString(name.c_str(), wxConvFile), pid);
    return wxString::Format(_("%s (process %ld) of user %s"), wxString(name.c_str(), wxConvFile), pid, user);
}
}

void FileLock::SetWaitForTesting(int milliseconds)
{
    WaitMilliseconds() = milliseconds < 0 ? kDefaultWaitMilliseconds : milliseconds;
}

namespace
{
// Interrupts a wait in flock: the handler does nothing, and without SA_RESTART the call returns
// EINTR.
void Interrupted(int)
{
}

// Waits in flock, as a waiter the system lists, for at most the given time; the call's result.
int LockWithin(int fd, int operation, int milliseconds)
{
    const int signal = SIGRTMIN + 5;
    struct sigaction quiet{}, previous{};
    quiet.sa_handler = Interrupted;
    sigemptyset(&quiet.sa_mask);
    quiet.sa_flags = 0;
    if (::sigaction(signal, &quiet, &previous) != 0)
        return ::flock(fd, operation | LOCK_NB);
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = signal;
    event._sigev_un._tid = static_cast<pid_t>(::syscall(SYS_gettid));
    timer_t timer;
    int result;
    if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0)
    {
        result = ::flock(fd, operation | LOCK_NB);
    }
    else
    {
        itimerspec when{};
        when.it_value.tv_sec = milliseconds / 1000;
        when.it_value.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
        // Again every few milliseconds, should the first come just before the call began.
        when.it_interval.tv_nsec = kRetryMilliseconds * 1000000L;
        ::timer_settime(timer, 0, &when, nullptr);
        result = ::flock(fd, operation);
        const int err = errno;
        ::timer_delete(timer);
        errno = err;
    }
    const int err = errno;
    ::sigaction(signal, &previous, nullptr);
    errno = err;
    return result;
}
}

bool FileLock::Take(Mode mode)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(WaitMilliseconds());
    const int operation = mode == EXCLUSIVE ? LOCK_EX : LOCK_SH;
    for (;;)
    {
        if (::flock(fd, operation | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return Fail(errno);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        if (LockWithin(fd, operation, static_cast<int>(left.count())) == 0)
            return true;
        if (errno != EINTR && errno != EWOULDBLOCK)
            return Fail(errno);
    }
    struct stat st;
    const wxString holder = ::fstat(fd, &st) == 0 ? Holder(st) : wxString();
    busy = true;
    error = holder.empty() ? wxString(_("Another program is using the file: it holds its lock."))
                           : wxString::Format(_("Another program is using the file: %s holds its lock."), holder);
    return Fail(EWOULDBLOCK);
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
        if (!Take(mode))
            return;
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

FileLock::FileLock(int openedFile, Mode mode) : fd(openedFile)
{
    if (fd < 0)
    {
        Fail(EBADF);
        return;
    }
    Take(mode);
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
        error = SystemReason(err);
    return false;
}

long long FileLock::GetSize()
{
    struct stat st;
    if (fd < 0)
        return -1;
    if (::fstat(fd, &st) != 0)
    {
        error = SystemReason(errno);
        return -1;
    }
    if (S_ISDIR(st.st_mode))
    {
        error = SystemReason(EISDIR);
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
        error = SystemReason(ENOMEM);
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
            error = SystemReason(errno);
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
