/*
 * Reads where the window manager shows a top-level window and how big its frame is, asking GTK
 * through functions looked up by name. Each answer falls back to the toolkit's own, a rectangle or
 * an empty size, when a function, the handle or the GDK window is missing.
 */
#include "platform/ShownFrame.h"

#include <algorithm>

#include <wx/toplevel.h>

#include "platform/LoadedSymbol.h"

namespace
{
// GDK's rectangle.
struct Rectangle
{
    int x;
    int y;
    int width;
    int height;
};
}

namespace ShownFrame
{
using LoadedSymbol::Look;

wxRect Of(const wxTopLevelWindow& window)
{
    static const auto gdkWindowOf = Look<void* (*)(void*)>("gtk_widget_get_window");
    static const auto isVisible = Look<int (*)(void*)>("gdk_window_is_visible");
    static const auto frameExtents = Look<void (*)(void*, Rectangle*)>("gdk_window_get_frame_extents");
    void* gdkWindow = gdkWindowOf && window.GetHandle() ? gdkWindowOf(window.GetHandle()) : nullptr;
    // Frame extents are read only from a GDK window that is visible; before that, the toolkit's
    // rectangle answers.
    if (!gdkWindow || !isVisible || !frameExtents || !isVisible(gdkWindow))
        return window.GetRect();
    Rectangle frame{};
    frameExtents(gdkWindow, &frame);
    return wxRect(frame.x, frame.y, frame.width, frame.height);
}

wxSize Decorations(const wxTopLevelWindow& window)
{
    // GTK's size of the window is its inside; the toolkit's adds the frame it knows of.
    static const auto gtkSize = Look<void (*)(void*, int*, int*)>("gtk_window_get_size");
    if (!gtkSize || !window.GetHandle())
        return wxSize();
    int width = 0;
    int height = 0;
    gtkSize(window.GetHandle(), &width, &height);
    const wxSize decorations = window.GetSize() - wxSize(width, height);
    // Clamped at zero: a toolkit size of 400x300 against GTK's 400x310 gives (0,-10), returned as
    // (0,0).
    return wxSize(std::max(decorations.x, 0), std::max(decorations.y, 0));
}
}
