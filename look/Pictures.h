#pragma once

// Pictures of what the program draws and shows, written for a person to look at (scripts/look).
// The test suite asserts what these show; the pictures are for the eye.
#include <functional>
#include <vector>

#include <wx/string.h>

struct Picture
{
    const char* name;
    // Writes one or more PNG files below the folder; false when one could not be written.
    std::function<bool(const wxString& folder)> write;
};

std::vector<Picture> QuestionPictures();
std::vector<Picture> DialogPictures();
std::vector<Picture> DocumentPictures();
