#include "platform/StartupPause.h"

#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

namespace
{
constexpr long kStepMs = 20;

class SystemStartupPause : public StartupPause
{
public:
    void Wait(int seconds) override
    {
        // The user's input waits for the pause to end, but windows still repaint: the splash
        // picture stays whole for the whole pause, even when something passes over it.
        wxEventLoopGuarantor loop;
        const wxStopWatch clock;
        while (clock.Time() < seconds * 1000L)
        {
            if (wxEventLoopBase* active = wxEventLoopBase::GetActive())
                active->YieldFor(wxEVT_CATEGORY_UI);
            wxMilliSleep(kStepMs);
        }
    }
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
