// The test program: starts the toolkit under Xvfb, turns toolkit asserts into test failures,
// answers any dialog a test did not expect with Cancel, and sends log messages to stderr, so
// nothing ever waits for a click.
#include <cstring>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>

#include "support/TestSupport.h"

namespace
{
class TestApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        host = new wxFrame(nullptr, wxID_ANY, "Slatewise tests", wxPoint(200, 200), wxSize(400, 300));
        host->Show();
        SetTopWindow(host);
        return true;
    }
    int OnExit() override
    {
        if (host)
            host->Destroy();
        return wxApp::OnExit();
    }

private:
    wxFrame* host = nullptr;
};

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
        ADD_FAILURE() << "Unexpected modal dialog: " << dialog->GetTitle().ToStdString() << " ("
                      << dialog->GetClassInfo()->GetClassName() << ")";
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as ctest does to find them) needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    wxSetAssertHandler(ThrowingAssertHandler);
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv))
    {
        fprintf(stderr, "Cannot start the toolkit (is there a display?)\n");
        return 2;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    if (!wxTheApp->CallOnInit())
        return 2;
    FallbackModalHook fallback;
    fallback.Register();

    const int result = RUN_ALL_TESTS();

    fallback.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
