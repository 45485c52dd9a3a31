#pragma once

#include <wx/gdicmn.h>

class wxWindow;

// What the desktop shows of a top-level window, as GTK knows it.
namespace ShownWindow
{
// Whether the window is on the screen: mapped by the window manager, not minimised. A window
// being brought back from the task bar is not, until the window manager has mapped it again.
bool IsOnScreen(const wxWindow& window);
// Where the window manager has the window's frame on the screen now, decorations included. While
// it brings a window back from the task bar, some window managers move the frame there in steps.
wxRect FrameRect(const wxWindow& window);
}
