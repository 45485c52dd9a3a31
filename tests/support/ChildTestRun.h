#pragma once

#include <string>
#include <vector>

// Runs tests of this test program in a process of its own, started with another desktop's
// settings: what the toolkit reads once, at start-up (the text scale, the window scale, the X
// server's resources), can only be changed for a new process.
namespace ChildTestRun
{
struct Desktop
{
    const char* name;
    // Variables set for the child, "NAME=value".
    std::vector<std::string> environment;
    // An X resource ("Xft.dpi: 120") loaded on a display of the child's own; empty for the
    // display the tests run on.
    std::string resource;
    // The screen of a display of the child's own ("1280x1400x24"), for a child that must show
    // more than the test display holds; empty for the usual size (or the test display).
    std::string screen;
};

// The desktops a teacher's machine may have besides the test display's defaults.
const std::vector<Desktop>& OtherDesktops();

struct Result
{
    int status = -1; // the exit status; 0 when every test passed
    std::string output;
};

// Runs the tests the filter names (disabled ones included) with the desktop's settings.
Result Run(const std::string& filter, const Desktop& desktop);
}
