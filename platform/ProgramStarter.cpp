#include "platform/ProgramStarter.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/TrustedProgram.h"

extern char** environ;

namespace
{
// The child between fork and exec: only calls that are safe there. The program is started from
// its descriptor; a script's interpreter then opens it as /dev/fd/N, so that one descriptor is
// kept open across the exec and every other the program holds is closed.
[[noreturn]] void Exec(int program, char* const* argv, int report)
{
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction standard{};
    standard.sa_handler = SIG_DFL;
    sigaction(SIGPIPE, &standard, nullptr);
    ::fcntl(program, F_SETFD, 0);
    const unsigned low = static_cast<unsigned>(std::min(program, report));
    const unsigned high = static_cast<unsigned>(std::max(program, report));
    if (low > 3)
        ::close_range(3, low - 1, 0);
    if (high > low + 1)
        ::close_range(low + 1, high - 1, 0);
    ::close_range(high + 1, ~0u, 0);
    ::fexecve(program, argv, environ);
    const int err = errno;
    // The parent learns why from the report pipe; nothing more can be done here.
    const ssize_t told = ::write(report, &err, sizeof err);
    _exit(told == static_cast<ssize_t>(sizeof err) ? 127 : 126);
}

pid_t WaitFor(pid_t child, int* status)
{
    pid_t done;
    do
        done = ::waitpid(child, status, 0);
    while (done < 0 && errno == EINTR);
    return done;
}

class SystemProgramStarter : public ProgramStarter
{
public:
    bool Start(const TrustedProgram& program, const std::vector<wxString>& arguments, bool wait) override
    {
        if (!program.IsTrusted())
            return false;
        // Everything the child needs is made before the fork.
        std::vector<std::string> words;
        words.emplace_back(program.GetPath().fn_str());
        for (const wxString& argument : arguments)
            words.emplace_back(argument.fn_str());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(&word[0]);
        argv.push_back(nullptr);
        int report[2];
        if (::pipe2(report, O_CLOEXEC) != 0)
            return false;
        const pid_t child = ::fork();
        if (child == 0)
        {
            // Not waited for: started by a child that ends at once, so it is never left a zombie
            // of this program's.
            if (!wait)
            {
                const pid_t grandchild = ::fork();
                if (grandchild != 0)
                    _exit(grandchild < 0 ? 127 : 0);
            }
            Exec(program.GetDescriptor(), argv.data(), report[1]);
        }
        ::close(report[1]);
        if (child < 0)
        {
            ::close(report[0]);
            return false;
        }
        // The pipe closes without a word once the program runs; the child writes why it did not.
        int err = 0;
        ssize_t n;
        do
            n = ::read(report[0], &err, sizeof err);
        while (n < 0 && errno == EINTR);
        ::close(report[0]);
        int status = 0;
        WaitFor(child, &status);
        if (n == static_cast<ssize_t>(sizeof err))
            return false;
        // Not waited for, the child that started it must have got that far.
        return wait || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
};

SystemProgramStarter systemStarter;
ProgramStarter* current = &systemStarter;
}

ProgramStarter& ProgramStarter::Current()
{
    return *current;
}

void ProgramStarter::SetForTesting(ProgramStarter* starter)
{
    current = starter ? starter : &systemStarter;
}
