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

// The window manager announces itself on the root window once it manages the screen, naming a
// window of its own; one that has ended leaves the announcement behind, naming a window gone.
bool Announced()
{
    FILE* pipe = popen("xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null", "r");
    if (!pipe)
        return false;
    char line[256] = "";
    const bool read = fgets(line, sizeof line, pipe) != nullptr;
    pclose(pipe);
    const std::string announced = read ? line : "";
    const size_t at = announced.find("window id # ");
    if (at == std::string::npos)
        return false;
    const std::string window = announced.substr(at + 12, announced.find_first_of(" \n,", at + 12) - at - 12);
    const std::string check = "xprop -id " + window + " _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1";
    return std::system(check.c_str()) == 0;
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
