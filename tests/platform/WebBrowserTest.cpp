#include <string>

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "platform/WebBrowser.h"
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

// Points the desktop's program lookup at empty folders for the scope: no browser can be found.
class NoBrowserAnywhere
{
public:
    NoBrowserAnywhere()
    {
        for (const char* name : {"PATH", "XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS",
                                 "BROWSER"})
        {
            wxString value;
            saved.push_back({name, wxGetEnv(name, &value), value});
            wxSetEnv(name, empty.Path());
        }
        wxUnsetEnv("BROWSER");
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
    TestSupport::TempDir empty;
    std::vector<Saved> saved;
};

TEST(WebBrowserTest, TheSystemsBrowserThatCannotStartAnswersFalseWithoutAToolkitMessage)
{
    auto* counting = new CountingLog;
    wxLog* previous = wxLog::SetActiveTarget(counting);
    bool opened = true;
    {
        NoBrowserAnywhere none;
        opened = WebBrowser::Current().Open("file:///nonexistent/slatewise/Help/help.html");
    }
    wxLog::FlushActive();
    const int errors = counting->errors;
    const wxString said = counting->said;
    delete wxLog::SetActiveTarget(previous);
    EXPECT_FALSE(opened);
    EXPECT_EQ(0, errors) << said;
}
}
