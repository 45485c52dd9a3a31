// Help through the desktop's own opener of web pages (an xdg-open of the test's own on the PATH,
// and the real one) that answers only after the program's wait, as on a busy machine: the main window makes way for
// the browser once the page counts as shown, and comes back with the program's message should
// the opener fail after all. Without a window manager the window is never really minimised, so
// what is checked here is what the program asks of its window; DesktopSimulatedTest looks at the
// desktop itself.
#include <cerrno>
#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <wx/arrstr.h>
#include <wx/filename.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "platform/ProgramStarter.h"
#include "platform/WebBrowser.h"
#include "shell/FrameCommandId.h"
#include "shell/MainFrame.h"
#include "support/FakeOpener.h"
#include "support/TestSupport.h"

namespace
{
// A main window that keeps every minimise and restore asked of it.
class WatchedFrame : public MainFrame
{
public:
    using MainFrame::MainFrame;
    void Iconize(bool iconize) override
    {
        asked.push_back(iconize);
        MainFrame::Iconize(iconize);
    }
    std::vector<bool> asked;
};

// Counts the program's message boxes and answers them with OK; notes what the window had last
// been asked when each came up.
class Messages : public wxModalDialogHook
{
public:
    explicit Messages(const WatchedFrame& frame) : frame(frame) { Register(); }
    ~Messages() override { Unregister(); }
    struct Shown
    {
        wxString text;
        wxWindow* parent;
        std::vector<bool> askedBefore;
    };
    std::vector<Shown> shown;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* message = dynamic_cast<wxMessageDialog*>(dialog);
        if (!message)
            return wxID_NONE;
        shown.push_back({message->GetMessage(), message->GetParent(), frame.asked});
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    const WatchedFrame& frame;
};

// The desktop's real opener (xdg-open, as installed) on a desktop it knows nothing of, where it
// falls back to the browser $BROWSER names: here a browser of the test's own that runs for the
// seconds given and ends with the status. The opener tries the browser (more than once when it
// fails) and ends with a status of its own.
class RealOpener
{
public:
    RealOpener(int status, int seconds)
    {
        const std::string browser = "#!/bin/sh\necho $PPID > \"$0.opener\"\n/bin/sleep " + std::to_string(seconds) +
                                    "\nexit " + std::to_string(status) + "\n";
        const wxString program = folder.File("browser");
        TestSupport::WriteAll(program, std::vector<unsigned char>(browser.begin(), browser.end()));
        chmod(program.fn_str(), 0755);
        environment.Set("BROWSER", program);
        // No desktop, no default programs: only $BROWSER can show the page.
        for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "XDG_SESSION_DESKTOP"})
            environment.Unset(name);
        for (const char* name : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
            environment.Set(name, folder.Path());
    }
    static bool Installed()
    {
        wxString path;
        wxGetEnv("PATH", &path);
        for (const wxString& part : wxSplit(path, ':'))
            if (!part.empty() && wxFileName(part, "xdg-open").IsFileExecutable())
                return true;
        return false;
    }
    // Whether the opener started the browser and has ended, and the program has taken its exit
    // status (only then is its process gone from the process table).
    bool Ended()
    {
        if (pid <= 0)
            std::ifstream(folder.File("browser.opener").fn_str().data()) >> pid;
        return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH;
    }

private:
    TestSupport::TempDir folder;
    TestSupport::Environment environment;
    pid_t pid = 0;
};

class HelpCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProgramStarter::SetForTesting(&noPrograms);
        WebBrowser::SetForTesting(nullptr);
        frame = new WatchedFrame("Slatewise 1.0", wxPoint(25, 25), wxSize(1024, 768));
        frame->Show();
        wxYield();
    }
    void TearDown() override
    {
        frame->Destroy();
        wxYield();
        ProgramStarter::SetForTesting(nullptr);
    }
    // Runs Help, lets the program run until the opener has ended, and checks what the window
    // was asked (minimise true, restore false, in order) and whether the message showed, and
    // that it passes on why (when given: the opener's status and what it said).
    template <typename Opener>
    void HelpAndCheck(Opener& opener, const std::vector<bool>& asked, bool message, const wxString& why = wxString())
    {
        frame->asked.clear();
        Messages messages(*frame);
        wxCommandEvent event(wxEVT_MENU, ID_HELP);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        for (int waited = 0; waited < 120000 && !opener.Ended(); waited += 20)
        {
            wxYield();
            wxMilliSleep(20);
        }
        ASSERT_TRUE(opener.Ended()) << "the opener did not end in time";
        wxYield();
        EXPECT_EQ(asked, frame->asked);
        ASSERT_EQ(message ? 1u : 0u, messages.shown.size());
        if (!message)
            return;
        const wxString named = "The help page could not be opened: " + frame->HelpPagePath() + "\n\n";
        EXPECT_TRUE(messages.shown[0].text.StartsWith(named)) << messages.shown[0].text;
        if (!why.empty())
            EXPECT_EQ(named + why, messages.shown[0].text);
        EXPECT_EQ(frame, messages.shown[0].parent);
        // Restored before the message shows: over a minimised window it would go unseen.
        EXPECT_EQ(asked, messages.shown[0].askedBefore);
    }

    struct NoPrograms : ProgramStarter
    {
        bool Start(const TrustedProgram&, const std::vector<wxString>&, bool) override { return false; }
    } noPrograms;
    WatchedFrame* frame = nullptr;
    const int late = WebBrowser::kStillRunningMilliseconds / 1000 + 1;
};
}

// Minimised only once the page counts as shown (the opener succeeded, or still runs after the
// wait); an opener that fails, at once or after the wait, leaves the window up with the message,
// which passes on the opener's exit status and what it wrote on its error output.
TEST_F(HelpCommandTest, TheWindowIsMinimisedOnlyWhileThePageCountsAsShown)
{
    struct Case
    {
        int seconds;
        int status;
        std::vector<bool> asked; // minimise (true) and restore (false), in order
        bool message;
    };
    const Case cases[] = {
        {late, 3, {true, false}, true},
        {late, 0, {true}, false},
        {0, 3, {}, true},
        {0, 0, {true}, false},
    };
    const std::string says = "xdg-open: no method available for opening the page";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "the opener runs " << c.seconds << " s and ends with " << c.status);
        FakeOpener opener(c.status, c.seconds, says);
        HelpAndCheck(opener, c.asked, c.message,
                     wxString::Format("xdg-open ended with exit status %d:\n%s", c.status, says));
    }
}

// The same through the desktop's real opener, which on a desktop it does not know takes seconds of
// its own before it tries the browser, and tries a failing one again before it gives up.
TEST_F(HelpCommandTest, TheRealOpenerMinimisesTheWindowOnlyWhileThePageCountsAsShown)
{
    if (!RealOpener::Installed())
        GTEST_SKIP() << "xdg-open is not installed";
    struct Case
    {
        int status; // the browser's
        std::vector<bool> asked;
        bool message;
    };
    const Case cases[] = {{1, {true, false}, true}, {0, {true}, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "the browser runs " << late << " s and ends with " << c.status);
        RealOpener opener(c.status, late);
        HelpAndCheck(opener, c.asked, c.message);
    }
}
