// Writes the program's icon for the desktop's icon theme, drawn from the one main icon the
// program shows itself: OUT/hicolor/NxN/apps/slatewise.png at the usual sizes and
// OUT/hicolor/scalable/apps/slatewise.svg. Run by the build; needs no display.
//   slatewise_icons OUT
#include <cstdio>

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>

#include "images/Pictures.h"

namespace
{
const char kName[] = "slatewise";
const int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
const wxSize kDrawnSize(32, 32);

bool MakeFolder(const wxString& folder)
{
    return wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
}
}

int main(int argc, char** argv)
{
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk() || argc != 2)
    {
        fprintf(stderr, "usage: slatewise_icons OUT\n");
        return 2;
    }
    wxImage::AddHandler(new wxPNGHandler);
    const wxString theme = wxString(argv[1]) + "/hicolor/";

    const wxBitmapBundle icon = wxBitmapBundle::FromSVG(mainicon_svg, kDrawnSize);
    for (int side : kSizes)
    {
        const wxString folder = theme + wxString::Format("%dx%d/apps", side, side);
        const wxImage picture = icon.GetBitmap(wxSize(side, side)).ConvertToImage();
        if (!MakeFolder(folder) || !picture.IsOk() ||
            !picture.SaveFile(folder + "/" + kName + ".png", wxBITMAP_TYPE_PNG))
        {
            fprintf(stderr, "slatewise_icons: cannot write the %d pixel icon\n", side);
            return 1;
        }
    }

    const wxString scalable = theme + "scalable/apps";
    wxFFile svg;
    if (!MakeFolder(scalable) || !svg.Open(scalable + "/" + kName + ".svg", "w") ||
        !svg.Write(wxString::FromUTF8(mainicon_svg)) || !svg.Close())
    {
        fprintf(stderr, "slatewise_icons: cannot write the scalable icon\n");
        return 1;
    }
    return 0;
}
