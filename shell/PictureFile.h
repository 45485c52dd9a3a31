#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxImage;

// The picture files a worksheet accepts, told apart by their extension.
namespace PictureFile
{
// The file dialog's filter.
extern const char* const kWildcard;

// The format the file name's extension names; wxBITMAP_TYPE_INVALID for any other extension,
// mixed case included ("Jpg").
wxBitmapType FormatOf(const wxString& fileName);
// Reads the picture in that format; false when the file cannot be decoded.
bool Load(const wxString& path, wxBitmapType format, wxImage& picture);
}
