/*
 * Serves the program's SVG pictures through wxArtProvider. kPictures pairs each art name with its
 * SVG text, FindPicture looks a name up in it, and CreateBitmapBundle renders the match as a
 * scalable bundle. Install adds the provider once, at the back of the provider chain. Picture and
 * MainIcon serve callers that need an exact bitmap size or the window's icon set.
 */
#include "images/SlatewiseArtProvider.h"

#include <wx/bmpbndl.h>

#include "images/Pictures.h"

namespace
{
struct NamedPicture
{
    const char* name;
    const char* svg;
};

const NamedPicture kPictures[] = {
    {SlatewiseArtProvider::kExportToPdf, exporttopdf_svg},
    {SlatewiseArtProvider::kImage, image_svg},
    {SlatewiseArtProvider::kMainIcon, mainicon_svg},
    {SlatewiseArtProvider::kModifyHeading, modheading_svg},
    {SlatewiseArtProvider::kMultiplePrinting, multiprinting_svg},
    {SlatewiseArtProvider::kPageSpacing, pagespacing_svg},
    {SlatewiseArtProvider::kPdfPrinter, pdfprinter_svg},
    {SlatewiseArtProvider::kPreferences, preferences_svg},
    {SlatewiseArtProvider::kPrinter, printersavailable_svg},
    {SlatewiseArtProvider::kPrintPreview, printpreview_svg},
    {SlatewiseArtProvider::kRegenerate, regenicon_svg},
    {SlatewiseArtProvider::kShuffle, reload_svg},
    {SlatewiseArtProvider::kShowAnswers, showanswer_svg},
    {SlatewiseArtProvider::kUpdate, update_svg},
    {SlatewiseArtProvider::kFullScreen, view_fullscreen_svg},
};

// Every picture is drawn on this grid; the bundle scales it to whatever size is asked for.
const wxSize kDrawnSize(32, 32);

// Keeps repeated Install calls from pushing more providers.
bool installed = false;
}

void SlatewiseArtProvider::Install()
{
    if (installed)
        return;
    installed = true;
    // PushBack puts this provider after those already registered, so it is asked only when they
    // have no picture for the name.
    wxArtProvider::PushBack(new SlatewiseArtProvider);
}

wxBitmapBundle SlatewiseArtProvider::Picture(const wxArtID& id, const wxArtClient& client, const wxSize& size)
{
    const wxBitmapBundle bundle = wxArtProvider::GetBitmapBundle(id, client, size);
    // A bundle whose default size differs, such as a theme's 16 by 16 stock picture asked for at
    // 24 by 24, is replaced by a bitmap fetched at exactly the requested size.
    if (bundle.IsOk() && bundle.GetDefaultSize() == size)
        return bundle;
    return wxBitmapBundle::FromBitmap(wxArtProvider::GetBitmap(id, client, size));
}

wxIconBundle SlatewiseArtProvider::MainIcon()
{
    const wxBitmapBundle bundle = wxBitmapBundle::FromSVG(mainicon_svg, kDrawnSize);
    wxIconBundle icons;
    // Each icon size is rendered from the same 32 by 32 drawing.
    for (int side : {16, 32, 48, 64})
        icons.AddIcon(bundle.GetIcon(wxSize(side, side)));
    return icons;
}

const char* SlatewiseArtProvider::FindPicture(const wxArtID& id)
{
    // A linear search by name over the fifteen entries; an unknown id falls through to nullptr.
    for (const NamedPicture& picture : kPictures)
        if (id == picture.name)
            return picture.svg;
    return nullptr;
}

wxBitmapBundle SlatewiseArtProvider::CreateBitmapBundle(const wxArtID& id, const wxArtClient& client,
                                                        const wxSize& size)
{
    const char* svg = FindPicture(id);
    if (!svg)
        return wxBitmapBundle();
    // A size with an unset dimension falls back to the 32 by 32 grid the pictures are drawn on.
    return wxBitmapBundle::FromSVG(svg, size.IsFullySpecified() ? size : kDrawnSize);
}
