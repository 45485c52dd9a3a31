/*
 * Stands in for the C library's fsync, rename, renameat, linkat and pwrite64 by defining functions
 * of the same names in the test program. Each one records the call and then hands it to the next
 * definition that dlsym finds. The records go into one process-wide vector behind a mutex, and
 * only while the recording flag is set. A SystemCallLog's constructor clears the vector and sets
 * the flag, Calls copies the vector out, and the destructor clears the flag and empties the vector
 * again.
 */
#include "support/SystemCallLog.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <stdio.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Guards both the recording flag and the vector; every read or change of either takes it.
std::mutex guard;
bool recording = false;
std::vector<SystemCallLog::Call>& Log()
{
    // A function-local static is built on first use, so a call recorded before any log exists
    // still finds the vector made.
    static std::vector<SystemCallLog::Call> calls;
    return calls;
}

void Record(SystemCallLog::Call call)
{
    std::lock_guard<std::mutex> lock(guard);
    // Calls made while no log is in scope are dropped.
    if (recording)
        Log().push_back(std::move(call));
}

// A call on an open file, by the file's inode.
void RecordOnFile(const char* name, int fd)
{
    SystemCallLog::Call call;
    call.name = name;
    struct stat st;
    // When fstat fails, for example on a descriptor that is not open, the inode stays 0.
    if (::fstat(fd, &st) == 0)
        call.inode = st.st_ino;
    Record(std::move(call));
}

template <typename Function>
Function Real(const char* name)
{
    // RTLD_NEXT skips this program's definition and finds the next one in load order, normally the
    // C library's.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
}

SystemCallLog::SystemCallLog()
{
    std::lock_guard<std::mutex> lock(guard);
    Log().clear();
    recording = true;
}

SystemCallLog::~SystemCallLog()
{
    std::lock_guard<std::mutex> lock(guard);
    recording = false;
    Log().clear();
}

std::vector<SystemCallLog::Call> SystemCallLog::Calls() const
{
    std::lock_guard<std::mutex> lock(guard);
    return Log();
}

// Defined in the test program, so every call in it, the program's code included, comes here
// first; the C library's own function does the work.
extern "C" int fsync(int fd)
{
    // Looked up once per process; C++ makes the initialisation of a static local safe under
    // threads.
    static const auto real = Real<int (*)(int)>("fsync");
    RecordOnFile("fsync", fd);
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    SystemCallLog::Call call;
    call.name = "rename";
    // Null paths are recorded as empty strings, because a std::string cannot be built from a null
    // pointer.
    call.from = from ? from : "";
    call.to = to ? to : "";
    Record(std::move(call));
    return real(from, to);
}

namespace
{
// The path of a name in an open folder, as the call names it.
std::string PathIn(int folder, const char* name)
{
    if (!name)
        return std::string();
    // An absolute name, or one relative to the current directory, is returned as the call gave it.
    if (name[0] == '/' || folder == AT_FDCWD)
        return name;
    char buffer[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(folder);
    // readlink does not add a terminator, so n is the length; when it fails only "/" and the name
    // remain. For example, folder 5 open on /tmp/x with name "a" gives "/tmp/x/a".
    const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer);
    return (n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string()) + "/" + name;
}
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept
{
    static const auto real = Real<int (*)(int, const char*, int, const char*)>("renameat");
    SystemCallLog::Call call;
    // Recorded under the same name as rename, so tests see one kind of entry for both calls.
    call.name = "rename";
    call.from = PathIn(fromFolder, from);
    call.to = PathIn(toFolder, to);
    Record(std::move(call));
    return real(fromFolder, from, toFolder, to);
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept
{
    static const auto real = Real<int (*)(int, const char*, int, const char*, int)>("linkat");
    SystemCallLog::Call call;
    call.name = "link";
    call.from = PathIn(fromFolder, from);
    call.to = PathIn(toFolder, to);
    Record(std::move(call));
    return real(fromFolder, from, toFolder, to, flags);
}

// The program is built with 64-bit file offsets: its pwrite is pwrite64.
extern "C" ssize_t pwrite64(int fd, const void* data, size_t length, off64_t offset)
{
    static const auto real = Real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    // Recorded as "pwrite", the name the tests look for.
    RecordOnFile("pwrite", fd);
    return real(fd, data, length, offset);
}
