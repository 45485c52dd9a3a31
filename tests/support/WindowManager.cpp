#include "support/WindowManager.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include <wx/app.h>

#include "support/DesktopDriver.h"

namespace
{
const char kDefaultManager[] = "openbox";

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
    const char* named = getenv(kVariable);
    name = named && *named ? named : kDefaultManager;
    if (name != "openbox" && name != "fluxbox" && name != "icewm")
    {
        why = "unknown window manager " + name;
        return;
    }
    const std::string program = "/usr/bin/" + name;
    if (!getenv("DISPLAY") || access(program.c_str(), X_OK) != 0 || access("/usr/bin/xprop", X_OK) != 0)
    {
        why = name + " (and xprop) are not installed, or there is no display";
        return;
    }
    if (Announced())
    {
        why = "another window manager runs on the display";
        return;
    }
    // The others keep their settings in the home folder: a folder of their own, so that nothing of
    // the user's is read or written. fluxbox's desktop picture is left out (its setter, failing on a
    // display without one, would put up a message window).
    if (name != "openbox")
    {
        char folder[] = "/tmp/slatewise-wm-XXXXXX";
        if (!mkdtemp(folder))
        {
            why = "no temporary folder for " + name;
            return;
        }
        home = folder;
        std::filesystem::create_directories(home + "/.fluxbox");
        std::ofstream(home + "/.fluxbox/overlay") << "background: none\n";
    }
    pid = fork();
    if (pid == 0)
    {
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr))
            _exit(126);
        if (!home.empty())
            setenv("HOME", home.c_str(), 1);
        if (name == "openbox")
            execl(program.c_str(), program.c_str(), "--sm-disable", static_cast<char*>(nullptr));
        else
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0)
    {
        why = name + " could not be started";
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Announced())
    {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid || std::chrono::steady_clock::now() > deadline)
        {
            why = name + " did not take the display";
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
    Stop();
    if (!home.empty())
    {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }
}

void WindowManager::Stop()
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

std::unique_ptr<WindowManager> WindowManager::ForDesktopTest(std::string& why)
{
    if (!DesktopDriver::Available(&why))
        return nullptr;
    auto manager = std::make_unique<WindowManager>();
    if (manager->IsRunning())
        return manager;
    why = manager->Why();
    return nullptr;
}
