#include "shell/FirstPaint.h"

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace FirstPaint
{
bool Wait(wxWindow& window, int timeoutMs)
{
    bool painted = false;
    auto onPaint = [&painted](wxPaintEvent& event) {
        painted = true;
        // The window's own painting still runs.
        event.Skip();
    };
    window.Bind(wxEVT_PAINT, onPaint);
    const wxStopWatch clock;
    while (!painted && clock.Time() < timeoutMs)
    {
        wxTheApp->Yield(true);
        if (!painted)
            wxMilliSleep(5);
    }
    // One more round, so the painting itself has reached the screen.
    wxTheApp->Yield(true);
    window.Unbind(wxEVT_PAINT, onPaint);
    return painted;
}
}
