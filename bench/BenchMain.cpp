// The benchmark program: starts the toolkit (drawing needs it; run under Xvfb without a
// display) and runs every benchmark of this folder.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
    {
        std::fprintf(stderr, "Cannot start the toolkit (is there a display?)\n");
        return 2;
    }
    wxInitAllImageHandlers();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
