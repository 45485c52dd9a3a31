#include "support/ShownGeometry.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <cstdlib>
#include <stdexcept>

#include <wx/app.h>
#include <wx/listctrl.h>
#include <wx/scrolwin.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/LoadedSymbol.h"
#include "platform/TextFieldHeight.h"

namespace
{
using LoadedSymbol::Look;

struct GdkRectangle
{
    int x;
    int y;
    int width;
    int height;
};

using Visit = void (*)(void* widget, void* data);

// GTK's development headers are not among the build's packages: the few functions asked of it are
// looked up in the loaded library.
struct Gtk
{
    void* (*widgetWindow)(void*) = Look<void* (*)(void*)>("gtk_widget_get_window");
    int (*mapped)(void*) = Look<int (*)(void*)>("gtk_widget_get_mapped");
    int (*sensitive)(void*) = Look<int (*)(void*)>("gtk_widget_is_sensitive");
    int (*allocatedWidth)(void*) = Look<int (*)(void*)>("gtk_widget_get_allocated_width");
    int (*allocatedHeight)(void*) = Look<int (*)(void*)>("gtk_widget_get_allocated_height");
    int (*translate)(void*, void*, int, int, int*, int*) =
        Look<int (*)(void*, void*, int, int, int*, int*)>("gtk_widget_translate_coordinates");
    void (*frameExtents)(void*, GdkRectangle*) = Look<void (*)(void*, GdkRectangle*)>("gdk_window_get_frame_extents");
    int (*origin)(void*, int*, int*) = Look<int (*)(void*, int*, int*)>("gdk_window_get_origin");
    int (*width)(void*) = Look<int (*)(void*)>("gdk_window_get_width");
    int (*height)(void*) = Look<int (*)(void*)>("gdk_window_get_height");
    void* (*defaultScreen)() = Look<void* (*)()>("gdk_screen_get_default");
    int (*screenWidth)(void*) = Look<int (*)(void*)>("gdk_screen_get_width");
    int (*screenHeight)(void*) = Look<int (*)(void*)>("gdk_screen_get_height");
    int (*isA)(void*, LoadedSymbol::TypeId) = Look<int (*)(void*, LoadedSymbol::TypeId)>("g_type_check_instance_is_a");
    LoadedSymbol::TypeId (*containerType)() = Look<LoadedSymbol::TypeId (*)()>("gtk_container_get_type");
    LoadedSymbol::TypeId (*labelType)() = Look<LoadedSymbol::TypeId (*)()>("gtk_label_get_type");
    void (*forall)(void*, Visit, void*) = Look<void (*)(void*, Visit, void*)>("gtk_container_forall");
    const char* (*labelText)(void*) = Look<const char* (*)(void*)>("gtk_label_get_text");
    void* (*transientFor)(void*) = Look<void* (*)(void*)>("gtk_window_get_transient_for");
    void* (*toolbarItem)(void*, int) = Look<void* (*)(void*, int)>("gtk_toolbar_get_nth_item");

    bool Loaded() const
    {
        return widgetWindow && mapped && sensitive && allocatedWidth && allocatedHeight && translate &&
               frameExtents && origin && width && height && defaultScreen && screenWidth && screenHeight && isA &&
               containerType && labelType && forall && labelText && transientFor && toolbarItem;
    }
};

const Gtk& Functions()
{
    static const Gtk gtk;
    if (!gtk.Loaded())
        throw std::runtime_error("GTK's functions are not loaded");
    return gtk;
}

std::string Described(const wxRect& r)
{
    return std::to_string(r.width) + "x" + std::to_string(r.height) + " at " + std::to_string(r.x) + "," +
           std::to_string(r.y);
}

void* GdkWindowOf(void* widget)
{
    return widget ? Functions().widgetWindow(widget) : nullptr;
}

void* GdkWindowOf(wxTopLevelWindow& window)
{
    return GdkWindowOf(window.GetHandle());
}

bool IsFramedWidget(void* widget)
{
    void* gdkWindow = GdkWindowOf(widget);
    if (!gdkWindow || !Functions().mapped(widget))
        return false;
    return ShownGeometry::FrameOf(widget) != ShownGeometry::InsideOf(widget);
}

// Where the window's frame should be: centred on around (the parent's frame or the work area)
// and moved inside the work area where it would reach out of it.
wxRect Wanted(const wxRect& frame, const wxRect& around, const wxRect& work)
{
    wxRect wanted = frame;
    wanted = wanted.CentreIn(around);
    wanted.x = std::max(work.x, std::min(wanted.x, work.GetRight() + 1 - wanted.width));
    wanted.y = std::max(work.y, std::min(wanted.y, work.GetBottom() + 1 - wanted.height));
    return wanted;
}

std::string PlacementFaultsOf(void* widget, const wxRect* parentFrame, bool onWorkArea)
{
    std::string faults;
    const wxRect inside = ShownGeometry::InsideOf(widget);
    const wxRect frame = ShownGeometry::FrameOf(widget);
    const wxRect work = ShownGeometry::WorkArea();
    if (!work.Contains(frame))
        faults += "the window's frame " + Described(frame) + " is not inside the work area " + Described(work) + "\n";
    if (parentFrame || onWorkArea)
    {
        const wxRect around = onWorkArea ? work : *parentFrame;
        const wxRect wanted = Wanted(frame, around, work);
        // Half the frame, and a pixel for rounding.
        const int slackX = (frame.width - inside.width) / 2 + 1;
        const int slackY = (frame.height - inside.height) / 2 + 1;
        if (std::abs(frame.x - wanted.x) > slackX || std::abs(frame.y - wanted.y) > slackY)
            faults += "the window's frame " + Described(frame) + " is not centred on " +
                      (onWorkArea ? std::string("the work area ") : "its parent's ") + Described(around) +
                      " (within the work area: at " + std::to_string(wanted.x) + "," + std::to_string(wanted.y) +
                      ")\n";
    }
    return faults;
}

std::string NameOf(wxWindow* window)
{
    std::string name = wxString(window->GetClassInfo()->GetClassName()).ToStdString();
    const wxString label = window->GetLabel();
    if (!label.empty())
        name += " \"" + label.ToStdString(wxConvUTF8) + "\"";
    return name;
}

// A control as GTK allocated it, relative to the top-level window; an empty rectangle when GTK
// does not show it (a page of a notebook that is not in front).
wxRect Allocated(void* widget, void* top)
{
    const Gtk& gtk = Functions();
    int x = 0;
    int y = 0;
    if (!gtk.mapped(widget) || !gtk.translate(widget, top, 0, 0, &x, &y))
        return wxRect();
    return wxRect(x, y, gtk.allocatedWidth(widget), gtk.allocatedHeight(widget));
}

void Collect(wxWindow& top, wxWindow& parent, std::vector<ShownGeometry::Control>& controls)
{
    for (wxWindow* child : parent.GetChildren())
    {
        if (child->IsTopLevel() || !child->IsShown() || !child->GetHandle())
            continue;
        const wxRect allocated = Allocated(child->GetHandle(), top.GetHandle());
        if (allocated.IsEmpty() && !Functions().mapped(child->GetHandle()))
            continue;
        controls.push_back({child, allocated, NameOf(child)});
        // A list's own windows (its rows, its heading) are the list's to lay out.
        if (!dynamic_cast<wxListCtrl*>(child))
            Collect(top, *child, controls);
    }
}

// What a control needs to show whole: its natural size. A list shows part of what it holds and
// scrolls to the rest: it needs only the least size its layout promised (a scrolled window, whose
// natural size is all it holds, not even that). A text field scrolls its text too: it needs its
// natural height, and its promised width rather than GTK's default one.
wxSize Needed(wxWindow* window)
{
    if (dynamic_cast<wxScrollHelperBase*>(window))
        return wxSize();
    const wxSize least(std::max(window->GetMinSize().x, 0), std::max(window->GetMinSize().y, 0));
    if (dynamic_cast<wxListCtrl*>(window))
        return least;
    const wxSize natural = window->GetBestSize();
    // A line of its text with room above and below and the theme's padding and border: the
    // toolkit's own measure of a field shrinks as the text scale grows.
    if (auto* text = dynamic_cast<wxTextCtrl*>(window); text && !text->IsMultiLine())
        return wxSize(least.x, TextFieldHeight::Needed(*text));
    return natural;
}

// A window that holds controls of its own (a panel, a static box, a notebook) is laid out to
// hold them; its own natural size says how its sizer would share out room, not what it needs.
bool HoldsControls(wxWindow* window)
{
    if (dynamic_cast<wxListCtrl*>(window))
        return false;
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel() && child->IsShown())
            return true;
    return false;
}

// The labels GTK draws inside a widget, with the top-level window they are measured against.
struct LabelWalk
{
    void* top;
    wxPoint origin;
    std::vector<ShownGeometry::Text>* texts;
};

void VisitWidget(void* widget, void* data)
{
    const Gtk& gtk = Functions();
    auto* walk = static_cast<LabelWalk*>(data);
    if (!gtk.mapped(widget) || !gtk.sensitive(widget))
        return;
    if (gtk.isA(widget, gtk.labelType()))
    {
        const char* words = gtk.labelText(widget);
        const wxRect at = Allocated(widget, walk->top);
        if (words && wxString::FromUTF8(words).Strip(wxString::both).length() > 0 && !at.IsEmpty())
            walk->texts->push_back({words, wxRect(walk->origin + at.GetPosition(), at.GetSize())});
        return;
    }
    if (gtk.isA(widget, gtk.containerType()))
        gtk.forall(widget, VisitWidget, data);
}

// How far inside a column heading its words are looked for: its edges are the heading's frame.
constexpr int kHeadingInset = 4;
// The room below an icon view's words, within its item.
constexpr int kLabelMargin = 4;

void CollectListTexts(wxWindow& parent, std::vector<ShownGeometry::Text>& texts)
{
    for (wxWindow* child : parent.GetChildren())
    {
        if (child->IsTopLevel() || !child->IsShownOnScreen())
            continue;
        auto* list = dynamic_cast<wxListCtrl*>(child);
        if (!list)
        {
            CollectListTexts(*child, texts);
            continue;
        }
        const wxRect inView(list->GetScreenPosition(), list->GetClientSize());
        const int columns = list->InReportView() ? list->GetColumnCount() : 1;
        int headingBottom = 0;
        for (long item = 0; item < list->GetItemCount(); ++item)
            for (int column = 0; column < columns; ++column)
            {
                const wxString words = list->GetItemText(item, column);
                wxRect at;
                const bool found = list->InReportView() ? list->GetSubItemRect(item, column, at, wxLIST_RECT_LABEL)
                                                        : list->GetItemRect(item, at, wxLIST_RECT_LABEL);
                if (!found)
                    continue;
                // In icon view an item's rectangle holds its picture, above its words: the
                // toolkit gives no rectangle of the words alone. They take the last line's height.
                const int line = list->GetCharHeight() + kLabelMargin;
                if (!list->InReportView() && line < at.height)
                {
                    at.y = at.GetBottom() + 1 - line;
                    at.height = line;
                }
                at.SetPosition(list->ClientToScreen(at.GetPosition()));
                at.Intersect(inView);
                if (!words.Strip(wxString::both).empty() && !at.IsEmpty())
                    texts.push_back({words.ToStdString(wxConvUTF8), at});
            }
        if (!list->InReportView() || list->HasFlag(wxLC_NO_HEADER))
            continue;
        int left = 0;
        for (int column = 0; column < columns; ++column)
        {
            wxListItem heading;
            heading.SetMask(wxLIST_MASK_TEXT);
            list->GetColumn(column, heading);
            const int width = list->GetColumnWidth(column);
            wxRect at(list->ClientToScreen(wxPoint(left, 0)), wxSize(width, headingBottom));
            at.Deflate(kHeadingInset);
            left += width;
            if (!heading.GetText().empty() && !at.IsEmpty() && headingBottom > 2 * kHeadingInset)
                texts.push_back({heading.GetText().ToStdString(wxConvUTF8), at});
        }
    }
}
}

namespace ShownGeometry
{
bool IsFramed(wxTopLevelWindow& window)
{
    return IsFramedWidget(window.GetHandle());
}

wxRect Frame(wxTopLevelWindow& window)
{
    return FrameOf(window.GetHandle());
}

wxRect Inside(wxTopLevelWindow& window)
{
    return InsideOf(window.GetHandle());
}

wxRect FrameOf(void* widget)
{
    GdkRectangle r{};
    if (void* gdkWindow = GdkWindowOf(widget))
        Functions().frameExtents(gdkWindow, &r);
    return wxRect(r.x, r.y, r.width, r.height);
}

wxRect InsideOf(void* widget)
{
    void* gdkWindow = GdkWindowOf(widget);
    if (!gdkWindow)
        return wxRect();
    const Gtk& gtk = Functions();
    int x = 0;
    int y = 0;
    gtk.origin(gdkWindow, &x, &y);
    return wxRect(x, y, gtk.width(gdkWindow), gtk.height(gdkWindow));
}

wxRect WorkArea()
{
    const wxRect screen(wxPoint(0, 0), Screen());
    Display* display = wxGetX11Display();
    if (!display)
        return screen;
    const Atom property = XInternAtom(display, "_NET_WORKAREA", True);
    if (property == None)
        return screen;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    wxRect area = screen;
    if (XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 4, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        type == XA_CARDINAL && format == 32 && count == 4)
    {
        // Format 32 comes as longs.
        const auto* values = reinterpret_cast<const long*>(data);
        area = wxRect(static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                      static_cast<int>(values[3]));
    }
    if (data)
        XFree(data);
    return area;
}

wxSize Screen()
{
    const Gtk& gtk = Functions();
    void* screen = gtk.defaultScreen();
    return wxSize(gtk.screenWidth(screen), gtk.screenHeight(screen));
}

std::vector<Control> Controls(wxTopLevelWindow& window)
{
    std::vector<Control> controls;
    Collect(window, window, controls);
    return controls;
}

std::string Faults(wxTopLevelWindow& window)
{
    std::string faults;
    const wxRect inside = Inside(window);
    const wxRect area(wxPoint(0, 0), inside.GetSize());
    const std::vector<Control> controls = Controls(window);
    std::map<wxWindow*, wxRect> allocations;
    for (const Control& control : controls)
        allocations[control.window] = control.allocated;
    for (const Control& control : controls)
    {
        const wxRect& a = control.allocated;
        const wxSize needed = Needed(control.window);
        if (!HoldsControls(control.window) && (a.width < needed.x || a.height < needed.y))
            faults += control.name + " has " + Described(a) + " of its " + std::to_string(needed.x) + "x" +
                      std::to_string(needed.y) + "\n";
        const auto parent = allocations.find(control.window->GetParent());
        const wxRect around = parent == allocations.end() ? area : parent->second;
        if (!around.Contains(a))
            faults += control.name + " at " + Described(a) + " reaches out of " +
                      (parent == allocations.end() ? std::string("the window's ") : "its parent's ") +
                      Described(around) + "\n";
    }
    return faults + PlacementFaults(window, true);
}

std::string PlacementFaults(wxTopLevelWindow& window, bool centred)
{
    if (wxWindow* parent = centred ? window.GetParent() : nullptr)
    {
        auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(parent));
        if (top && top->IsShown())
        {
            const wxRect around = Frame(*top);
            return PlacementFaultsOf(window.GetHandle(), &around, false);
        }
    }
    return PlacementFaultsOf(window.GetHandle(), nullptr, false);
}

std::string ToolkitPlacementFaults(void* dialog, bool onWorkArea)
{
    void* parent = Functions().transientFor(dialog);
    const wxRect around = parent ? FrameOf(parent) : wxRect();
    return PlacementFaultsOf(dialog, parent && !onWorkArea ? &around : nullptr, onWorkArea);
}

namespace
{
// Lets the program run until what described says stays the same for a tenth of a second (an
// empty description is not settled yet), at most the milliseconds given.
bool WaitUntilStill(const std::function<std::string()>& described, int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    std::string last;
    int still = 0;
    while (std::chrono::steady_clock::now() < end)
    {
        wxTheApp->Yield(true);
        const std::string now = described();
        still = !now.empty() && now == last ? still + 1 : 0;
        last = now;
        if (still >= 5)
            return true;
        wxMilliSleep(20);
    }
    return false;
}
}

bool WaitUntilSettled(void* dialog, int milliseconds)
{
    return WaitUntilStill(
        [dialog]() {
            return IsFramedWidget(dialog) ? Described(FrameOf(dialog)) + "|" + Described(InsideOf(dialog))
                                          : std::string();
        },
        milliseconds);
}

bool WaitUntilSettled(wxTopLevelWindow& window, int milliseconds, bool toolkitKnows)
{
    return WaitUntilStill(
        [&window, toolkitKnows]() {
            // Settled only once the toolkit agrees with the desktop about where the window is.
            if (!IsFramed(window) || (toolkitKnows && Frame(window) != window.GetRect()))
                return std::string();
            std::string now = Described(Frame(window)) + "|" + Described(Inside(window));
            for (const Control& control : Controls(window))
                now += "|" + Described(control.allocated);
            return now;
        },
        milliseconds);
}

void ForgetFrameSizes()
{
    // The toolkit keeps one guess for each kind of frame, shared by every window of that kind; it
    // is reached through any window of the kind.
    using Cached = int* (*)(wxTopLevelWindow*);
    static const auto cached = Look<Cached>("_ZN19wxTopLevelWindowGTK18GetCachedDecorSizeEv");
    if (!cached)
        throw std::runtime_error("the toolkit's frame sizes cannot be reached");
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* top = dynamic_cast<wxTopLevelWindow*>(window))
        {
            int* leftRightTopBottom = cached(top);
            for (int i = 0; i < 4; ++i)
                leftRightTopBottom[i] = 0;
        }
}

std::vector<Text> Texts(wxTopLevelWindow& window)
{
    std::vector<Text> texts;
    LabelWalk walk{window.GetHandle(), Inside(window).GetPosition(), &texts};
    VisitWidget(window.GetHandle(), &walk);
    CollectListTexts(window, texts);
    return texts;
}

wxRect ToolOnScreen(wxToolBar& bar, int id)
{
    const Gtk& gtk = Functions();
    void* toolbar = bar.GTKGetToolbar();
    const int position = bar.GetToolPos(id);
    if (!toolbar || position < 0)
        return wxRect();
    void* item = gtk.toolbarItem(toolbar, position);
    wxTopLevelWindow* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(&bar));
    if (!item || !top)
        return wxRect();
    wxRect onScreen = Allocated(item, top->GetHandle());
    if (onScreen.IsEmpty())
        return onScreen;
    onScreen.Offset(Inside(*top).GetPosition());
    return onScreen;
}
}
