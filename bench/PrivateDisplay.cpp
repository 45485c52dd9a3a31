/*
 * Starts Xvfb with posix_spawn, asking it through -displayfd to write the display number it picks
 * down a pipe, and waits up to twenty seconds for that line. The number becomes Name(), and the
 * child's pid keeps the server owned until the destructor stops it with SIGTERM and reaps it. Each
 * failure sets why and leaves pid at -1, so IsRunning() is false and the destructor does nothing.
 */
#include "bench/PrivateDisplay.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
const char kServer[] = "/usr/bin/Xvfb";
constexpr int kStartTimeoutMs = 20000;
}

PrivateDisplay::PrivateDisplay(Ending ending)
{
    if (access(kServer, X_OK) != 0)
    {
        why = "Xvfb is not installed";
        return;
    }
    int ready[2];
    if (pipe(ready) != 0)
    {
        why = std::string("no pipe: ") + std::strerror(errno);
        return;
    }
    // The server picks a free display number itself and writes it here once it takes clients.
    const std::string readyFd = std::to_string(ready[1]);
    std::vector<std::string> words = {kServer, "-displayfd", readyFd, "-screen", "0", "1280x1024x24", "-nolisten",
                                      "tcp"};
    if (ending == Ending::kWithLastClient)
        words.push_back("-terminate");
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(&word[0]);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int started = posix_spawn(&pid, kServer, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Closing the parent's copy of the write end lets read return 0 if the server exits without
    // writing, instead of waiting out the timeout.
    close(ready[1]);
    if (started != 0)
    {
        close(ready[0]);
        pid = -1;
        why = std::string("Xvfb could not be started: ") + std::strerror(started);
        return;
    }
    std::string number;
    pollfd waiting = {ready[0], POLLIN, 0};
    // Reads until a newline arrives; a timeout, read error or end of file leaves number without
    // one.
    while (number.find('\n') == std::string::npos && poll(&waiting, 1, kStartTimeoutMs) > 0)
    {
        char buffer[32];
        const ssize_t got = read(ready[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        number.append(buffer, static_cast<size_t>(got));
    }
    close(ready[0]);
    if (number.find('\n') == std::string::npos)
    {
        why = "Xvfb did not take clients";
        // The server may still be starting, so it is killed and reaped rather than left running
        // with no owner.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
        return;
    }
    name = ":" + number.substr(0, number.find('\n'));
}

PrivateDisplay::~PrivateDisplay()
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}
