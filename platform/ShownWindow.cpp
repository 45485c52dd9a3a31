/*
 * Tells whether a top-level window is on the screen and where its frame stands, asking GDK through
 * functions looked up by name. Both answers go through GdkWindowOf, and each falls back to the
 * toolkit's own when a function or the GDK window is missing.
 */
#include "platform/ShownWindow.h"

#include <wx/window.h>

#include "platform/LoadedSymbol.h"

namespace
{
constexpr int kIconified = 1 << 1; // GDK_WINDOW_STATE_ICONIFIED

// The GDK window of a top-level window's GTK widget; NULL before it is realized.
void* GdkWindowOf(const wxWindow& window)
{
    static const auto gdkWindowOf = LoadedSymbol::Look<void* (*)(void*)>("gtk_widget_get_window");
    void* widget = window.GetHandle();
    return gdkWindowOf && widget ? gdkWindowOf(widget) : nullptr;
}
}

namespace ShownWindow
{
bool IsOnScreen(const wxWindow& window)
{
    static const auto viewable = LoadedSymbol::Look<int (*)(void*)>("gdk_window_is_viewable");
    static const auto state = LoadedSymbol::Look<int (*)(void*)>("gdk_window_get_state");
    void* shown = GdkWindowOf(window);
    if (!shown || !viewable || !state)
        return window.IsShown();
    // A viewable window still does not count while its state carries the iconified bit.
    return viewable(shown) && !(state(shown) & kIconified);
}

wxRect FrameRect(const wxWindow& window)
{
    // GdkRectangle: four ints, as wxRect holds them.
    struct Rectangle
    {
        int x, y, width, height;
    };
    static const auto extents = LoadedSymbol::Look<void (*)(void*, Rectangle*)>("gdk_window_get_frame_extents");
    void* shown = GdkWindowOf(window);
    // An unrealized widget has no GDK window yet, so the toolkit's screen rectangle answers.
    if (!shown || !extents)
        return window.GetScreenRect();
    Rectangle frame{};
    extents(shown, &frame);
    return wxRect(frame.x, frame.y, frame.width, frame.height);
}
}
