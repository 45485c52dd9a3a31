#include <algorithm>
#include <csignal>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/artprov.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "platform/WebBrowser.h"
#include "support/FakeOpener.h"
#include "support/TestSupport.h"

namespace
{
// Counts the error messages the toolkit logs (each one a message box for the user).
class CountingLog : public wxLog
{
public:
    int errors = 0;
    wxString said;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Warning)
        {
            ++errors;
            said += message + "\n";
        }
    }
};

// Points the desktop's program lookup at a folder of the test's own for the scope: no browser
// can be found, unless the test puts a desktop opener (xdg-open) there.
class NoBrowserAnywhere
{
public:
    NoBrowserAnywhere()
    {
        // GLib reads the data folders once, when first asked: asked with these hidden, it would
        // never find the theme's icons or the types of picture files again in this process. A
        // themed icon loaded now makes it read them first.
        wxArtProvider::GetBitmap(wxART_MISSING_IMAGE, wxART_OTHER, wxSize(16, 16));
        for (const char* name : {"PATH", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS",
                                 "BROWSER"})
        {
            wxString value;
            saved.push_back({name, wxGetEnv(name, &value), value});
            wxSetEnv(name, empty.Path());
        }
        wxUnsetEnv("BROWSER");
    }
    // An xdg-open that ends with the status, as the real one does when it finds no browser (3)
    // or has shown the page (0).
    void PutOpener(int status) { PutOpener("exit " + std::to_string(status)); }
    // An xdg-open of that body (shell words; the PATH has no programs).
    void PutOpener(const std::string& body)
    {
        const wxString path = empty.File("xdg-open");
        TestSupport::WriteAll(path, ToBytes("#!/bin/sh\n" + body + "\n"));
        chmod(path.utf8_str(), 0755);
    }
    ~NoBrowserAnywhere()
    {
        for (const Saved& s : saved)
            if (s.had)
                wxSetEnv(s.name, s.value);
            else
                wxUnsetEnv(s.name);
    }

private:
    struct Saved
    {
        const char* name;
        bool had;
        wxString value;
    };
    static std::vector<unsigned char> ToBytes(const std::string& text) { return {text.begin(), text.end()}; }
    TestSupport::TempDir empty;
    std::vector<Saved> saved;
};

// Opens the address with the system's browser and waits for its answer; false when none came.
bool OpenAndWait(const wxString& address, bool& answered, wxString* why = nullptr)
{
    bool opened = false;
    answered = false;
    WebBrowser::Current().Open(address, [&](bool result, const wxString& said) {
        answered = true;
        opened = result;
        if (why)
            *why = said;
    });
    // The opener is a shell started by the program: on a busy machine it may take its time.
    TestSupport::RunUntil([&]() { return answered; }, 120000);
    return opened;
}

TEST(WebBrowserTest, TheSystemsBrowserThatCannotStartAnswersFalseWithoutAToolkitMessage)
{
    auto* counting = new CountingLog;
    wxLog* previous = wxLog::SetActiveTarget(counting);
    bool opened = true;
    bool answered = false;
    {
        NoBrowserAnywhere none;
        opened = OpenAndWait("file:///nonexistent/slatewise/Help/help.html", answered);
    }
    wxLog::FlushActive();
    const int errors = counting->errors;
    const wxString said = counting->said;
    delete wxLog::SetActiveTarget(previous);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(opened);
    EXPECT_EQ(0, errors) << said;
}

TEST(WebBrowserTest, TheDesktopOpenersExitStatusSaysWhetherThePageWasOpened)
{
    // Started is not opened: an opener that finds no browser ends with a status of its own.
    for (int status : {0, 3, 4})
    {
        SCOPED_TRACE(status);
        NoBrowserAnywhere none;
        none.PutOpener(status);
        bool answered = false;
        const bool opened = OpenAndWait("file:///nonexistent/slatewise/Help/help.html", answered);
        EXPECT_TRUE(answered);
        EXPECT_EQ(status == 0, opened);
    }
}
// What the opener says when it fails is passed on: its exit status, or the signal that ended it,
// and what it wrote on its error output (bytes that are not UTF-8 too). Nothing is said of an
// opener that showed the page.
TEST(WebBrowserTest, AFailingOpenerTellsItsStatusAndItsErrorOutput)
{
    struct Case
    {
        std::string script; // the opener's body
        bool opened;
        std::string why;
    };
    const Case cases[] = {
        {"echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3",
         false, "xdg-open ended with exit status 3:\nxdg-open: no method available for opening "
                "'file:///nonexistent/slatewise/Help/help.html'"},
        {"exit 4", false, "xdg-open ended with exit status 4."},
        {"printf 'caf\\351\\n' >&2\nexit 1", false, "xdg-open ended with exit status 1:\ncaf\u00e9"},
        {"kill -9 $$", false, std::string("xdg-open was ended by signal 9 (") + strsignal(SIGKILL) + ")."},
        {"echo 'warming up' >&2\nexit 0", true, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.script);
        NoBrowserAnywhere none;
        none.PutOpener(c.script);
        bool answered = false;
        wxString why;
        const bool opened = OpenAndWait("file:///nonexistent/slatewise/Help/help.html", answered, &why);
        EXPECT_TRUE(answered);
        EXPECT_EQ(c.opened, opened);
        EXPECT_EQ(wxString::FromUTF8(c.why), why);
    }
}

// On a busy machine the desktop's opener may take longer than the program's wait to answer. One
// still running then counts as showing the page; should it fail afterwards, that is told too,
// and a success after the wait is not told twice. The openers run side by side.
TEST(WebBrowserTest, AnOpenerThatAnswersAfterTheWaitIsToldWhenItFailsAfterAll)
{
    struct Case
    {
        OpenerEnds ends;
        int status;
        std::vector<bool> told;
    };
    const OpenerEnds late = OpenerEnds::OnceShown;
    const std::vector<Case> cases = {{OpenerEnds::AtOnce, 0, {true}},
                                     {OpenerEnds::AtOnce, 3, {false}},
                                     {late, 0, {true}},
                                     {late, 3, {true, false}}};
    NoBrowserAnywhere none;
    std::vector<std::unique_ptr<FakeOpener>> openers;
    std::vector<std::vector<bool>> told(cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
    {
        // Each opener stands first on the PATH when its page is opened.
        openers.push_back(std::make_unique<FakeOpener>(cases[i].status, cases[i].ends));
        std::vector<bool>* answers = &told[i];
        WebBrowser::Current().Open("file:///nonexistent/slatewise/Help/help.html",
                                   [answers](bool opened, const wxString&) { answers->push_back(opened); });
    }
    auto ended = [&]() {
        return std::all_of(openers.begin(), openers.end(), [](const auto& opener) { return opener->Ended(); });
    };
    // The late ones are told they showed the page while they still run (they end only then).
    EXPECT_TRUE(TestSupport::RunUntil([&]() { return !told[2].empty() && !told[3].empty(); }, 120000))
        << "the late openers were never told they showed the page";
    ASSERT_TRUE(TestSupport::RunUntil(ended, 120000)) << "an opener did not end in time";
    wxYield();
    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << (cases[i].ends == late ? "ends late" : "ends at once") << " with "
                                        << cases[i].status);
        EXPECT_EQ(cases[i].told, told[i]);
    }
    while (!openers.empty())
        openers.pop_back();
}
}
