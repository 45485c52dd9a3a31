#include "support/BeforeLock.h"

#include <dlfcn.h>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

namespace
{
std::mutex guard;
bool armed = false;
bool ran = false;
std::string wanted;
std::function<void()> pending;

// The name of an open file, as the system gives it.
std::string NameOf(int fd)
{
    char buffer[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}
}

BeforeLock::BeforeLock(const std::string& nameHolds, const std::function<void()>& run)
{
    std::lock_guard<std::mutex> lock(guard);
    wanted = nameHolds;
    pending = run;
    ran = false;
    armed = true;
}

BeforeLock::~BeforeLock()
{
    std::lock_guard<std::mutex> lock(guard);
    armed = false;
    pending = nullptr;
}

bool BeforeLock::HasRun() const
{
    std::lock_guard<std::mutex> lock(guard);
    return ran;
}

// Defined in the test program, so every call in it, the program's code included, comes here first.
extern "C" int flock(int fd, int operation) noexcept
{
    static const auto real = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
    std::function<void()> run;
    {
        std::lock_guard<std::mutex> lock(guard);
        if (armed && NameOf(fd).find(wanted) != std::string::npos)
        {
            // Once only, and not in a process the function starts.
            armed = false;
            ran = true;
            run.swap(pending);
        }
    }
    if (run)
        run();
    return real(fd, operation);
}
