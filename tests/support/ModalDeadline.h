#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

// A dialog that simulated keys never reached (a slow machine, focus elsewhere) is cancelled from
// inside after a while, so the test fails instead of waiting for ever.
class ModalDeadline : public wxTimer
{
public:
    explicit ModalDeadline(int milliseconds) { StartOnce(milliseconds); }
    void Notify() override
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
    }
};
