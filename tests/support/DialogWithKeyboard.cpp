/*
 * Registers as a modal dialog hook for its lifetime; each dialog the subclass admits starts a 100
 * ms timer, and the dialog is looked at and cancelled once the focus is inside it or the looks run
 * out.
 */
#include "support/DialogWithKeyboard.h"

#include <wx/dialog.h>
#include <wx/window.h>

DialogWithKeyboard::DialogWithKeyboard(int mostLooks) : mostLooks(mostLooks)
{
    Register();
    timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Poll(); });
}

DialogWithKeyboard::~DialogWithKeyboard()
{
    Unregister();
}

int DialogWithKeyboard::Enter(wxDialog* dialog)
{
    const int answer = Admit(dialog);
    if (answer != wxID_NONE)
        return answer;
    current = dialog;
    looks = 0;
    timer.Start(100);
    return wxID_NONE;
}

void DialogWithKeyboard::Poll()
{
    wxWindow* focus = wxWindow::FindFocus();
    const bool inside = focus && wxGetTopLevelParent(focus) == current;
    // With mostLooks 50 a dialog is given about five seconds.
    if (!inside && ++looks < mostLooks)
        return;
    timer.Stop();
    Look(current, inside ? focus : nullptr);
    current->EndModal(wxID_CANCEL);
}
