#include "support/WindowManager.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include <wx/app.h>

namespace
{
const char kManager[] = "/usr/bin/openbox";

// The window id a window's _NET_SUPPORTING_WM_CHECK names, "" when it names none (or the window
// does not exist).
std::string CheckWindow(const std::string& window)
{
    const std::string command = "xprop " + (window.empty() ? std::string("-root") : "-id " + window) +
                                " -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return std::string();
    char line[256] = "";
    const bool read = fgets(line, sizeof line, pipe) != nullptr;
    pclose(pipe);
    const std::string text = read ? line : "";
    const std::string::size_type mark = text.find("window id # ");
    if (mark == std::string::npos)
        return std::string();
    std::string id = text.substr(mark + 12);
    id.erase(id.find_last_not_of(" \n") + 1);
    return id;
}

// The window manager announces itself once it manages the screen: the root window names a window
// of the manager's, and that window names itself. A manager that has ended leaves the root's mark
// behind, naming a window that is gone.
bool Announced()
{
    const std::string window = CheckWindow(std::string());
    return !window.empty() && CheckWindow(window) == window;
}
}

WindowManager::WindowManager()
{
    if (!getenv("DISPLAY") || access(kManager, X_OK) != 0 || access("/usr/bin/xprop", X_OK) != 0)
    {
        why = "openbox (and xprop) are not installed, or there is no display";
        return;
    }
    if (Announced())
    {
        why = "another window manager runs on the display";
        return;
    }
    pid = fork();
    if (pid == 0)
    {
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr))
            _exit(126);
        execl(kManager, kManager, "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0)
    {
        why = "openbox could not be started";
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Announced())
    {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid || std::chrono::steady_clock::now() > deadline)
        {
            why = "openbox did not take the display";
            if (waitpid(pid, &status, WNOHANG) == 0)
            {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
            }
            pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Windows already shown are taken over now.
    for (int i = 0; i < 10; ++i)
        wxTheApp->Yield(true);
}

WindowManager::~WindowManager()
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 100 && waitpid(pid, &status, WNOHANG) == 0; ++i)
    {
        wxTheApp->Yield(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (waitpid(pid, &status, WNOHANG) == 0)
    {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    for (int i = 0; i < 10; ++i)
        wxTheApp->Yield(true);
}
