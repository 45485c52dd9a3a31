#pragma once

#include <cstdlib>
#include <string>
#include <wx/filefn.h>
#include <wx/string.h>
#include <wx/utils.h>

// A fresh folder below /tmp made the working directory for the scope and the user's data folder,
// for the files the program keeps there (the word database, the question database); removed
// afterwards.
class BenchWorkingFolder
{
public:
    BenchWorkingFolder() : previous(wxGetCwd())
    {
        char templ[] = "/tmp/slatewise-bench-XXXXXX";
        folder = mkdtemp(templ);
        const wxString data = wxString(folder) + "/slatewise";
        wxMkdir(data);
        wxSetEnv("XDG_DATA_HOME", wxString(folder));
        wxSetWorkingDirectory(data);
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
