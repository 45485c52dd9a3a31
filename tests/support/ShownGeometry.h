#pragma once

// What the desktop gave a window, asked of GTK and the window manager instead of the toolkit:
// wxWidgets reports the sizes it asked for, while GTK may have allocated a control less, and the
// window manager may have put the window elsewhere.
#include <string>
#include <vector>

#include <wx/gdicmn.h>

class wxToolBar;
class wxTopLevelWindow;
class wxWindow;

namespace ShownGeometry
{
// Whether GTK has the window mapped and the window manager has framed it.
bool IsFramed(wxTopLevelWindow& window);
// The window with the manager's frame, on the screen.
wxRect Frame(wxTopLevelWindow& window);
// The window's own area (inside the manager's frame), on the screen.
wxRect Inside(wxTopLevelWindow& window);
// The screen's size.
wxSize Screen();
// The part of the screen the desktop leaves to windows, less its panels, as the window manager
// announces it (_NET_WORKAREA); the screen where it announces none.
wxRect WorkArea();
// The same, for a window GTK makes itself (a file chooser, the print dialog), given its GTK widget.
wxRect FrameOf(void* widget);
wxRect InsideOf(void* widget);

// One control as GTK allocated it, in the coordinates of its top-level window's area.
struct Control
{
    wxWindow* window = nullptr;
    wxRect allocated;
    std::string name;
};
// Every control inside the window that GTK shows, as GTK allocated it.
std::vector<Control> Controls(wxTopLevelWindow& window);
// The toolbar's tool as GTK allocated it, on the screen; empty when GTK does not show it.
wxRect ToolOnScreen(wxToolBar& bar, int id);

// Lists, one a line, every control of the window that GTK gave less than it needs (its natural
// size; a list or a text field scrolls, and needs only the room its layout promised it and, for a
// field, its natural height, at least a line of its text with the theme's padding and border) or that reaches out of its parent's area, and the window itself when
// its frame is not inside the work area or not centred on its parent's frame (within half the frame:
// a window placed before the manager first framed it cannot know its frame); empty when
// everything is whole and placed.
std::string Faults(wxTopLevelWindow& window);

// The window alone: its frame when it is not inside the work area or (where it must be centred)
// not centred on its parent's frame as far as the work area lets it be (a window that would reach
// out of the work area is moved into it), as Faults says it; empty when it is placed. For a
// window GTK lays out and places itself (a message), which is only to stay inside the work area.
std::string PlacementFaults(wxTopLevelWindow& window, bool centred);
// The same for a dialog GTK makes itself, given its GTK widget, centred on the window it is
// transient for, or on the work area (onWorkArea).
std::string ToolkitPlacementFaults(void* dialog, bool onWorkArea);

// Waits until the window is framed and what GTK and the manager give it has stopped changing for
// a moment (the first show is settled in several steps), and, where the toolkit keeps the
// window's place (toolkitKnows; not for a window GTK makes itself, a message), the toolkit agrees
// with the manager; whether it settled in time.
bool WaitUntilSettled(wxTopLevelWindow& window, int milliseconds, bool toolkitKnows = true);
// The same for a dialog GTK makes itself, given its GTK widget: framed, and still a moment.
bool WaitUntilSettled(void* dialog, int milliseconds);

// Makes the toolkit forget the window manager's frame sizes it learnt from the windows shown so
// far, as at the start of a session: the next window it shows is sized and placed before the
// manager has told it how large its frame is. Which windows have been shown before in a session
// depends on the teacher and on timing; this gives the first show's conditions at will.
void ForgetFrameSizes();

// One text the window shows (a label, a button's or a check box's words, a static box's caption,
// a list's item or column heading), where the screen shows it.
struct Text
{
    std::string words;
    wxRect onScreen;
};
// Every text of the window that GTK draws now, enabled, and every item and column heading of its
// lists that is in view.
std::vector<Text> Texts(wxTopLevelWindow& window);
}
