#pragma once

#include <memory>
#include <string>
#include <sys/types.h>

// A window manager on the test display for the scope: stacking, focus and modality faults show
// only with one. Tests that use it change how every window on the display behaves, so they are
// named "...Simulated..." and run alone. It is openbox, which pulls a window placed partly off the
// screen back onto it, unless SLATEWISE_WINDOW_MANAGER names another: "fluxbox", which leaves
// windows where a program puts them and keeps a panel (its toolbar) at the screen's bottom, or
// "icewm".
class WindowManager
{
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // False, with the reason in Why(), when none could be started here.
    bool IsRunning() const { return pid > 0; }
    const std::string& Why() const { return why; }
    // The program's name ("openbox").
    const std::string& Name() const { return name; }

    // A manager started for a test that drives a desktop; null, with the reason in why, where the
    // desktop's tools (xdotool, a display) are missing or no manager could be started.
    static std::unique_ptr<WindowManager> ForDesktopTest(std::string& why);

    // The variable that names the window manager.
    static constexpr const char* kVariable = "SLATEWISE_WINDOW_MANAGER";

private:
    void Stop();

    pid_t pid = -1;
    std::string why;
    std::string name;
    // The manager's own home folder (its settings), removed afterwards; empty for openbox.
    std::string home;
};
