#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;

// Every window of the program's own (its dialogs, the spacing window, the print preview) is
// sized and placed here, so that the desktop shows it whole and centred on the window it belongs
// to, whatever the window manager's frame turns out to be.
//
// The toolkit keeps a window's outer size, frame included, but learns the frame's size from the
// window manager only after showing a window; until then (the first dialog of a session, when
// the main window was shown maximized) it guesses no frame at all. A window sized with Fit() or
// SetSize() then has the frame's height taken from its own area on its first show (GTK squeezed
// the last row of controls, the OK and Cancel buttons, to a few pixels), and the toolkit, waiting
// for the frame's size before showing it, loses the place it was given (it opened at the
// screen's top-left corner). A window given the client size its layout needs is shown at once,
// with that area whole and the frame added around it.
namespace WindowPlacement
{
// Gives the window the client size its sizer needs as its least size, and that size (or least,
// where least is larger) as its size, within the screen's work area, and centres it on its
// parent's top-level window, frame included (on the screen without a parent), inside the screen's
// work area. When it first shows, it grows to what GTK then measures its controls to need (a label
// in a font of its own is measured anew, and each one-line text field is given the height of a
// line of its text with the theme's room around it: see TextFieldHeight) and is centred again; it
// is centred again when its size changes later (the window manager's frame is known only once it
// shows), as long as it is where it was put and not resized by hand, and placed again, wherever
// it is, when a change of size leaves it reaching out of the work area.
void FitAndCentre(wxTopLevelWindow& window, const wxSize& least = wxDefaultSize);

// The client size a window may take on its screen: the screen's work area less the window
// manager's frame (a guess of it until the window has shown). A layout wider or taller than this
// must rearrange itself to fit.
wxSize Room(const wxTopLevelWindow& window);

// Keeps the size the window was made with for its own area (shown at once, its frame added
// around it), as far as the work area has room for it with the frame, and centres it as above
// (its text fields given their height as above): for a window whose size is given, not fitted.
void KeepSizeAndCentre(wxTopLevelWindow& window);
}
