#pragma once

#include <string>
#include <sys/types.h>

#include <wx/string.h>

#include "support/TestSupport.h"

// The desktop's opener of web pages (an xdg-open of the test's own) first on the PATH for the
// scope: it runs for the seconds given, as a busy desktop's opener does, and then writes what it
// is given to say on its error output and ends with the status, as the real one does when it
// finds no browser (3) or has shown the page (0). Openers made one after another stand each
// before the last on the PATH; end them in the reverse order.
class FakeOpener
{
public:
    explicit FakeOpener(int status, int seconds = 0, const std::string& says = std::string());
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // Whether the opener ran and has ended, and the program has taken its exit status (only
    // then is its process gone from the process table).
    bool Ended();

private:
    TestSupport::TempDir folder;
    TestSupport::Environment environment;
    pid_t pid = 0;
};
