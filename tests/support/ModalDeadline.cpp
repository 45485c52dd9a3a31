/*
 * Cancels every open modal dialog when the timer fires. The toolkit's own modal dialogs are ended
 * through EndModal, then any visible GTK dialog is sent GTK's cancel response. The GTK functions
 * are looked up by name at run time among the libraries already loaded, so no GTK headers are
 * needed; if any one of them is missing, the GTK step does nothing.
 */
#include "support/ModalDeadline.h"

#include <dlfcn.h>

#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace
{
// GTK's headers are not among the build's packages; GTK itself is loaded with the toolkit.
struct GList
{
    // Mirrors the layout of GTK's list node that gtk_window_list_toplevels returns, so the field
    // order must match.
    void* data;
    GList* next;
    GList* prev;
};
constexpr int kResponseCancel = -6; // GTK_RESPONSE_CANCEL

template <typename Function>
Function Look(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

void CancelGtkDialogs()
{
    // Looked up on the first firing only and kept for later ones.
    static const auto listToplevels = Look<GList* (*)()>("gtk_window_list_toplevels");
    static const auto dialogType = Look<unsigned long (*)()>("gtk_dialog_get_type");
    static const auto isA = Look<int (*)(void*, unsigned long)>("g_type_check_instance_is_a");
    static const auto visible = Look<int (*)(void*)>("gtk_widget_get_visible");
    static const auto respond = Look<void (*)(void*, int)>("gtk_dialog_response");
    static const auto freeList = Look<void (*)(GList*)>("g_list_free");
    if (!listToplevels || !dialogType || !isA || !visible || !respond || !freeList)
        return;
    GList* windows = listToplevels();
    for (GList* node = windows; node; node = node->next)
        if (node->data && isA(node->data, dialogType()) && visible(node->data))
            respond(node->data, kResponseCancel);
    // Frees the list nodes only, not the windows they point at.
    freeList(windows);
}
}

void ModalDeadline::Notify()
{
    // Toolkit dialogs go first; the GTK pass then reaches dialogs whose loop EndModal does not
    // end.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
    CancelGtkDialogs();
}
