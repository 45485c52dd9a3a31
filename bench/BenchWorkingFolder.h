#pragma once

#include <cstdlib>
#include <string>
#include <wx/filefn.h>
#include <wx/string.h>

// A fresh folder below /tmp made the working directory for the scope, for the files the program
// keeps there by a bare name (the word database, the question database); removed afterwards.
class BenchWorkingFolder
{
public:
    BenchWorkingFolder() : previous(wxGetCwd())
    {
        char templ[] = "/tmp/slatewise-bench-XXXXXX";
        folder = mkdtemp(templ);
        wxSetWorkingDirectory(folder);
    }
    ~BenchWorkingFolder()
    {
        wxSetWorkingDirectory(previous);
        std::system(("rm -rf '" + folder + "'").c_str());
    }
    BenchWorkingFolder(const BenchWorkingFolder&) = delete;
    BenchWorkingFolder& operator=(const BenchWorkingFolder&) = delete;

private:
    wxString previous;
    std::string folder;
};
