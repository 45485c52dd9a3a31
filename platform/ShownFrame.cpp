#include "platform/ShownFrame.h"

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
    if (!gdkWindow || !isVisible || !frameExtents || !isVisible(gdkWindow))
        return window.GetRect();
    Rectangle frame{};
    frameExtents(gdkWindow, &frame);
    return wxRect(frame.x, frame.y, frame.width, frame.height);
}
}
