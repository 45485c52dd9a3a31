#pragma once

#include <string>
#include <sys/types.h>

// A window manager (openbox) on the test display for the scope: stacking, focus and modality
// faults show only with one. Tests that use it change how every window on the display behaves,
// so they are named "...Simulated..." and run alone.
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

private:
    pid_t pid = -1;
    std::string why;
};
