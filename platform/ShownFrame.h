#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;

// Where the window manager shows a top-level window, its frame included. The toolkit's own
// rectangle of such a window puts the frame's size at the place of the window's inside once the
// manager has moved it (a title bar lower than the frame is), so a window centred on it sits that
// much too low.
namespace ShownFrame
{
// Room for the window manager's frame where it is not known yet (a title bar and thin borders).
inline const wxSize kGuess(8, 40);

// The window's frame on the screen; the toolkit's rectangle while the window is not shown.
wxRect Of(const wxTopLevelWindow& window);
// What the toolkit adds to the window's size for the window manager's frame, as far as it knows
// the frame: nothing until a window of its kind has been framed in the session. (The toolkit's
// own bars, a frame's status bar, are the window's, not the frame's.)
wxSize Decorations(const wxTopLevelWindow& window);
}
