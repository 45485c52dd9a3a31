#pragma once

#include <string>
#include <sys/types.h>

// An X server of our own (Xvfb, 1280 by 1024, 24 bits) for the scope: programs started on it show
// their windows on an empty screen that nothing else covers or loads.
class PrivateDisplay
{
public:
    enum class Ending
    {
        // With this object only: programs may come and go on the display meanwhile.
        kWithScope,
        // Also once its last client has gone, so that the server does not outlive a process that
        // ends without unwinding (a sanitizer's abort): for a display the process itself uses.
        kWithLastClient
    };

    explicit PrivateDisplay(Ending ending = Ending::kWithScope);
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // False, with the reason in Why(), when the server could not be started.
    bool IsRunning() const { return pid > 0; }
    const std::string& Why() const { return why; }
    // As DISPLAY takes it: ":N".
    const std::string& Name() const { return name; }

private:
    pid_t pid = -1;
    std::string name;
    std::string why;
};
