#include "platform/ScrollBars.h"

#include <wx/window.h>

#include "platform/LoadedSymbol.h"

namespace ScrollBars
{
using LoadedSymbol::Look;
using LoadedSymbol::TypeId;

void KeepShown(wxWindow& window)
{
    static const auto scrolledWindowType = Look<TypeId (*)()>("gtk_scrolled_window_get_type");
    static const auto isA = Look<int (*)(void*, TypeId)>("g_type_check_instance_is_a");
    static const auto setOverlay = Look<void (*)(void*, int)>("gtk_scrolled_window_set_overlay_scrolling");
    if (!scrolledWindowType || !isA || !setOverlay)
        return;
    // A window of the toolkit's with scroll bars is a GtkScrolledWindow around its drawing area.
    void* widget = window.GetHandle();
    if (widget && isA(widget, scrolledWindowType()))
        setOverlay(widget, 0);
}
}
