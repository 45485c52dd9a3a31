#pragma once

#include <string>

#include <wx/string.h>

// The file a path names once its symbolic links are followed, one name at a time, each link only
// where the system itself would follow it with fs.protected_symlinks on. A name that is not there
// ends the walk with the rest of the path as it is: a link to a file not there yet names that file.
struct LinkResolution
{
    std::string path; // names no link
    int links = 0;    // how many were followed
    int err = 0;
    // Why a link was not followed; empty when every link was.
    wxString refusal;

    static LinkResolution Of(const std::string& given);
};
