// Start-up as a person sees it: the splash picture during the pause, and the start prompt above
// the main window under a window manager.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/evtloop.h>
#include <wx/splash.h>
#include <wx/statbmp.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "images/StartPictures.h"
#include "platform/StartupPause.h"
#include "shell/MainFrame.h"
#include "shell/StartPrompt.h"
#include "shell/WorksheetCreator.h"
#include "support/DesktopWait.h"
#include "support/TestSupport.h"
#include "support/WindowManager.h"

namespace
{
// Stands in for the start-up pause and looks at the screen meanwhile, again and again until the
// splash picture shows or the deadline has passed: a loaded machine may take a while to show
// what was painted. Between looks the windows repaint, as they do in the real pause.
struct LookingPause : StartupPause
{
    void Wait(int seconds) override
    {
        waited = seconds;
        const wxImage picture = StartPictures::Splash().ConvertToImage();
        wxEventLoopGuarantor loop;
        const wxStopWatch clock;
        while (true)
        {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* splash = dynamic_cast<wxSplashScreen*>(window))
                {
                    seen = TestSupport::ScreenImage(splash->GetSplashWindow()->GetScreenRect());
                    shown = TestSupport::PointsShown(picture, seen);
                }
            if (shown >= 95 || clock.Time() > kLookForMs)
                return;
            wxEventLoopBase::GetActive()->YieldFor(wxEVT_CATEGORY_UI);
            wxMilliSleep(20);
        }
    }
    static constexpr long kLookForMs = DesktopWait::kDeadlineMilliseconds;
    int waited = 0;
    wxImage seen;
    int shown = 0;
};

TEST(StartUpTest, TheSplashPictureIsOnScreenDuringThePause)
{
    LookingPause pause;
    StartupPause::SetForTesting(&pause);
    MainFrame* frame = WorksheetCreator::BuildBehindSplash(wxString());
    StartupPause::SetForTesting(nullptr);
    wxYield();

    EXPECT_EQ(3, pause.waited);
    ASSERT_TRUE(pause.seen.IsOk()) << "no splash window during the pause";
    const wxImage picture = StartPictures::Splash().ConvertToImage();
    EXPECT_EQ(picture.GetSize(), pause.seen.GetSize());
    EXPECT_GE(pause.shown, 95);
    // The splash is gone once the pause is over; the main window is not shown yet.
    for (wxWindow* window : wxTopLevelWindows)
        EXPECT_EQ(nullptr, dynamic_cast<wxSplashScreen*>(window));
    EXPECT_FALSE(frame->IsShown());
    frame->Destroy();
    wxYield();
}

TEST(StartUpSimulatedTest, TheStartPromptComesAboveTheMainWindowWithTheKeyboard)
{
    WindowManager manager;
    if (!manager.IsRunning())
        GTEST_SKIP() << manager.Why();
    auto* frame = new MainFrame("Slatewise 1.0", wxPoint(25, 25), wxSize(1024, 768));
    WorksheetCreator::ShowMainWindow(*frame);

    TestSupport::LetRealDialogsShow real({"StartPrompt"});
    bool looked = false;
    bool active = false;
    bool focused = false;
    int bannerShown = 0;
    {
        StartPrompt prompt(frame);
        // Looked at every quarter second until all is well: a loaded machine may take a while to
        // map and paint.
        wxTimer look;
        int looks = 0;
        look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            looked = true;
            active = prompt.IsActive();
            wxWindow* focus = wxWindow::FindFocus();
            focused = focus && wxGetTopLevelParent(focus) == &prompt;
            for (wxWindowList::compatibility_iterator node = prompt.GetChildren().GetFirst(); node;
                 node = node->GetNext())
                if (auto* banner = dynamic_cast<wxStaticBitmap*>(node->GetData()))
                    bannerShown = TestSupport::PointsShown(StartPictures::Welcome().ConvertToImage(),
                                              TestSupport::ScreenImage(banner->GetScreenRect()));
            if ((active && focused && bannerShown >= 95) ||
                ++looks >= DesktopWait::kDeadlineMilliseconds / 250)
                prompt.EndModal(wxID_CANCEL);
        });
        look.Start(250);
        EXPECT_EQ(wxID_CANCEL, prompt.ShowModal());
    }
    frame->Destroy();
    wxYield();

    ASSERT_TRUE(looked);
    EXPECT_TRUE(active) << "the window manager gave the prompt the focus";
    EXPECT_TRUE(focused) << "the keyboard is in the prompt";
    EXPECT_GE(bannerShown, 95) << "the prompt's picture is on the screen, not the main window";
}
}
