#include "support/FakeOpener.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <wx/utils.h>

#include "platform/WebBrowser.h"

// The system's way of opening pages, with the first "shown" it tells marked by the file.
struct ShownSignal::Watched : WebBrowser
{
    Watched(const wxString& file, bool markShown) : file(std::make_shared<std::string>(file.fn_str())), markShown(markShown)
    {
        WebBrowser::SetForTesting(nullptr);
        system = &WebBrowser::Current();
        WebBrowser::SetForTesting(this);
    }
    ~Watched() override { WebBrowser::SetForTesting(nullptr); }

    void Open(const wxString& address, Done done) override
    {
        // The program's opener run may outlive this scope: it holds the name alone.
        if (!markShown)
        {
            system->Open(address, done);
            return;
        }
        const std::shared_ptr<std::string> mark = file;
        system->Open(address, [mark, done](bool opened, const wxString& why) {
            if (opened)
                std::ofstream(mark->c_str()) << "shown\n";
            done(opened, why);
        });
    }

    std::shared_ptr<std::string> file;
    bool markShown;
    WebBrowser* system = nullptr;
};

ShownSignal::ShownSignal(const wxString& file, OpenerEnds ends) : watched(new Watched(file, ends == OpenerEnds::OnceShown))
{
}

void ShownSignal::Release()
{
    std::ofstream(watched->file->c_str()) << "released\n";
}

ShownSignal::~ShownSignal()
{
    // Whatever still waits ends now: a script left waiting would hold the test's output open.
    Release();
}

std::string ShownSignal::WaitLines(const std::string& file)
{
    return "i=0\nwhile [ ! -e \"" + file + "\" ] && [ $i -lt 6000 ]; do /bin/sleep 0.1; i=$((i + 1)); done\n";
}

FakeOpener::FakeOpener(int status, OpenerEnds ends, const std::string& says) : shown(folder.File("xdg-open.shown"), ends)
{
    std::string quoted;
    for (char c : says)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    // The PATH may hold nothing else: the script names its programs in full.
    std::string script = "#!/bin/sh\necho $$ > \"$0.pid\"\n";
    if (ends != OpenerEnds::AtOnce)
        script += ShownSignal::WaitLines("$0.shown");
    if (!says.empty())
        script += "printf '%s\\n' '" + quoted + "' >&2\n";
    script += "exit " + std::to_string(status) + "\n";
    const wxString opener = folder.File("xdg-open");
    TestSupport::WriteAll(opener, std::vector<unsigned char>(script.begin(), script.end()));
    chmod(opener.fn_str(), 0755);
    wxString path;
    wxGetEnv("PATH", &path);
    environment.Set("PATH", path.empty() ? folder.Path() : folder.Path() + ":" + path);
}

bool FakeOpener::Ended()
{
    if (pid <= 0)
        std::ifstream(folder.File("xdg-open.pid").fn_str().data()) >> pid;
    return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH;
}
