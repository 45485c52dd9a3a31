#pragma once

#include <cstdlib>

#include <wx/app.h>
#include <wx/init.h>

// Starts the toolkit once for a fuzz target: items hold fonts and draw, which the toolkit does
// only with a display (scripts/fuzz starts Xvfb).
inline void StartToolkitForFuzzing(int* argc, char*** argv)
{
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(*argc, *argv))
        std::abort();
}
