#include "platform/FilePrompt.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

namespace
{
const char kDialogName[] = "filedlg";

wxString Ask(wxFileDialog& dialog, bool centreOnScreen)
{
    dialog.Centre(centreOnScreen ? wxBOTH | wxCENTRE_ON_SCREEN : wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    // GTK's GetPath() reads the chooser's selection, which is empty when the dialog was answered
    // without being shown; folder and name are always right.
    return wxFileName(dialog.GetDirectory(), dialog.GetFilename()).GetFullPath();
}
}

namespace FilePrompt
{
wxString Open(wxWindow* parent, const wxString& title, const wxString& folder, const wxString& wildcard,
              bool centreOnScreen)
{
    wxFileDialog dialog(parent, title, folder, wxString(), wildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST,
                        wxDefaultPosition, wxDefaultSize, kDialogName);
    return Ask(dialog, centreOnScreen);
}

wxString Save(wxWindow* parent, const wxString& title, const wxString& folder, const wxString& defaultName,
              const wxString& wildcard)
{
    wxFileDialog dialog(parent, title, folder, defaultName, wildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
                        wxDefaultPosition, wxDefaultSize, kDialogName);
    return Ask(dialog, false);
}

wxString UserFolder(const wxString& below)
{
    wxString base;
    if (!wxGetEnv("USERPROFILE", &base))
        base = wxGetHomeDir();
    return base + below;
}

wxString ProgramFolder()
{
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
}
}
