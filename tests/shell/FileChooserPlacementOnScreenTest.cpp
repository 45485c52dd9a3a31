// GTK's file chooser at a school laptop's small screen with larger text (1366x768, text at 1.5)
// under a window manager that leaves windows where programs put them (fluxbox): the chooser asks
// for more than the screen, twice its width, and is fitted and centred on the main window. Each
// request to move or size it brings a configure event from the manager; placing it again at every
// such event, whatever had been asked already, kept GTK from ever carrying the request out (the
// chooser spun at full speed for a minute and more), and a frame read while the manager was
// resizing it placed it with a guess, off centre. Opened again and again, with the manager's frame
// forgotten each time, it settles in the few events a placement takes and ends fitted and centred.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>

#include "platform/LoadedSymbol.h"
#include "shell/FrameCommandId.h"
#include "support/ChildTestRun.h"
#include "support/DesktopDriver.h"
#include "support/ShownGeometry.h"
#include "support/TestSupport.h"
#include "tests/shell/DesktopFixture.h"

namespace
{
// Times the choosers are opened, Save As and Open in turn.
constexpr int kOpenings = 8;
// The configure events a chooser may see from its show until it is measured: a placement takes a
// handful; the loop took hundreds of thousands.
constexpr int kMostConfigureEvents = 60;

// Counts each chooser's configure events, and once it has settled, measures it and cancels it.
class ChooserWatch : public wxModalDialogHook
{
public:
    ChooserWatch() { Register(); }
    ~ChooserWatch() override { Unregister(); }

    std::vector<std::string> faults;
    int measured = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* chooser = dynamic_cast<wxFileDialog*>(dialog);
        if (!chooser)
            return wxID_CANCEL;
        // A file dialog asks twice as it shows (its own ShowModal, then the dialog's): watched once.
        if (chooser != watched)
        {
            watched = chooser;
            events = 0;
            using Counter = int (*)(void*, void*, int*);
            static const auto connect =
                LoadedSymbol::Look<unsigned long (*)(void*, const char*, Counter, void*, void*, int)>(
                    "g_signal_connect_data");
            const Counter count = [](void*, void*, int* events) {
                ++*events;
                return 0;
            };
            connect(chooser->GetHandle(), "configure-event", count, &events, nullptr, 0);
            // Measured from inside its loop, once it runs.
            wxTheApp->CallAfter([this, chooser]() { Measure(*chooser); });
        }
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    void Measure(wxFileDialog& chooser)
    {
        void* widget = chooser.GetHandle();
        const std::string which = chooser.GetMessage().ToStdString() + " (opening " + std::to_string(measured + 1) + ")";
        if (!ShownGeometry::WaitUntilSettled(widget, DesktopDriver::kWindowSeconds * 1000))
            faults.push_back(which + " never settled");
        if (events > kMostConfigureEvents)
            faults.push_back(which + ": " + std::to_string(events) + " configure events");
        if (const std::string placement = ShownGeometry::ToolkitPlacementFaults(widget, false); !placement.empty())
            faults.push_back(which + ": " + placement);
        ++measured;
        watched = nullptr;
        chooser.EndModal(wxID_CANCEL);
    }

    wxFileDialog* watched = nullptr;
    int events = 0;
};

class FileChooserPlacementChild : public DesktopFixture
{
};
}

// Run only in a program started with the small screen's settings (see below).
TEST_F(FileChooserPlacementChild, DISABLED_ChoosersSettleFittedAndCentred)
{
    TestSupport::LetRealDialogsShow real(DialogClasses());
    ChooserWatch watch;
    Open(1, "Fractions");
    for (int opening = 0; opening < kOpenings; ++opening)
    {
        ShownGeometry::ForgetFrameSizes();
        Command(opening % 2 ? ID_OPEN : ID_SAVE_AS);
    }
    EXPECT_EQ(kOpenings, watch.measured);
    for (const std::string& fault : watch.faults)
        ADD_FAILURE() << fault;
}

TEST(FileChooserPlacementOnScreenTest, ChoosersLargerThanTheScreenSettleFittedAndCentred)
{
    std::string why;
    if (!DesktopDriver::Available(&why))
        GTEST_SKIP() << why;
    const ChildTestRun::Desktop laptop{"fluxbox, 1366x768, text at 1.5",
                                       {"GDK_DPI_SCALE=1.5", std::string(WindowManager::kVariable) + "=fluxbox"},
                                       "",
                                       "1366x768x24"};
    const ChildTestRun::Result result = ChildTestRun::Run("FileChooserPlacementChild.DISABLED_*", laptop);
    EXPECT_EQ(0, result.status) << result.output;
}
