#include "widgets/WindowPlacement.h"

#include <algorithm>
#include <memory>

#include <wx/display.h>
#include <wx/event.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include "platform/ShownFrame.h"

namespace
{
// Room for the window manager's frame where it is not known yet (a title bar and thin borders).
const wxSize kFrameGuess(8, 40);

wxSize Smaller(const wxSize& a, const wxSize& b)
{
    return wxSize(std::min(a.x, b.x), std::min(a.y, b.y));
}

wxSize Larger(const wxSize& a, const wxSize& b)
{
    return wxSize(std::max(a.x, b.x), std::max(a.y, b.y));
}

wxRect WorkArea(const wxTopLevelWindow& window)
{
    wxWindow* parent = window.GetParent() ? wxGetTopLevelParent(window.GetParent()) : nullptr;
    return wxDisplay(parent ? parent : &window).GetClientArea();
}

// Centres the window at its present size; where it was put.
wxPoint CentreNow(wxTopLevelWindow& window)
{
    wxWindow* parent = window.GetParent() ? wxGetTopLevelParent(window.GetParent()) : nullptr;
    const wxRect work = WorkArea(window);
    auto* parentWindow = dynamic_cast<wxTopLevelWindow*>(parent);
    const wxRect around = parentWindow && parentWindow->IsShown() ? ShownFrame::Of(*parentWindow) : work;
    wxRect placed = window.GetRect().CentreIn(around);
    // A window larger than the work area keeps its top left corner in it.
    placed.x = std::max(work.x, std::min(placed.x, work.GetRight() + 1 - placed.width));
    placed.y = std::max(work.y, std::min(placed.y, work.GetBottom() + 1 - placed.height));
    window.Move(placed.GetPosition());
    return placed.GetPosition();
}

// The client size the window may take on the screen: the work area less its frame, as far as the
// toolkit knows the frame.
wxSize ClientRoom(const wxTopLevelWindow& window)
{
    return WorkArea(window).GetSize() - (window.GetSize() - window.GetClientSize());
}

// Where the program put a window and at which client size.
struct Placed
{
    wxSize client;
    wxPoint at;
};

// Sets the window's least and present client size to what its sizer needs (or least, where
// least is larger), within the room the screen leaves.
void Fit(wxTopLevelWindow& window, const wxSize& least)
{
    wxSizer* sizer = window.GetSizer();
    if (!sizer)
        return;
    const wxSize room = ClientRoom(window);
    const wxSize needed = Smaller(sizer->GetMinSize(), room);
    window.SetMinClientSize(needed);
    window.SetClientSize(Smaller(Larger(needed, least), room));
}

// Gives the window the client size it was given, grown to what its sizer needs now, within the
// room the screen leaves now that the window manager's frame may be known.
void Refit(wxTopLevelWindow& window, Placed& placed)
{
    wxSizer* sizer = window.GetSizer();
    if (!sizer)
        return;
    const wxSize room = ClientRoom(window);
    const wxSize needed = Smaller(sizer->GetMinSize(), room);
    placed.client = Smaller(Larger(placed.client, needed), room);
    window.SetMinClientSize(needed);
    if (window.GetClientSize() != placed.client)
        window.SetClientSize(placed.client);
}

// Centres the window, and again when it first shows: GTK measures some controls anew then (a
// label in a font of its own), and the window is refitted to them first when it was fitted. A
// window that cannot be resized by hand is also kept inside the screen and centred when its size
// changes later (the window manager's frame around it, known only once it shows), as long as it
// is where it was put.
void Place(wxTopLevelWindow& window, bool fitted)
{
    wxTopLevelWindow* shown = &window;
    auto placed = std::make_shared<Placed>(Placed{window.GetClientSize(), CentreNow(window)});
    window.Bind(wxEVT_SHOW, [shown, fitted, placed, first = true](wxShowEvent& event) mutable {
        event.Skip();
        if (!event.IsShown() || !first)
            return;
        first = false;
        if (fitted)
            Refit(*shown, *placed);
        placed->at = CentreNow(*shown);
    });
    if (window.HasFlag(wxRESIZE_BORDER))
        return;
    window.Bind(wxEVT_SIZE, [shown, fitted, placed](wxSizeEvent& event) {
        event.Skip();
        if (shown->GetPosition() != placed->at)
            return;
        const wxSize work = WorkArea(*shown).GetSize();
        const wxSize size = shown->GetSize();
        if (fitted && (size.x > work.x || size.y > work.y))
            Refit(*shown, *placed);
        placed->at = CentreNow(*shown);
    });
}
}

namespace WindowPlacement
{
void FitAndCentre(wxTopLevelWindow& window, const wxSize& least)
{
    Fit(window, least);
    Place(window, true);
}

void KeepSizeAndCentre(wxTopLevelWindow& window)
{
    window.SetClientSize(window.GetClientSize());
    Place(window, false);
}

wxSize Room(const wxTopLevelWindow& window)
{
    const wxSize frame = window.GetSize() - window.GetClientSize();
    return WorkArea(window).GetSize() - Larger(frame, kFrameGuess);
}
}
