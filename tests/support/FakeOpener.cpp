#include "support/FakeOpener.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <wx/utils.h>

FakeOpener::FakeOpener(int status, int seconds, const std::string& says)
{
    std::string quoted;
    for (char c : says)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    // The PATH may hold nothing else: the script names its programs in full.
    std::string script = "#!/bin/sh\necho $$ > \"$0.pid\"\n/bin/sleep " + std::to_string(seconds) + "\n";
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
