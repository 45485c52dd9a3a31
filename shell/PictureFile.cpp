#include "shell/PictureFile.h"

#include <wx/image.h>
#include <wx/log.h>

namespace
{
struct Extension
{
    const char* text;
    wxBitmapType format;
};

const Extension kExtensions[] = {
    {"bmp", wxBITMAP_TYPE_BMP},  {"BMP", wxBITMAP_TYPE_BMP},  {"gif", wxBITMAP_TYPE_GIF},
    {"GIF", wxBITMAP_TYPE_GIF},  {"png", wxBITMAP_TYPE_PNG},  {"PNG", wxBITMAP_TYPE_PNG},
    {"jpg", wxBITMAP_TYPE_JPEG}, {"JPG", wxBITMAP_TYPE_JPEG}, {"JPEG", wxBITMAP_TYPE_JPEG},
    {"jpeg", wxBITMAP_TYPE_JPEG},
};

void MakeReaderAvailable(wxBitmapType format)
{
    if (wxImage::FindHandler(format))
        return;
    switch (format)
    {
    case wxBITMAP_TYPE_GIF: wxImage::AddHandler(new wxGIFHandler); break;
    case wxBITMAP_TYPE_PNG: wxImage::AddHandler(new wxPNGHandler); break;
    case wxBITMAP_TYPE_JPEG: wxImage::AddHandler(new wxJPEGHandler); break;
    default: break;
    }
}
}

namespace PictureFile
{
// GTK matches the patterns as written, so both cases are listed.
const char* const kWildcard = "Supported image files (*.bmp;*.gif;*.png;*.jpg)|"
                              "*.bmp;*.gif;*.png;*.jpg;*.jpeg;*.BMP;*.GIF;*.PNG;*.JPG;*.JPEG";

wxBitmapType FormatOf(const wxString& fileName)
{
    const int dot = fileName.Find('.', true);
    if (dot == wxNOT_FOUND)
        return wxBITMAP_TYPE_INVALID;
    const wxString extension = fileName.Mid(dot + 1);
    for (const Extension& known : kExtensions)
        if (extension == known.text)
            return known.format;
    return wxBITMAP_TYPE_INVALID;
}

bool Load(const wxString& path, wxBitmapType format, wxImage& picture)
{
    MakeReaderAvailable(format);
    // The reader's own complaint would pop up as a second box later; the caller reports it.
    wxLogNull quiet;
    return picture.LoadFile(path, format) && picture.IsOk();
}
}
