#include "platform/ToolkitDialogPlacement.h"

#include <algorithm>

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
    void* (*getData)(void*, const char*) = Look<void* (*)(void*, const char*)>("g_object_get_data");
    void (*setDataFull)(void*, const char*, void*, void (*)(void*)) =
        Look<void (*)(void*, const char*, void*, void (*)(void*))>("g_object_set_data_full");
    void* (*objectOf)(const Value*) = Look<void* (*)(const Value*)>("g_value_get_object");
    int (*isA)(void*, TypeId) = Look<int (*)(void*, TypeId)>("g_type_check_instance_is_a");
    TypeId (*widgetType)() = Look<TypeId (*)()>("gtk_widget_get_type");
    TypeId (*printDialogType)() = Look<TypeId (*)()>("gtk_print_unix_dialog_get_type");
    TypeId (*pageSetupType)() = Look<TypeId (*)()>("gtk_page_setup_unix_dialog_get_type");

    bool Loaded() const
    {
        return widgetWindow && transientFor && getSize && resize && move && visible && frameExtents && width &&
               height && defaultDisplay && monitorAt && primaryMonitor && firstMonitor && workArea && connect &&
               getData && setDataFull;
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

// The few calls of Xlib and GDK's X11 backend that read what the X server has now.
struct X
{
    using Window = unsigned long;
    void* (*serverOf)(void*) = Look<void* (*)(void*)>("gdk_x11_display_get_xdisplay");
    Window (*xidOf)(void*) = Look<Window (*)(void*)>("gdk_x11_window_get_xid");
    void (*grab)(void*) = Look<void (*)(void*)>("gdk_x11_display_grab");
    void (*ungrab)(void*) = Look<void (*)(void*)>("gdk_x11_display_ungrab");
    int (*queryTree)(void*, Window, Window*, Window*, Window**, unsigned*) =
        Look<int (*)(void*, Window, Window*, Window*, Window**, unsigned*)>("XQueryTree");
    int (*geometry)(void*, Window, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*) =
        Look<int (*)(void*, Window, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*)>("XGetGeometry");
    int (*free)(void*) = Look<int (*)(void*)>("XFree");
    TypeId (*displayType)() = Look<TypeId (*)()>("gdk_x11_display_get_type");
    int (*isA)(void*, TypeId) = Look<int (*)(void*, TypeId)>("g_type_check_instance_is_a");

    // Whether the display is an X server's (not Wayland's) and the calls are there.
    bool On(void* display) const
    {
        return serverOf && xidOf && grab && ungrab && queryTree && geometry && free && displayType && isA &&
               display && isA(display, displayType());
    }
};

const X& XFunctions()
{
    static const X x;
    return x;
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

// The window manager's frame around the window (a GDK window), read from the X server while no
// other client may change it; an empty size while the manager has not framed it. GDK's own frame
// extents come from the server while the window's size is the one GDK last heard of: as the
// manager resizes the window the two disagree, and their difference is no frame at all.
wxSize LiveFrame(void* gdkWindow)
{
    const Gtk& gtk = Functions();
    const X& x = XFunctions();
    void* display = gtk.defaultDisplay();
    if (!x.On(display))
        return wxSize();
    void* server = x.serverOf(display);
    const unsigned long client = x.xidOf(gdkWindow);
    x.grab(display);
    // The manager's frame is the window's ancestor just below the root.
    unsigned long framed = client;
    for (;;)
    {
        unsigned long root = 0;
        unsigned long parent = 0;
        unsigned long* children = nullptr;
        unsigned count = 0;
        if (!x.queryTree(server, framed, &root, &parent, &children, &count))
        {
            framed = 0;
            break;
        }
        if (children)
            x.free(children);
        if (parent == root || parent == 0)
            break;
        framed = parent;
    }
    wxSize frame;
    if (framed != 0 && framed != client)
    {
        unsigned long root = 0;
        int left = 0;
        int top = 0;
        unsigned width[2] = {};
        unsigned height[2] = {};
        unsigned border[2] = {};
        unsigned depth = 0;
        if (x.geometry(server, framed, &root, &left, &top, &width[0], &height[0], &border[0], &depth) &&
            x.geometry(server, client, &root, &left, &top, &width[1], &height[1], &border[1], &depth))
            frame = wxSize(int(width[0] + 2 * border[0]) - int(width[1] + 2 * border[1]),
                           int(height[0] + 2 * border[0]) - int(height[1] + 2 * border[1]));
    }
    x.ungrab(display);
    return frame.x >= 0 && frame.y >= 0 && (frame.x > 0 || frame.y > 0) ? frame : wxSize();
}

// What a dialog was last asked for, kept on the dialog itself (it goes with it): the frame it was
// placed with, where its frame stood then, and the frame it was asked to take.
struct LastPlacement
{
    wxSize learnt;
    wxSize frame;
    wxRect seen;
    wxRect asked;
    // The last size asked for; none while GTK's own was kept.
    wxSize sizeAsked;
};
const char kLastPlacement[] = "slatewise-last-placement";

LastPlacement& LastOf(void* dialog)
{
    const Gtk& gtk = Functions();
    auto* last = static_cast<LastPlacement*>(gtk.getData(dialog, kLastPlacement));
    if (!last)
    {
        last = new LastPlacement{wxSize(), ShownFrame::kGuess, wxRect(), wxRect(), wxSize()};
        gtk.setDataFull(dialog, kLastPlacement, last, [](void* data) { delete static_cast<LastPlacement*>(data); });
    }
    return *last;
}

// The manager's frame around the dialog, once it has framed it; a guess before. A dialog keeps the
// frame it was once seen with while none can be read.
wxSize FrameAround(void* dialog)
{
    const Gtk& gtk = Functions();
    LastPlacement& last = LastOf(dialog);
    if (void* own = gtk.widgetWindow(dialog); own && gtk.visible(own))
        if (const wxSize frame = LiveFrame(own); frame != wxSize())
            last.learnt = frame;
    return last.learnt != wxSize() ? last.learnt : ShownFrame::kGuess;
}

// again: whether to ask anew even when the same was asked in the same state (a new showing).
void Place(void* dialog, bool onScreen, bool again = false)
{
    const Gtk& gtk = Functions();
    void* parent = gtk.transientFor(dialog);
    void* parentWindow = parent ? gtk.widgetWindow(parent) : nullptr;
    const bool parentShown = parentWindow && gtk.visible(parentWindow);
    const wxRect work = WorkArea(parentShown ? parentWindow : gtk.widgetWindow(dialog));
    if (work.IsEmpty())
        return;
    const wxSize frame = FrameAround(dialog);
    // The size GTK gives the window (its last word on it once shown), as far as the work area has room.
    int width = 0;
    int height = 0;
    gtk.getSize(dialog, &width, &height);
    const wxSize fitted(std::min(width, work.width - frame.x), std::min(height, work.height - frame.y));
    const wxRect around = parentShown && !onScreen ? FrameOf(parentWindow) : work;
    wxRect placed = wxRect(wxPoint(0, 0), fitted + frame).CentreIn(around);
    placed.x = std::max(work.x, std::min(placed.x, work.GetRight() + 1 - placed.width));
    placed.y = std::max(work.y, std::min(placed.y, work.GetBottom() + 1 - placed.height));
    // A request GTK has not carried out yet leaves the window as it was, and asking it again
    // (each ask brings another configure event) would keep GTK from ever carrying it out.
    void* own = gtk.widgetWindow(dialog);
    const wxRect seen = own && gtk.visible(own) ? FrameOf(own) : wxRect();
    LastPlacement& last = LastOf(dialog);
    if (!again && last.frame == frame && last.asked == placed && last.seen == seen)
        return;
    last.frame = frame;
    last.seen = seen;
    last.asked = placed;
    // The size GTK gives it is kept where it fits (asking for it would put the program's size in
    // place of the one GTK remembers for its chooser); but where another size was asked before,
    // with another frame, that one may still be on its way and would land after this.
    if (fitted != wxSize(width, height) || (last.sizeAsked != wxSize() && last.sizeAsked != fitted))
    {
        gtk.resize(dialog, fitted.x, fitted.y);
        last.sizeAsked = fitted;
    }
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
// remembered size): one that then reaches out of the work area is placed again. So is one placed
// before the window manager's frame was known (the map can come before the frame): its place was
// worked out for the guess, and a window manager that leaves windows where programs put them
// keeps it off centre. The frame is learnt once, so a dialog the teacher moves stays moved.
int OnConfigured(void* widget, void*, void* data)
{
    const Gtk& gtk = Functions();
    void* own = gtk.widgetWindow(widget);
    if (own && gtk.visible(own))
    {
        void* parent = gtk.transientFor(widget);
        void* parentWindow = parent ? gtk.widgetWindow(parent) : nullptr;
        const wxSize frame = FrameAround(widget);
        const bool frameLearnt = frame != ShownFrame::kGuess && LastOf(widget).frame != frame;
        if (frameLearnt || !WorkArea(parentWindow ? parentWindow : own).Contains(FrameOf(own)))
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
    Place(dialog, onScreen, true);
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
