// Help through the desktop's own opener of web pages (an xdg-open of the test's own on the PATH,
// and the real one) that answers only after the program's wait, as on a busy machine: the main window makes way for
// the browser once the page counts as shown, and comes back with the program's message should
// the opener fail after all. Without a window manager the window is never really minimised, so
// what is checked here is what the program asks of its window; DesktopSimulatedTest looks at the
// desktop itself.
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <wx/arrstr.h>
#include <wx/dir.h>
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
// falls back to the browser $BROWSER names: here a browser of the test's own that runs until the
// program has counted the page as shown, and ends with the status. The opener tries the browser
// (more than once when it fails) and ends with a status of its own. Where the system has a
// run-mailcap (Debian's mailcap package), the opener asks it first, and it starts the browser
// through a shell of its own: the browser's parent then ends before the opener does.
class RealOpener
{
public:
    RealOpener(int status, bool mailcap) : shown(folder.File("browser.shown"), OpenerEnds::OnceShown)
    {
        const std::string browser =
            "#!/bin/sh\n" + ShownSignal::WaitLines("$0.shown") + "exit " + std::to_string(status) + "\n";
        const wxString program = folder.File("browser");
        TestSupport::WriteAll(program, std::vector<unsigned char>(browser.begin(), browser.end()));
        chmod(program.fn_str(), 0755);
        environment.Set("BROWSER", program);
        if (mailcap)
        {
            // run-mailcap --action=view FILE
            const std::string script = "#!/bin/sh\n/bin/sh -c '\"$BROWSER\" \"$1\"' sh \"$2\"\n";
            const wxString runMailcap = folder.File("run-mailcap");
            TestSupport::WriteAll(runMailcap, std::vector<unsigned char>(script.begin(), script.end()));
            chmod(runMailcap.fn_str(), 0755);
            wxString path;
            wxGetEnv("PATH", &path);
            environment.Set("PATH", folder.Path() + ":" + path);
        }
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

private:
    TestSupport::TempDir folder;
    TestSupport::Environment environment;
    ShownSignal shown;
};

// The openers (processes named xdg-open) this process started that are not yet gone: one that
// has ended stays in the process table until the program has taken its exit status.
std::set<pid_t> Openers()
{
    std::set<pid_t> found;
    wxDir processes("/proc");
    wxString name;
    for (bool more = processes.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = processes.GetNext(&name))
    {
        long pid = 0;
        if (!name.ToLong(&pid))
            continue;
        std::ifstream stat(("/proc/" + name + "/stat").fn_str().data());
        std::string line;
        std::getline(stat, line);
        // "pid (name) state parent ...": the name may hold blanks and brackets of its own.
        const size_t open = line.find('(');
        const size_t close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open)
            continue;
        std::istringstream rest(line.substr(close + 1));
        std::string state;
        long parent = 0;
        rest >> state >> parent;
        if (line.substr(open + 1, close - open - 1) == "xdg-open" && parent == static_cast<long>(getpid()))
            found.insert(static_cast<pid_t>(pid));
    }
    return found;
}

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
    // The opener waited for is the one the program started: a browser's parent may be a
    // process of the opener's own that ends before the opener does.
    void HelpAndCheck(const std::vector<bool>& asked, bool message, const wxString& why = wxString())
    {
        frame->asked.clear();
        Messages messages(*frame);
        const std::set<pid_t> before = Openers();
        wxCommandEvent event(wxEVT_MENU, ID_HELP);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        std::set<pid_t> started;
        for (pid_t pid : Openers())
            if (!before.count(pid))
                started.insert(pid);
        ASSERT_EQ(1u, started.size()) << "the program did not start one opener";
        const pid_t opener = *started.begin();
        const bool gone = TestSupport::RunUntil([&]() { return !Openers().count(opener); }, 120000);
        ASSERT_TRUE(gone) << "the opener did not end in time";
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
};
}

// Minimised only once the page counts as shown (the opener succeeded, or still runs after the
// wait); an opener that fails, at once or after the wait, leaves the window up with the message,
// which passes on the opener's exit status and what it wrote on its error output.
TEST_F(HelpCommandTest, TheWindowIsMinimisedOnlyWhileThePageCountsAsShown)
{
    struct Case
    {
        OpenerEnds ends;
        int status;
        std::vector<bool> asked; // minimise (true) and restore (false), in order
        bool message;
    };
    const Case cases[] = {
        {OpenerEnds::OnceShown, 3, {true, false}, true},
        {OpenerEnds::OnceShown, 0, {true}, false},
        {OpenerEnds::AtOnce, 3, {}, true},
        {OpenerEnds::AtOnce, 0, {true}, false},
    };
    const std::string says = "xdg-open: no method available for opening the page";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "the opener ends " << (c.ends == OpenerEnds::AtOnce ? "at once" : "late")
                                        << " with " << c.status);
        FakeOpener opener(c.status, c.ends, says);
        HelpAndCheck(c.asked, c.message, wxString::Format("xdg-open ended with exit status %d:\n%s", c.status, says));
    }
}

// The same through the desktop's real opener, which on a desktop it does not know takes a while of
// its own before it tries the browser, and tries a failing one again before it gives up.
TEST_F(HelpCommandTest, TheRealOpenerMinimisesTheWindowOnlyWhileThePageCountsAsShown)
{
    if (!RealOpener::Installed())
        GTEST_SKIP() << "xdg-open is not installed";
    struct Case
    {
        int status; // the browser's
        bool mailcap;
        std::vector<bool> asked;
        bool message;
    };
    const Case cases[] = {
        {1, false, {true, false}, true},
        {0, false, {true}, false},
        {1, true, {true, false}, true},
        {0, true, {true}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "the browser ends late with " << c.status
                                        << (c.mailcap ? ", started through run-mailcap" : ""));
        RealOpener opener(c.status, c.mailcap);
        HelpAndCheck(c.asked, c.message);
    }
}
