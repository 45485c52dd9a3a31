#include "platform/StartupPause.h"

#include <wx/utils.h>

namespace
{
class SystemStartupPause : public StartupPause
{
public:
    void Wait(int seconds) override { wxSleep(seconds); }
};

SystemStartupPause systemPause;
StartupPause* current = &systemPause;
}

StartupPause& StartupPause::Current()
{
    return *current;
}

void StartupPause::SetForTesting(StartupPause* pause)
{
    current = pause ? pause : &systemPause;
}
