#include "platform/WebBrowser.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/timer.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

namespace
{
// The desktop's opener found on the PATH; empty when there is none.
wxString DesktopOpener()
{
    wxString path;
    if (!wxGetEnv("PATH", &path))
        return wxString();
    for (const wxString& folder : wxStringTokenize(path, ":", wxTOKEN_STRTOK))
    {
        const wxFileName opener(folder, "xdg-open");
        if (opener.FileExists() && opener.IsFileExecutable())
            return opener.GetFullPath();
    }
    return wxString();
}

// The opener's run: its exit status says whether a browser showed the page. A desktop opener
// still running after the wait has started a browser that runs in it (some browsers stay in the
// foreground of the process that started them), so the page counts as shown then; but on a busy
// machine an opener that finds no browser can take longer than that to say so, and its failure
// is told all the same. The run ends itself once the opener has ended.
class OpenerRun : public wxProcess
{
public:
    explicit OpenerRun(WebBrowser::Done whenDone) : done(std::move(whenDone))
    {
        waiting.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tell(true); });
        waiting.StartOnce(WebBrowser::kStillRunningMilliseconds);
    }

    void OnTerminate(int, int status) override
    {
        const bool opened = status == 0;
        // Told it was shown while it ran: success again needs no word, failure does.
        if (!toldShown || !opened)
            Tell(opened);
        delete this;
    }

    void Tell(bool opened)
    {
        waiting.Stop();
        if (!done)
            return;
        // done may show a message box, and the opener may end meanwhile: a failure is told once
        // and is the last word.
        WebBrowser::Done tell = done;
        if (opened)
            toldShown = true;
        else
            done = nullptr;
        tell(opened);
    }

private:
    WebBrowser::Done done;
    wxTimer waiting;
    bool toldShown = false;
};

class SystemWebBrowser : public WebBrowser
{
public:
    void Open(const wxString& address, Done done) override
    {
        const wxString opener = DesktopOpener();
        if (opener.empty())
        {
            // The program tells the user itself when no browser starts; the toolkit's own error
            // box would come on top of that.
            wxLogNull quiet;
            done(wxLaunchDefaultBrowser(address));
            return;
        }
        // The opener starting says nothing yet: it fails, with a status of its own, when no
        // browser can show the page. Its status is waited for, without stopping the program.
        const std::wstring program = opener.ToStdWstring();
        const std::wstring page = address.ToStdWstring();
        const wchar_t* argv[] = {program.c_str(), page.c_str(), nullptr};
        auto* run = new OpenerRun(done);
        long started = 0;
        {
            wxLogNull quiet;
            started = wxExecute(argv, wxEXEC_ASYNC, run);
        }
        if (started == 0)
        {
            // Not started: the toolkit has not taken the run.
            run->Tell(false);
            delete run;
        }
    }
};

SystemWebBrowser systemBrowser;
WebBrowser* current = &systemBrowser;
}

WebBrowser& WebBrowser::Current()
{
    return *current;
}

void WebBrowser::SetForTesting(WebBrowser* browser)
{
    current = browser ? browser : &systemBrowser;
}
