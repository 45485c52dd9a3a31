#pragma once

#include <string>
#include <thread>

// Works the desktop from outside the program, as a person at the keyboard does: a shell script
// of xdotool commands runs on a thread of its own while the program sits in a dialog's own
// event loop (a real file or print dialog). Tests that use it send keys to the one display and
// are named "...Simulated..." so that they run alone.
//
// Every script may use two shell functions: `visible_window REGEX` prints the id of a window on
// the display whose title matches (status 0) or nothing (status 1), and `wait_for_window REGEX`
// does so once one shows, waiting up to kWindowSeconds; `wait_for_no_window REGEX` waits as long
// for no such window to be left (status 0) or gives up (status 1).
class DesktopDriver
{
public:
    // Whether scripts can run here: xdotool installed and a display to work on; else why not.
    static bool Available(std::string* why);

    // How long a script waits for a window the program was asked to open. A sanitised program on
    // two busy cores has taken a quarter of a minute to show a GTK dialog; this is far past that,
    // and only a window that never comes takes it all.
    static constexpr int kWindowSeconds = 90;
    // A test's deadline for a dialog a script answers (see ModalDeadline): past the script's
    // own waits, so a script that gives up is reported by its status, not by the deadline.
    static constexpr int kDialogDeadlineMilliseconds = (kWindowSeconds + 60) * 1000;

    // Starts the script at once.
    explicit DesktopDriver(std::string script);
    // Waits for the script.
    ~DesktopDriver();
    DesktopDriver(const DesktopDriver&) = delete;
    DesktopDriver& operator=(const DesktopDriver&) = delete;

    // The script's exit status, once it has ended.
    int Wait();

    // Shell words that wait for a window titled exactly title and put its id in $w; the script
    // ends with status 3 when none comes.
    static std::string WaitForWindow(const std::string& title);
    // A script that types into the dialog titled title once it shows: the keys first (a
    // shortcut), then the text, then Return. A dialog still there after a while is closed with
    // Escape (status 4), so a test never hangs. In a file dialog, a path typed into the file list
    // opens the field a path is typed in.
    static std::string AnswerDialog(const std::string& title, const std::string& keys, const std::string& text);
    // Whether a window titled exactly title is on the display now.
    static bool Shows(const std::string& title);

    // A shell word: the text in single quotes.
    static std::string Quoted(const std::string& text);

private:
    std::thread runner;
    int status = -1;
    bool waited = false;
};
