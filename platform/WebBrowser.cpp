#include "platform/WebBrowser.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/timer.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include "model/SystemReason.h"

extern char** environ;

namespace
{
// How often a running opener is looked at: often at first, seldom once it counts as showing the
// page (some browsers run in the foreground of the opener for as long as they are open).
constexpr int kLookMilliseconds = 50;
constexpr int kLookLaterMilliseconds = 1000;
// As much of the opener's error output as a message can show.
constexpr size_t kMostSaid = 1000;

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

// A file without a name for the opener's error output. The browser it starts may keep writing
// there as long as it runs: a file, unlike a pipe, never fills up or breaks when this program
// stops reading or ends.
int UnnamedFile()
{
    wxString folder;
    if (!wxGetEnv("TMPDIR", &folder) || folder.empty())
        folder = "/tmp";
    int file = ::open(folder.fn_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (file >= 0)
        return file;
    std::string name = std::string(folder.fn_str()) + "/slatewise-opener-XXXXXX";
    file = ::mkostemp(&name[0], O_CLOEXEC);
    if (file >= 0)
        ::unlink(name.c_str());
    return file;
}

// What the opener wrote on its error output, as text, at most kMostSaid characters of it.
wxString ErrorOutput(int file)
{
    char bytes[kMostSaid + 1];
    ssize_t read;
    do
        read = ::pread(file, bytes, sizeof bytes, 0);
    while (read < 0 && errno == EINTR);
    if (read <= 0)
        return wxString();
    const size_t size = static_cast<size_t>(read);
    wxString said = wxString::FromUTF8(bytes, size);
    // Not UTF-8 (or cut inside a character): each byte as the character of that number.
    if (said.empty())
        said = wxString(bytes, wxConvISO8859_1, size);
    said.Trim(true).Trim(false);
    if (size > kMostSaid)
        said = said.Left(kMostSaid) + "...";
    return said;
}

// Why the opener did not show the page, from how it ended.
wxString Ending(const wxString& opener, int status, const wxString& said)
{
    const wxString name = wxFileName(opener).GetFullName();
    wxString why;
    if (WIFSIGNALED(status))
        why = wxString::Format("%s was ended by signal %d (%s)", name, WTERMSIG(status),
                               wxString::FromUTF8(strsignal(WTERMSIG(status))));
    else
        why = wxString::Format("%s ended with exit status %d", name, WEXITSTATUS(status));
    return said.empty() ? why + "." : why + ":\n" + said;
}

// The opener's run: its exit status says whether a browser showed the page. A desktop opener
// still running after the wait has started a browser that runs in it (some browsers stay in the
// foreground of the process that started them), so the page counts as shown then; but on a busy
// machine an opener that finds no browser can take longer than that to say so, and its failure
// is told all the same, with what it said on its error output. The run ends itself once the
// opener has ended. The opener is looked at rather than waited for: the toolkit's own watch
// takes only the children it started.
class OpenerRun : public wxEvtHandler
{
public:
    static void Start(const wxString& opener, const wxString& address, WebBrowser::Done done)
    {
        const int errors = UnnamedFile();
        const std::string program(opener.fn_str());
        const std::string page(address.utf8_str());
        char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(page.c_str()), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (errors >= 0)
            posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
        // Nothing else of this program's goes to the opener and the browser it starts.
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        sigset_t standard;
        sigemptyset(&standard);
        sigaddset(&standard, SIGPIPE);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &standard);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        pid_t child = 0;
        const int failed = posix_spawn(&child, program.c_str(), &actions, &attributes, argv, environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0)
        {
            if (errors >= 0)
                ::close(errors);
            done(false, wxString::Format("%s could not be started: %s", wxFileName(opener).GetFullName(),
                                         SystemReason(failed)));
            return;
        }
        new OpenerRun(opener, child, errors, std::move(done));
    }

    ~OpenerRun() override
    {
        if (errors >= 0)
            ::close(errors);
    }

private:
    OpenerRun(const wxString& opener, pid_t child, int errors, WebBrowser::Done done)
        : opener(opener), child(child), errors(errors), done(std::move(done))
    {
        waiting.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            Tell(true, wxString());
            look.Start(kLookLaterMilliseconds);
        });
        waiting.StartOnce(WebBrowser::StillRunningMilliseconds());
        look.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Look(); });
        look.Start(kLookMilliseconds);
    }

    void Look()
    {
        int status = 0;
        pid_t ended;
        do
            ended = ::waitpid(child, &status, WNOHANG);
        while (ended < 0 && errno == EINTR);
        if (ended == 0)
            return;
        look.Stop();
        waiting.Stop();
        // Not ours to take after all (someone else took its status): nothing more can be known.
        const bool opened = ended < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
        // Told it was shown while it ran: success again needs no word, failure does.
        if (!toldShown || !opened)
            Tell(opened, opened ? wxString() : Ending(opener, status, ErrorOutput(errors)));
        wxTheApp->ScheduleForDestruction(this);
    }

    void Tell(bool opened, const wxString& why)
    {
        if (!done)
            return;
        // done may show a message box, and the opener may end meanwhile: a failure is told once
        // and is the last word.
        WebBrowser::Done tell = done;
        if (opened)
            toldShown = true;
        else
            done = nullptr;
        tell(opened, why);
    }

    wxString opener;
    pid_t child;
    int errors;
    WebBrowser::Done done;
    wxTimer waiting;
    wxTimer look;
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
            const bool opened = wxLaunchDefaultBrowser(address);
            done(opened, opened ? wxString() : wxString("No program to open web pages (xdg-open) was found."));
            return;
        }
        // The opener starting says nothing yet: it fails, with a status of its own, when no
        // browser can show the page. Its status is waited for, without stopping the program.
        OpenerRun::Start(opener, address, std::move(done));
    }
};

SystemWebBrowser systemBrowser;
WebBrowser* current = &systemBrowser;
int stillRunningWait = WebBrowser::kStillRunningMilliseconds;
}

int WebBrowser::StillRunningMilliseconds()
{
    return stillRunningWait;
}

void WebBrowser::SetStillRunningWaitForTesting(int milliseconds)
{
    stillRunningWait = milliseconds > 0 ? milliseconds : kStillRunningMilliseconds;
}

WebBrowser& WebBrowser::Current()
{
    return *current;
}

void WebBrowser::SetForTesting(WebBrowser* browser)
{
    current = browser ? browser : &systemBrowser;
}
