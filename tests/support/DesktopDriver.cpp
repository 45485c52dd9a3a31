#include "support/DesktopDriver.h"

#include <cstdlib>
#include <unistd.h>

namespace
{
// xdotool ends with an X error, as if nothing matched, when a window goes away while it walks the
// window tree: a tooltip hiding at a click, a dialog's passing windows. That says nothing of the
// window looked for, so the walk is made again.
const std::string kFunctions =
    "visible_window() { for try in 1 2 3 4 5 6 7 8 9 10; do "
    "out=$(xdotool search --onlyvisible --name \"$1\" 2>&1); "
    "case \"$out\" in *'X Error'*) sleep 0.1; continue;; esac; "
    "printf '%s\\n' \"$out\" | grep -m 1 -x '[0-9][0-9]*'; return; done; return 1; }; "
    "wait_for_window() { end=$(($(date +%s) + " +
    std::to_string(DesktopDriver::kWindowSeconds) +
    ")); until visible_window \"$1\"; do [ $(date +%s) -lt $end ] || return 1; sleep 0.2; done; }; "
    "wait_for_no_window() { end=$(($(date +%s) + " +
    std::to_string(DesktopDriver::kWindowSeconds) +
    ")); while visible_window \"$1\" >/dev/null; do [ $(date +%s) -lt $end ] || return 1; sleep 0.2; done; }; ";

std::string Exactly(const std::string& title)
{
    return DesktopDriver::Quoted("^" + title + "$");
}
}

bool DesktopDriver::Available(std::string* why)
{
    if (!getenv("DISPLAY"))
    {
        *why = "no display";
        return false;
    }
    if (access("/usr/bin/xdotool", X_OK) != 0)
    {
        *why = "xdotool is not installed";
        return false;
    }
    return true;
}

DesktopDriver::DesktopDriver(std::string script)
    // The thread only starts a shell: nothing of the toolkit is touched off the main thread.
    : runner([this, script]() { status = std::system((kFunctions + script).c_str()); })
{
}

DesktopDriver::~DesktopDriver()
{
    Wait();
}

int DesktopDriver::Wait()
{
    if (!waited)
    {
        runner.join();
        waited = true;
    }
    return status;
}

std::string DesktopDriver::WaitForWindow(const std::string& title)
{
    return "w=$(wait_for_window " + Exactly(title) + ") || exit 3; ";
}

std::string DesktopDriver::AnswerDialog(const std::string& title, const std::string& keys, const std::string& text)
{
    std::string script = WaitForWindow(title);
    script += "xdotool windowfocus --sync $w; sleep 0.5; ";
    if (!keys.empty())
        script += "xdotool key --window $w " + keys + "; sleep 0.3; ";
    script += "xdotool type --delay 20 " + Quoted(text) + "; sleep 0.3; xdotool key Return; ";
    // A file dialog's completion of the typed path (slow in a folder of many names, such as
    // /tmp) can still show its list when Return comes, and takes the key: Return again, to the
    // dialog alone, while it is there.
    script += "for i in 1 2 3; do sleep 2; visible_window " + Quoted("^" + title + "$") +
              " >/dev/null || break; xdotool key --window $w Return; done; ";
    // Still open: the typing went astray.
    script += "wait_for_no_window " + Quoted("^" + title + "$") +
              " && exit 0; xdotool windowfocus $w key Escape; exit 4";
    return script;
}

bool DesktopDriver::Shows(const std::string& title)
{
    const std::string command = kFunctions + "visible_window " + Exactly(title) + " >/dev/null";
    return std::system(command.c_str()) == 0;
}

std::string DesktopDriver::Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
