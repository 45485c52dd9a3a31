#pragma once

#include <functional>

#include <wx/string.h>

// Opens a page in the desktop's web browser. Tests put their own in place.
class WebBrowser
{
public:
    // Told whether the page was opened and, when it was not, why, in the words of the system
    // (the opener's exit status and what it wrote on its error output). An opener still running
    // after the wait is told true, and then false as well should it fail after all; any other
    // opener is told once.
    using Done = std::function<void(bool opened, const wxString& why)>;

    virtual ~WebBrowser() = default;

    // Starts opening the page and tells done the outcome: false when no browser could show it.
    // The desktop's opener may take a moment to answer, so done may run after Open returned,
    // from the event loop; a busy desktop's opener may take longer than the wait to fail.
    virtual void Open(const wxString& address, Done done) = 0;

    // How long a desktop opener may run before the page counts as shown.
    static constexpr int kStillRunningMilliseconds = 5000;
    static int StillRunningMilliseconds();
    // A test whose opener ends at once makes the wait longer than a busy machine can take, so
    // that what it sees does not hang on the machine's speed; 0 puts the usual wait back.
    static void SetStillRunningWaitForTesting(int milliseconds);

    static WebBrowser& Current();
    // NULL puts the system's back.
    static void SetForTesting(WebBrowser* browser);
};
