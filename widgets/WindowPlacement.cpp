#include "widgets/WindowPlacement.h"

#include <algorithm>
#include <memory>

#include <wx/display.h>
#include <wx/event.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include "platform/ShownFrame.h"
#include "platform/TextFieldHeight.h"

namespace
{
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

// The client size a window of a given size may keep on the screen: the work area less its own
// bars (a frame's status bar) and the window manager's frame, guessed where the toolkit knows none
// yet (a window given the whole work area before would reach under the desktop's panel).
wxSize GivenSizeRoom(const wxTopLevelWindow& window)
{
    const wxSize known = ShownFrame::Decorations(window);
    const wxSize bars = window.GetSize() - window.GetClientSize() - known;
    return WorkArea(window).GetSize() - bars - (known.x > 0 || known.y > 0 ? known : ShownFrame::kGuess);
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
    TextFieldHeight::GiveEachItsHeight(window);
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
// label in a font of its own), and the window is refitted to them first when it was fitted. The
// window is also centred when its size changes later (the window manager's frame around it, known
// only once it shows), as long as it is where it was put and not resized by hand, and placed again
// wherever it is when a change of size leaves it reaching out of the work area.
void Place(wxTopLevelWindow& window, bool fitted)
{
    wxTopLevelWindow* shown = &window;
    auto placed = std::make_shared<Placed>(Placed{window.GetClientSize(), CentreNow(window)});
    window.Bind(wxEVT_SHOW, [shown, fitted, placed, first = true](wxShowEvent& event) mutable {
        event.Skip();
        if (!event.IsShown() || !first)
            return;
        first = false;
        // Fields made or changed since it was fitted, and those of a window given its size.
        TextFieldHeight::GiveEachItsHeight(*shown);
        if (fitted)
            Refit(*shown, *placed);
        else
            shown->Layout();
        placed->at = CentreNow(*shown);
    });
    const bool byHand = window.HasFlag(wxRESIZE_BORDER);
    window.Bind(wxEVT_SIZE, [shown, fitted, placed, byHand](wxSizeEvent& event) {
        event.Skip();
        // A window placed before its frame was known, or grown since, reaches out of the work
        // area on its right or bottom side: it is placed again, wherever it is (the frame as the
        // toolkit knows it and as GDK does, which learn of it at different moments).
        const wxRect work = WorkArea(*shown);
        const wxSize size = shown->GetSize();
        if (!work.Contains(shown->GetRect()) || !work.Contains(ShownFrame::Of(*shown)))
        {
            const wxSize over(std::max(size.x - work.width, 0), std::max(size.y - work.height, 0));
            if (fitted)
                Refit(*shown, *placed);
            else if (over.x > 0 || over.y > 0)
                shown->SetClientSize(shown->GetClientSize() - over);
            placed->at = CentreNow(*shown);
            return;
        }
        // Inside it, centred again as long as it is where it was put and not resized by hand.
        if (shown->GetPosition() != placed->at || (byHand && shown->GetClientSize() != placed->client))
            return;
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
    window.SetClientSize(Smaller(window.GetClientSize(), GivenSizeRoom(window)));
    Place(window, false);
}

wxSize Room(const wxTopLevelWindow& window)
{
    const wxSize frame = window.GetSize() - window.GetClientSize();
    return WorkArea(window).GetSize() - Larger(frame, ShownFrame::kGuess);
}
}
