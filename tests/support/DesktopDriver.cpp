#include "support/DesktopDriver.h"

#include <cstdlib>
#include <unistd.h>

bool DesktopDriver::Available(std::string* why)
{
    if (!getenv("DISPLAY"))
    {
        *why = "no display";
        return false;
    }
    if (access("/usr/bin/xdotool", X_OK) != 0)
    {
        *why = "xdotool is not installed";
        return false;
    }
    return true;
}

DesktopDriver::DesktopDriver(std::string script)
    // The thread only starts a shell: nothing of the toolkit is touched off the main thread.
    : runner([this, script]() { status = std::system(script.c_str()); })
{
}

DesktopDriver::~DesktopDriver()
{
    Wait();
}

int DesktopDriver::Wait()
{
    if (!waited)
    {
        runner.join();
        waited = true;
    }
    return status;
}

std::string DesktopDriver::Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
