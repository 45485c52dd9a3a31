// The test program: starts the toolkit under Xvfb, turns toolkit asserts into test failures,
// answers any dialog a test did not expect with Cancel, and sends log messages to stderr, so
// nothing ever waits for a click.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>

#include "bench/PrivateDisplay.h"
#include "platform/LoadedSymbol.h"
#include "support/HostApp.h"
#include "support/TestSupport.h"

namespace
{
void ThrowingAssertHandler(const wxString& file, int line, const wxString& func, const wxString& cond,
                           const wxString& msg)
{
    const std::string text = wxString::Format("wx assert %s:%d in %s: %s %s", file, line, func, cond, msg)
                                 .ToStdString();
    if (std::uncaught_exceptions() > 0)
    {
        fprintf(stderr, "%s\n", text.c_str());
        return;
    }
    throw TestSupport::AssertFailure(text);
}

// Whatever a test did not answer with wxTEST_DIALOG is cancelled and reported, never shown.
class FallbackModalHook : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        if (TestSupport::RealDialogAllowed(dialog->GetClassInfo()->GetClassName()))
            return wxID_NONE;
        ADD_FAILURE() << "Unexpected modal dialog: " << dialog->GetTitle().ToStdString() << " ("
                      << dialog->GetClassInfo()->GetClassName() << ")";
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// GTK's criticals and warnings are its assertions: each fails the test that caused it. Outside a
// test (set-up of the whole run, the exit) one fails the run.
bool complainedOutsideATest = false;

void ToolkitComplained(const char* domain, int, const char* message, void*)
{
    const std::string text = std::string(domain ? domain : "") + ": " + (message ? message : "");
    if (::testing::UnitTest::GetInstance()->current_test_info())
    {
        ADD_FAILURE() << "The toolkit complained: " << text;
        return;
    }
    fprintf(stderr, "The toolkit complained outside a test: %s\n", text.c_str());
    complainedOutsideATest = true;
}

void FailOnToolkitComplaints()
{
    using Handler = void (*)(const char*, int, const char*, void*);
    const auto setHandler = LoadedSymbol::Look<unsigned (*)(const char*, int, Handler, void*)>("g_log_set_handler");
    if (!setHandler)
        return;
    constexpr int kCritical = 1 << 3;
    constexpr int kWarning = 1 << 4;
    for (const char* domain : {"Gtk", "Gdk", "GLib-GObject", "GLib", "Pango"})
        setHandler(domain, kCritical | kWarning, ToolkitComplained, nullptr);
}

// Under a loaded Xvfb a connection is now and then refused for a moment. The toolkit cannot be
// started twice in one process, so the test program starts itself again, a few times at most.
void StartAgainAfterAPause(const std::vector<std::string>& originalArguments)
{
    const char* const counterName = "SLATEWISE_TEST_DISPLAY_TRIES";
    const char* previous = getenv(counterName);
    const int tries = previous ? atoi(previous) : 0;
    if (tries >= 4)
        return;
    setenv(counterName, std::to_string(tries + 1).c_str(), 1);
    sleep(1 + tries);
    std::vector<char*> arguments;
    for (const std::string& argument : originalArguments)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    fprintf(stderr, "The display refused the connection; starting again (try %d)\n", tries + 2);
    execv("/proc/self/exe", arguments.data());
}

// Tests that send keys or read the screen need a display nothing else shows a window on or takes
// the keyboard from. Given SLATEWISE_OWN_DISPLAY (ctest sets it for them), the program starts an
// X server of its own and works there, so such tests run beside the others instead of alone. The
// programs the tests start (a window manager, xdotool) inherit it; test programs they start do not
// start another.
std::unique_ptr<PrivateDisplay> OwnDisplayIfAsked()
{
    const char* const asked = "SLATEWISE_OWN_DISPLAY";
    if (!getenv(asked))
        return nullptr;
    unsetenv(asked);
    auto display = std::make_unique<PrivateDisplay>(PrivateDisplay::Ending::kWithLastClient);
    if (display->IsRunning())
        setenv("DISPLAY", display->Name().c_str(), 1);
    else
        fprintf(stderr, "No display of its own: %s\n", display->Why().c_str());
    return display;
}
}

int main(int argc, char** argv)
{
    const std::vector<std::string> originalArguments(argv, argv + argc);
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as ctest does to find them) needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    std::unique_ptr<PrivateDisplay> ownDisplay = OwnDisplayIfAsked();
    if (ownDisplay && !ownDisplay->IsRunning())
        return 2;
    wxSetAssertHandler(ThrowingAssertHandler);
    wxApp::SetInstance(new HostApp("Slatewise tests"));
    if (!wxEntryStart(argc, argv))
    {
        if (ownDisplay)
        {
            // Started again, the program makes a new one.
            ownDisplay.reset();
            setenv("SLATEWISE_OWN_DISPLAY", "1", 1);
        }
        StartAgainAfterAPause(originalArguments);
        fprintf(stderr, "Cannot start the toolkit (is there a display?)\n");
        return 2;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    if (!wxTheApp->CallOnInit())
        return 2;
    FailOnToolkitComplaints();
    FallbackModalHook fallback;
    fallback.Register();

    const int result = RUN_ALL_TESTS();

    fallback.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    ownDisplay.reset();
    return complainedOutsideATest ? 1 : result;
}
