#include "platform/FilePrompt.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

namespace
{
const char kDialogName[] = "filedlg";
const char kDocumentsName[] = "My Documents";
const char kPicturesName[] = "My Pictures";

wxString Ask(wxFileDialog& dialog, bool centreOnScreen)
{
    dialog.Centre(centreOnScreen ? wxBOTH | wxCENTRE_ON_SCREEN : wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    return FilePrompt::ChosenPath(dialog);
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

wxString ChosenPath(const wxFileDialog& dialog)
{
    // GetPath() holds what the user chose or typed, folder and all. Only a dialog answered
    // without being shown (the toolkit's test hook) leaves it empty on GTK; its folder and name
    // are right then.
    const wxString typed = dialog.GetPath();
    if (!typed.empty())
        return typed;
    if (dialog.GetFilename().empty())
        return wxString();
    return wxFileName(dialog.GetDirectory(), dialog.GetFilename()).GetFullPath();
}

wxString UserFolder(const wxString& below)
{
    wxString base;
    if (wxGetEnv("USERPROFILE", &base))
        return base + below;

    wxArrayString names = wxStringTokenize(below, "/", wxTOKEN_STRTOK);
    if (!names.empty() && names[0] == kDocumentsName)
        names.RemoveAt(0);
    wxString folder = wxStandardPaths::Get().GetDocumentsDir();
    if (!names.empty() && names[0] == kPicturesName)
    {
        folder = wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Pictures);
        names.RemoveAt(0);
    }
    // The program's own folders below it are used once the user has made them.
    for (const wxString& name : names)
    {
        const wxString deeper = folder + wxFILE_SEP_PATH + name;
        if (!wxFileName::DirExists(deeper))
            break;
        folder = deeper;
    }
    return folder;
}

wxString ProgramFolder()
{
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
}
}
