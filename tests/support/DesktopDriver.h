#pragma once

#include <string>
#include <thread>

// Works the desktop from outside the program, as a person at the keyboard does: a shell script
// of xdotool commands runs on a thread of its own while the program sits in a dialog's own
// event loop (a real file or print dialog). Tests that use it send keys to the one display and
// are named "...Simulated..." so that they run alone.
class DesktopDriver
{
public:
    // Whether scripts can run here: xdotool installed and a display to work on; else why not.
    static bool Available(std::string* why);

    // Starts the script at once.
    explicit DesktopDriver(std::string script);
    // Waits for the script.
    ~DesktopDriver();
    DesktopDriver(const DesktopDriver&) = delete;
    DesktopDriver& operator=(const DesktopDriver&) = delete;

    // The script's exit status, once it has ended.
    int Wait();

    // A shell word: the text in single quotes.
    static std::string Quoted(const std::string& text);

private:
    std::thread runner;
    int status = -1;
    bool waited = false;
};
