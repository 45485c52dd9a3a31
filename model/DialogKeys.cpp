#include "model/DialogKeys.h"

#include <wx/defs.h>
#include <wx/dialog.h>
#include <wx/event.h>

namespace DialogKeys
{
void CancelWith(wxDialog& dialog, int cancelId)
{
    if (cancelId != wxID_NONE)
    {
        dialog.SetEscapeId(cancelId);
        return;
    }
    // Escape id wxID_NONE would turn Escape off altogether; end with Cancel from the key itself.
    wxDialog* target = &dialog;
    dialog.Bind(wxEVT_CHAR_HOOK, [target](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            End(*target, wxID_CANCEL);
        else
            event.Skip();
    });
    dialog.Bind(wxEVT_CLOSE_WINDOW, [target](wxCloseEvent&) { End(*target, wxID_CANCEL); });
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
