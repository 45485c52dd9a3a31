#pragma once

#include <memory>
#include <string>
#include <sys/types.h>

#include <wx/string.h>

#include "support/TestSupport.h"

// When a fake opener (or a browser the real opener starts) ends: at once; only once the program
// has counted the page as shown (the opener still ran after the program's wait), as a busy
// desktop's opener that answers late; or once the test lets it, when it has seen what the program
// did meanwhile. Ending on those events, not after a time longer than the program's wait, a late
// opener stays late on a machine however busy.
enum class OpenerEnds
{
    AtOnce,
    OnceShown,
    WhenReleased
};

// While alive, the program opens pages the system's way (through the desktop's opener), and a
// file is made when the opener is let end: for OnceShown, the first time the program is told to
// count the page as shown; for WhenReleased, when the test says. A fake opener or browser that
// does not end at once waits for that file. The file is made at the end of the scope in any case,
// so that nothing is left waiting.
class ShownSignal
{
public:
    // The file to make, in a folder the caller owns.
    ShownSignal(const wxString& file, OpenerEnds ends);
    ~ShownSignal();
    ShownSignal(const ShownSignal&) = delete;
    ShownSignal& operator=(const ShownSignal&) = delete;

    // Lets the opener end now.
    void Release();

    // Shell lines that wait (at most ten minutes, should the test be gone) until the file exists.
    static std::string WaitLines(const std::string& file);

private:
    struct Watched;
    std::unique_ptr<Watched> watched;
};

// The desktop's opener of web pages (an xdg-open of the test's own) first on the PATH for the
// scope, with the program opening pages through it: it ends at once, once the program counted the
// page as shown or once the test lets it, and then writes what it is given to say on its error output and ends with the
// status, as the real one does when it finds no browser (3) or has shown the page (0). Openers
// made one after another stand each before the last on the PATH; end them in the reverse order.
class FakeOpener
{
public:
    explicit FakeOpener(int status, OpenerEnds ends = OpenerEnds::AtOnce, const std::string& says = std::string());
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // Lets an opener that ends WhenReleased end.
    void Release() { shown.Release(); }
    // Whether the opener ran and has ended, and the program has taken its exit status (only
    // then is its process gone from the process table).
    bool Ended();

private:
    TestSupport::TempDir folder;
    TestSupport::Environment environment;
    ShownSignal shown;
    pid_t pid = 0;
};
