#include "platform/ShownToolTips.h"

#include <dlfcn.h>

namespace
{
// GTK's development headers are not among the build's packages, but the toolkit has GTK loaded:
// the few functions needed are looked up by name, with the types GTK gives them.
struct GList
{
    void* data;
    GList* next;
    GList* prev;
};
constexpr int kTooltipTypeHint = 10; // GDK_WINDOW_TYPE_HINT_TOOLTIP

template <typename Function>
Function Look(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}
}

namespace ShownToolTips
{
void Hide()
{
    static const auto listToplevels = Look<GList* (*)()>("gtk_window_list_toplevels");
    static const auto typeHint = Look<int (*)(void*)>("gtk_window_get_type_hint");
    static const auto visible = Look<int (*)(void*)>("gtk_widget_get_visible");
    static const auto hide = Look<void (*)(void*)>("gtk_widget_hide");
    static const auto freeList = Look<void (*)(GList*)>("g_list_free");
    if (!listToplevels || !typeHint || !visible || !hide || !freeList)
        return;
    GList* windows = listToplevels();
    for (GList* node = windows; node; node = node->next)
        if (node->data && typeHint(node->data) == kTooltipTypeHint && visible(node->data))
            hide(node->data);
    freeList(windows);
}
}
