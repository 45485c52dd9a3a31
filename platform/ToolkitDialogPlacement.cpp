#include "platform/ToolkitDialogPlacement.h"

#include <algorithm>
#include <cstdint>

#include <wx/gdicmn.h>

#include "platform/LoadedSymbol.h"
#include "platform/ShownFrame.h"

namespace
{
using LoadedSymbol::Look;
using LoadedSymbol::TypeId;

// GDK's rectangle.
struct Rectangle
{
    int x;
    int y;
    int width;
    int height;
};

// GLib's GValue: its type and two words of data.
struct Value
{
    TypeId type;
    std::uint64_t data[2];
};

using MapHandler = int (*)(void* widget, void* event, void* data);
using EmissionHook = int (*)(void* hint, unsigned count, const Value* values, void* data);

struct Gtk
{
    void* (*widgetWindow)(void*) = Look<void* (*)(void*)>("gtk_widget_get_window");
    void* (*transientFor)(void*) = Look<void* (*)(void*)>("gtk_window_get_transient_for");
    void (*getSize)(void*, int*, int*) = Look<void (*)(void*, int*, int*)>("gtk_window_get_size");
    void (*resize)(void*, int, int) = Look<void (*)(void*, int, int)>("gtk_window_resize");
    void (*move)(void*, int, int) = Look<void (*)(void*, int, int)>("gtk_window_move");
    int (*visible)(void*) = Look<int (*)(void*)>("gdk_window_is_visible");
    void (*frameExtents)(void*, Rectangle*) = Look<void (*)(void*, Rectangle*)>("gdk_window_get_frame_extents");
    int (*width)(void*) = Look<int (*)(void*)>("gdk_window_get_width");
    int (*height)(void*) = Look<int (*)(void*)>("gdk_window_get_height");
    void* (*defaultDisplay)() = Look<void* (*)()>("gdk_display_get_default");
    void* (*monitorAt)(void*, void*) = Look<void* (*)(void*, void*)>("gdk_display_get_monitor_at_window");
    void* (*primaryMonitor)(void*) = Look<void* (*)(void*)>("gdk_display_get_primary_monitor");
    void* (*firstMonitor)(void*, int) = Look<void* (*)(void*, int)>("gdk_display_get_monitor");
    void (*workArea)(void*, Rectangle*) = Look<void (*)(void*, Rectangle*)>("gdk_monitor_get_workarea");
    unsigned long (*connect)(void*, const char*, MapHandler, void*, void*, int) =
        Look<unsigned long (*)(void*, const char*, MapHandler, void*, void*, int)>("g_signal_connect_data");
    unsigned (*lookup)(const char*, TypeId) = Look<unsigned (*)(const char*, TypeId)>("g_signal_lookup");
    unsigned long (*addHook)(unsigned, unsigned, EmissionHook, void*, void*) =
        Look<unsigned long (*)(unsigned, unsigned, EmissionHook, void*, void*)>("g_signal_add_emission_hook");
    void (*removeHook)(unsigned, unsigned long) = Look<void (*)(unsigned, unsigned long)>("g_signal_remove_emission_hook");
    void* (*objectOf)(const Value*) = Look<void* (*)(const Value*)>("g_value_get_object");
    int (*isA)(void*, TypeId) = Look<int (*)(void*, TypeId)>("g_type_check_instance_is_a");
    TypeId (*widgetType)() = Look<TypeId (*)()>("gtk_widget_get_type");
    TypeId (*printDialogType)() = Look<TypeId (*)()>("gtk_print_unix_dialog_get_type");
    TypeId (*pageSetupType)() = Look<TypeId (*)()>("gtk_page_setup_unix_dialog_get_type");

    bool Loaded() const
    {
        return widgetWindow && transientFor && getSize && resize && move && visible && frameExtents && width &&
               height && defaultDisplay && monitorAt && primaryMonitor && firstMonitor && workArea && connect;
    }
    bool CanHook() const
    {
        return Loaded() && lookup && addHook && removeHook && objectOf && isA && widgetType && printDialogType &&
               pageSetupType;
    }
};

const Gtk& Functions()
{
    static const Gtk gtk;
    return gtk;
}

wxRect FrameOf(void* gdkWindow)
{
    Rectangle frame{};
    Functions().frameExtents(gdkWindow, &frame);
    return wxRect(frame.x, frame.y, frame.width, frame.height);
}

// The work area of the monitor the window (a GDK window; the primary monitor without one) is on.
wxRect WorkArea(void* gdkWindow)
{
    const Gtk& gtk = Functions();
    void* display = gtk.defaultDisplay();
    if (!display)
        return wxRect();
    void* monitor = gdkWindow ? gtk.monitorAt(display, gdkWindow) : nullptr;
    if (!monitor)
        monitor = gtk.primaryMonitor(display);
    if (!monitor)
        monitor = gtk.firstMonitor(display, 0);
    Rectangle area{};
    if (monitor)
        gtk.workArea(monitor, &area);
    return wxRect(area.x, area.y, area.width, area.height);
}

void Place(void* dialog, bool onScreen)
{
    const Gtk& gtk = Functions();
    void* parent = gtk.transientFor(dialog);
    void* parentWindow = parent ? gtk.widgetWindow(parent) : nullptr;
    const bool parentShown = parentWindow && gtk.visible(parentWindow);
    const wxRect work = WorkArea(parentShown ? parentWindow : gtk.widgetWindow(dialog));
    if (work.IsEmpty())
        return;
    // The window manager's frame, once it has framed the window; a guess before.
    wxSize frame = ShownFrame::kGuess;
    if (void* own = gtk.widgetWindow(dialog); own && gtk.visible(own))
    {
        const wxRect framed = FrameOf(own);
        const wxSize inside(gtk.width(own), gtk.height(own));
        if (framed.width > inside.x || framed.height > inside.y)
            frame = framed.GetSize() - inside;
    }
    // The size GTK gives the window (its last word on it once shown), as far as the work area has room.
    int width = 0;
    int height = 0;
    gtk.getSize(dialog, &width, &height);
    const wxSize fitted(std::min(width, work.width - frame.x), std::min(height, work.height - frame.y));
    if (fitted.x != width || fitted.y != height)
        gtk.resize(dialog, fitted.x, fitted.y);
    const wxRect around = parentShown && !onScreen ? FrameOf(parentWindow) : work;
    wxRect placed = wxRect(wxPoint(0, 0), fitted + frame).CentreIn(around);
    placed.x = std::max(work.x, std::min(placed.x, work.GetRight() + 1 - placed.width));
    placed.y = std::max(work.y, std::min(placed.y, work.GetBottom() + 1 - placed.height));
    // The frame's top left corner goes there (GTK's default gravity).
    gtk.move(dialog, placed.x, placed.y);
}

// Marks a dialog centred on the screen rather than on its parent.
char onScreenMark;

int OnMapped(void* widget, void*, void* data)
{
    Place(widget, data == &onScreenMark);
    return 0;
}

// GTK may size the dialog anew after it showed (the file chooser, when it has read its
// remembered size): one that then reaches out of the work area is placed again.
int OnConfigured(void* widget, void*, void* data)
{
    const Gtk& gtk = Functions();
    void* own = gtk.widgetWindow(widget);
    if (own && gtk.visible(own))
    {
        void* parent = gtk.transientFor(widget);
        void* parentWindow = parent ? gtk.widgetWindow(parent) : nullptr;
        if (!WorkArea(parentWindow ? parentWindow : own).Contains(FrameOf(own)))
            Place(widget, data == &onScreenMark);
    }
    return 0;
}

int OnShow(void*, unsigned count, const Value* values, void*)
{
    const Gtk& gtk = Functions();
    void* shown = count > 0 ? gtk.objectOf(&values[0]) : nullptr;
    if (shown && (gtk.isA(shown, gtk.printDialogType()) || gtk.isA(shown, gtk.pageSetupType())))
        ToolkitDialogPlacement::FitAndCentre(shown);
    // The hook stays until the scope removes it.
    return 1;
}
}

namespace ToolkitDialogPlacement
{
void FitAndCentre(void* dialog, bool onScreen)
{
    const Gtk& gtk = Functions();
    if (!dialog || !gtk.Loaded())
        return;
    Place(dialog, onScreen);
    // GTK sizes some dialogs anew as they show (the file chooser takes its remembered size), and the
    // window manager's frame is known only then.
    gtk.connect(dialog, "map-event", OnMapped, onScreen ? &onScreenMark : nullptr, nullptr, 0);
    gtk.connect(dialog, "configure-event", OnConfigured, onScreen ? &onScreenMark : nullptr, nullptr, 0);
}

PrintDialogs::PrintDialogs()
{
    const Gtk& gtk = Functions();
    if (!gtk.CanHook())
        return;
    signal = gtk.lookup("show", gtk.widgetType());
    if (signal)
        hook = gtk.addHook(signal, 0, OnShow, nullptr, nullptr);
}

PrintDialogs::~PrintDialogs()
{
    if (hook)
        Functions().removeHook(signal, hook);
}
}
