#pragma once

#include <wx/artprov.h>
#include <wx/iconbndl.h>

// Serves the program's own pictures by name. It stands behind the desktop theme: stock names
// (wxART_NEW, wxART_UNDO, ...) come from the theme, and the names below, which no theme knows,
// come from here.
class SlatewiseArtProvider : public wxArtProvider
{
public:
    static constexpr const char* kExportToPdf = "exporttopdf";
    static constexpr const char* kImage = "image";
    static constexpr const char* kMainIcon = "mainicon";
    static constexpr const char* kModifyHeading = "modheading";
    static constexpr const char* kMultiplePrinting = "multiprinting";
    static constexpr const char* kPageSpacing = "pagespacing";
    static constexpr const char* kPdfPrinter = "pdfprinter";
    static constexpr const char* kPreferences = "preferences";
    static constexpr const char* kPrinter = "printersavailable";
    static constexpr const char* kPrintPreview = "printpreview";
    static constexpr const char* kRegenerate = "regenicon";
    static constexpr const char* kShuffle = "reload";
    static constexpr const char* kShowAnswers = "showanswer";
    static constexpr const char* kUpdate = "update";
    static constexpr const char* kFullScreen = "view_fullscreen";

    // Registers the provider once, behind any provider already there.
    static void Install();

    // A picture at exactly the given size, ours or the theme's. A theme that only has a smaller
    // stock picture gets it scaled up, so every tool fills the same square.
    static wxBitmapBundle Picture(const wxArtID& id, const wxArtClient& client, const wxSize& size);

    // The window icon in the sizes window managers ask for.
    static wxIconBundle MainIcon();

    // The SVG text of one of our pictures, or NULL for a name that is not ours.
    static const char* FindPicture(const wxArtID& id);

protected:
    wxBitmapBundle CreateBitmapBundle(const wxArtID& id, const wxArtClient& client, const wxSize& size) override;
};
