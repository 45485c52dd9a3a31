/*
 * Gives parts run in a new process the main window, started as the program starts it but without
 * waiting at the startup pause, and the means to close it, idle, time and press buttons; a part
 * calls StartMainWindow first and Close last, handing its figures through Close.
 */
#include "bench/FreshProgram.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <wx/app.h>
#include <wx/event.h>
#include <wx/window.h>
#include <wx/stopwatch.h>
#include <wx/string.h>
#include <wx/utils.h>

#include "platform/StartupPause.h"
#include "shell/MainFrame.h"
#include "shell/WorksheetCreator.h"

namespace
{
// A startup pause whose wait returns at once.
struct NoPause : StartupPause
{
    void Wait(int) override {}
};
}

namespace FreshProgram
{
MainFrame* StartMainWindow()
{
    NoPause noPause;
    StartupPause::SetForTesting(&noPause);
    MainFrame* frame = WorksheetCreator::BuildBehindSplash(wxString());
    // Cleared before return, since noPause lives only in this function.
    StartupPause::SetForTesting(nullptr);
    WorksheetCreator::ShowMainWindow(*frame);
    return frame;
}

FreshProcess::Figures Close(MainFrame* frame, FreshProcess::Figures figures, bool failed, const char* failure)
{
    if (failed)
    {
        std::fprintf(stderr, "%s\n", failure);
        // Empty figures are what tells the parent process the part failed.
        figures.clear();
    }
    frame->Destroy();
    // Lets the pending destroy run before the figures go back.
    wxTheApp->Yield(true);
    return figures;
}

void LetWindowsIdle(long milliseconds)
{
    const wxStopWatch idle;
    while (idle.Time() < milliseconds)
    {
        wxTheApp->Yield(true);
        // About ten yields for a 100 ms idle.
        wxMilliSleep(10);
    }
}

double ProcessCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double RealMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void PressButton(wxWindow& window, int id)
{
    wxWindow* button = window.FindWindow(id);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}
}
