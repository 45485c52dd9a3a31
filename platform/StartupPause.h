#pragma once

// The blocking wait while the splash picture is up at start-up. Tests put their own in place,
// so that starting the program costs them no time.
class StartupPause
{
public:
    virtual ~StartupPause() = default;

    virtual void Wait(int seconds) = 0;

    static StartupPause& Current();
    // NULL puts the system's back.
    static void SetForTesting(StartupPause* pause);
};
