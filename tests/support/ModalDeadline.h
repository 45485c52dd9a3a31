#pragma once

#include <wx/timer.h>

// A dialog that simulated keys never reached (a slow machine, focus elsewhere) is cancelled from
// inside after a while, so the test fails instead of waiting for ever. That covers GTK's own
// dialogs too: the print dialog runs a loop of GTK's that the toolkit's EndModal does not end.
class ModalDeadline : public wxTimer
{
public:
    explicit ModalDeadline(int milliseconds) { StartOnce(milliseconds); }
    void Notify() override;
};
