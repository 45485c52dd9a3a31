/*
 * Runs chosen tests of this same test program in a child shell, possibly under another desktop
 * setup, and gathers the child's output and exit status. OtherDesktops lists setups given by
 * environment variables for scaling, or by an X resource for dpi.
 */
#include "support/ChildTestRun.h"

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>


namespace
{
// Single quotes with each ' turned into '\'' so the shell passes text unchanged: it's becomes
// 'it'\''s'.
std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string ThisProgram()
{
    char path[4096];
    // readlink adds no terminator; the returned length bounds the string, which is empty on
    // failure.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}
}

namespace ChildTestRun
{
const std::vector<Desktop>& OtherDesktops()
{
    static const std::vector<Desktop> desktops = {
        {"large text", {"GDK_DPI_SCALE=1.25"}, ""},
        {"double window scale", {"GDK_SCALE=2"}, ""},
        {"120 dpi", {}, "Xft.dpi: 120"},
    };
    return desktops;
}

Result Run(const std::string& filter, const Desktop& desktop)
{
    // The child runs the tests it is given, whichever shard of the suite its parent runs.
    std::string command = "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX -u GTEST_FILTER";
    for (const std::string& variable : desktop.environment)
        command += " " + Quoted(variable);
    // Judged for leaks as ctest judges its parent (see scripts/leak-recheck).
    const std::string program = Quoted(SLATEWISE_SOURCE_DIR "/scripts/leak-recheck") + " " + Quoted(ThisProgram()) +
                                " --gtest_also_run_disabled_tests --gtest_filter=" + Quoted(filter);
    // With no resource or screen the child uses the current display; otherwise a virtual X server
    // starts, 1280x1024x24 by default, the resource is merged first, and exec replaces sh with the
    // program.
    if (desktop.resource.empty() && desktop.screen.empty())
        command += " " + program;
    else
        command += " xvfb-run -a -s " +
                   Quoted("-screen 0 " + (desktop.screen.empty() ? std::string("1280x1024x24") : desktop.screen)) +
                   " sh -c " +
                   Quoted((desktop.resource.empty() ? std::string() : "echo " + Quoted(desktop.resource) + " | xrdb -merge && ") +
                          "exec " + program);
    // Error output joins the captured text.
    command += " 2>&1";
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    size_t read = 0;
    while ((read = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        result.output.append(buffer, read);
    const int status = pclose(pipe);
    // -1 when the child did not exit normally, such as when it is killed by a signal.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
}
