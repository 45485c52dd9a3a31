/*
 * Runs a named part of the benchmark program in a new process of the same executable and collects
 * the figures it prints. Parts register by name into a shared map through Registration objects
 * built at start-up. Run starts /proc/self/exe with the part flag and name; that process's main
 * passes its arguments to RunPartIfAsked, which calls the part and prints each figure as a name
 * and value. Run reads them back through a pipe, and RunEach repeats Run into a series.
 */
#include "bench/FreshProcess.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
const char kPartFlag[] = "--fresh-process";

// A function-local static, so registrations from other files' static objects find the map built
// whatever their initialisation order.
std::map<std::string, FreshProcess::Part>& Parts()
{
    static std::map<std::string, FreshProcess::Part> parts;
    return parts;
}
}

namespace FreshProcess
{
Registration::Registration(const char* name, Part part)
{
    Parts()[name] = part;
}

Figures Run(const std::string& name, const std::vector<std::string>& arguments, std::string& why)
{
    std::vector<std::string> words = {"/proc/self/exe", kPartFlag, name};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(&word[0]);
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0)
    {
        why = std::string("no pipe: ") + std::strerror(errno);
        return {};
    }
    // The part's figures come back on its standard output; its complaints go where ours go.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // Both pipe descriptors are closed in the child after the dup, so only its standard output
    // holds the write end.
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end at once; otherwise the read loop would never see end of file
    // after the child exits.
    close(out[1]);
    if (started != 0)
    {
        close(out[0]);
        why = std::string("cannot start the benchmark program again: ") + std::strerror(started);
        return {};
    }
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
        if (got > 0)
            text.append(buffer, static_cast<size_t>(got));
    close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
    {
    }
    // Any exit other than status 0, including death by a signal, discards all output and yields no
    // figures.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        why = "the part \"" + name + "\" failed in its own process (" +
              (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                   : "exit status " + std::to_string(WEXITSTATUS(status))) +
              ")";
        return {};
    }
    Figures figures;
    std::istringstream lines(text);
    std::string figure;
    double value = 0;
    // Reads whitespace-separated name and number pairs, stopping at the first word not followed by
    // a number, e.g. "next_cpu_ms 12.5" sets figures["next_cpu_ms"] to 12.5.
    while (lines >> figure >> value)
        figures[figure] = value;
    if (figures.empty())
        why = "the part \"" + name + "\" gave no figures";
    return figures;
}

bool RunEach(const std::string& name, const std::vector<std::string>& arguments, int processes, Series& series,
             std::string& why, const std::string& prefix)
{
    for (int i = 0; i < processes; ++i)
    {
        const Figures figures = Run(name, arguments, why);
        // The first failing process ends the series; values from earlier processes stay in it.
        if (figures.empty())
            return false;
        for (const auto& [figure, value] : figures)
            series[prefix + figure].push_back(value);
    }
    return true;
}

bool RunPartIfAsked(int argc, char** argv, int& exitCode)
{
    if (argc < 3 || std::strcmp(argv[1], kPartFlag) != 0)
        return false;
    const auto part = Parts().find(argv[2]);
    if (part == Parts().end())
    {
        std::fprintf(stderr, "No part named \"%s\"\n", argv[2]);
        exitCode = 2;
        return true;
    }
    const Figures figures = part->second(std::vector<std::string>(argv + 3, argv + argc));
    for (const auto& [figure, value] : figures)
        std::printf("%s %.17g\n", figure.c_str(), value);
    std::fflush(stdout);
    exitCode = figures.empty() ? 1 : 0;
    return true;
}
}
