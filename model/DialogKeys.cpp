#include "model/DialogKeys.h"

#include <wx/button.h>
#include <wx/defs.h>
#include <wx/dialog.h>
#include <wx/event.h>

namespace
{
// A click on the dialog's Cancel button, so whatever its handler does runs; without one, the
// dialog simply ends with Cancel.
void Cancel(wxDialog& dialog, int cancelId)
{
    wxButton* button =
        cancelId != wxID_NONE ? wxDynamicCast(dialog.FindWindow(cancelId), wxButton) : nullptr;
    if (button && button->IsEnabled())
    {
        wxCommandEvent click(wxEVT_BUTTON, cancelId);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        return;
    }
    DialogKeys::End(dialog, wxID_CANCEL);
}
}

namespace DialogKeys
{
void CancelWith(wxDialog& dialog, int cancelId)
{
    wxDialog* target = &dialog;
    // The toolkit's own handling finds neither key nor close box a button to press when the
    // buttons carry the program's ids, so both are caught here.
    dialog.Bind(wxEVT_CHAR_HOOK, [target, cancelId](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE)
            Cancel(*target, cancelId);
        else
            event.Skip();
    });
    dialog.Bind(wxEVT_CLOSE_WINDOW, [target, cancelId](wxCloseEvent&) { Cancel(*target, cancelId); });
}

void End(wxDialog& dialog, int result)
{
    if (dialog.IsModal())
    {
        dialog.EndModal(result);
        return;
    }
    dialog.SetReturnCode(result);
    dialog.Hide();
}
}
