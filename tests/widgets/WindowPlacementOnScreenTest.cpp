// A dialog placed by WindowPlacement at a desktop with a window manager (openbox), the main
// window maximized, at a session's first show (the toolkit not knowing the manager's frame yet):
// from the moment it shows it has the size it was given and ends centred on the main window, and
// a change of its size centres it again where the program put it, however late the toolkit hears
// where it stands, but not where the teacher moved it.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <X11/Xlib.h>

#include "platform/LoadedSymbol.h"
#include "support/DesktopDriver.h"
#include "support/DesktopWait.h"
#include "support/ShownGeometry.h"
#include "support/WindowManager.h"
#include "widgets/WindowPlacement.h"

namespace
{
// What the dialog's layout needs, and the larger size it is given (as the word list editors are).
const wxSize kLayout(380, 240);
const wxSize kGiven(600, 560);

// A dialog that the teacher cannot resize, its controls needing less than the size it is given.
class GivenSizeDialog : public wxDialog
{
public:
    explicit GivenSizeDialog(wxWindow* parent)
        : wxDialog(parent, wxID_ANY, "Placed", wxDefaultPosition, kGiven, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        auto* body = new wxPanel(this);
        body->SetMinSize(kLayout);
        sizer->Add(body, wxSizerFlags(1).Expand());
        SetSizer(sizer);
        WindowPlacement::FitAndCentre(*this, kGiven);
        // The client sizes the toolkit reports once the dialog shows, each change once.
        Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
            event.Skip();
            shown = shown || event.IsShown();
        });
        Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
            event.Skip();
            const wxSize client = GetClientSize();
            if (shown && (sizes.empty() || sizes.back() != client))
                sizes.push_back(client);
        });
    }

    bool shown = false;
    std::vector<wxSize> sizes;
};

std::string Described(const std::vector<wxSize>& sizes)
{
    std::string text;
    for (const wxSize& size : sizes)
        text += " " + std::to_string(size.x) + "x" + std::to_string(size.y);
    return text;
}

// The X window GTK made for a top-level window.
unsigned long XidOf(wxTopLevelWindow& window)
{
    static const auto gdkWindowOf = LoadedSymbol::Look<void* (*)(void*)>("gtk_widget_get_window");
    static const auto xid = LoadedSymbol::Look<unsigned long (*)(void*)>("gdk_x11_window_get_xid");
    return gdkWindowOf && xid ? xid(gdkWindowOf(window.GetHandle())) : 0;
}

// Tells the window, as the window manager does, that it stands at the place given for its frame
// (the notice of an earlier move, arriving late): the toolkit then takes it to be there.
void TellLateOfPlace(wxTopLevelWindow& window, const wxPoint& frameAt)
{
    Display* display = wxGetX11Display();
    const wxRect frame = ShownGeometry::Frame(window);
    const wxRect inside = ShownGeometry::Inside(window);
    XEvent event{};
    event.xconfigure.type = ConfigureNotify;
    event.xconfigure.send_event = True;
    event.xconfigure.display = display;
    event.xconfigure.event = XidOf(window);
    event.xconfigure.window = XidOf(window);
    event.xconfigure.x = frameAt.x + inside.x - frame.x;
    event.xconfigure.y = frameAt.y + inside.y - frame.y;
    event.xconfigure.width = inside.width;
    event.xconfigure.height = inside.height;
    XSendEvent(display, XidOf(window), False, StructureNotifyMask, &event);
    XSync(display, False);
}

class WindowPlacementOnScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string why;
        manager = WindowManager::ForDesktopTest(why);
        if (!manager)
            GTEST_SKIP() << why;
        parent = new wxFrame(nullptr, wxID_ANY, "Main", wxPoint(25, 25), wxSize(800, 600));
        parent->Show();
        parent->Maximize();
        ASSERT_TRUE(DesktopWait::Until([&]() { return parent->IsMaximized(); }));
        ASSERT_TRUE(ShownGeometry::WaitUntilSettled(parent->GetHandle(), DesktopWait::kDeadlineMilliseconds));
    }
    void TearDown() override
    {
        if (parent)
            parent->Destroy();
        wxYield();
        manager.reset();
    }

    // A new dialog, shown at a session's first show and settled.
    GivenSizeDialog* ShowFirst()
    {
        ShownGeometry::ForgetFrameSizes();
        auto* dialog = new GivenSizeDialog(parent);
        dialog->Show();
        EXPECT_TRUE(ShownGeometry::WaitUntilSettled(*dialog, DesktopWait::kDeadlineMilliseconds));
        return dialog;
    }

    std::unique_ptr<WindowManager> manager;
    wxFrame* parent = nullptr;
};
}

// GTK allocates a window 1 pixel by 1 before its size; the dialog was moved then, which had the
// toolkit bring it to its least size, shown and centred at that size before it came back to its
// own (centred again only if the toolkit had heard in time where it stood).
TEST_F(WindowPlacementOnScreen, AFirstShownDialogHasItsGivenSizeFromTheStartAndEndsCentred)
{
    for (int run = 0; run < 3; ++run)
    {
        SCOPED_TRACE("run " + std::to_string(run + 1));
        GivenSizeDialog* dialog = ShowFirst();
        EXPECT_EQ(ShownGeometry::Inside(*dialog).GetSize(), kGiven);
        EXPECT_TRUE(std::all_of(dialog->sizes.begin(), dialog->sizes.end(),
                                [](const wxSize& size) { return size == kGiven; }))
            << "shown at" << Described(dialog->sizes);
        EXPECT_EQ("", ShownGeometry::PlacementFaults(*dialog, true));
        dialog->Destroy();
        wxYield();
    }
}

// The toolkit learns where a window stands from the window manager's notices, which can come
// after the program has moved it again: a dialog the program put somewhere is still its to
// centre when its size changes, whatever place the toolkit last heard of. One the teacher moved
// stays where she put it.
TEST_F(WindowPlacementOnScreen, AGrownDialogIsCentredAgainWhereverTheToolkitLastHeardItWasUnlessMoved)
{
    GivenSizeDialog* dialog = ShowFirst();
    const wxPoint centred = ShownGeometry::Frame(*dialog).GetPosition();
    // The notice of a place it never stood at, late: the toolkit believes it there, the window
    // manager shows it where the program put it.
    TellLateOfPlace(*dialog, centred + wxPoint(40, 30));
    ASSERT_TRUE(DesktopWait::Until([&]() { return dialog->GetPosition() != centred; }));
    dialog->SetClientSize(kGiven + wxSize(100, 80));
    EXPECT_TRUE(ShownGeometry::WaitUntilSettled(*dialog, DesktopWait::kDeadlineMilliseconds));
    EXPECT_EQ(ShownGeometry::Inside(*dialog).GetSize(), kGiven + wxSize(100, 80));
    EXPECT_EQ("", ShownGeometry::PlacementFaults(*dialog, true));

    // Moved by the teacher through the window manager, then grown: it stays where she put it.
    const wxPoint moved = ShownGeometry::Frame(*dialog).GetPosition() + wxPoint(-200, -100);
    DesktopDriver driver("xdotool windowmove --sync " + std::to_string(XidOf(*dialog)) + " " +
                         std::to_string(moved.x) + " " + std::to_string(moved.y));
    ASSERT_EQ(0, driver.Wait());
    ASSERT_TRUE(ShownGeometry::WaitUntilSettled(*dialog, DesktopWait::kDeadlineMilliseconds));
    const wxPoint where = ShownGeometry::Frame(*dialog).GetPosition();
    dialog->SetClientSize(kGiven + wxSize(140, 100));
    EXPECT_TRUE(ShownGeometry::WaitUntilSettled(*dialog, DesktopWait::kDeadlineMilliseconds));
    EXPECT_EQ(ShownGeometry::Inside(*dialog).GetSize(), kGiven + wxSize(140, 100));
    EXPECT_EQ(where, ShownGeometry::Frame(*dialog).GetPosition());
    dialog->Destroy();
    wxYield();
}
