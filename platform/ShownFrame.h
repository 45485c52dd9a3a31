#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;

// Where the window manager shows a top-level window, its frame included. The toolkit's own
// rectangle of such a window puts the frame's size at the place of the window's inside once the
// manager has moved it (a title bar lower than the frame is), so a window centred on it sits that
// much too low.
namespace ShownFrame
{
// The window's frame on the screen; the toolkit's rectangle while the window is not shown.
wxRect Of(const wxTopLevelWindow& window);
}
