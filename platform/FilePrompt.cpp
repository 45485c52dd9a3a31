#include "platform/FilePrompt.h"

#include <cstring>

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include "platform/LoadedSymbol.h"
#include "platform/ToolkitDialogPlacement.h"

namespace
{
const char kDialogName[] = "filedlg";
const char kDocumentsName[] = "My Documents";
const char kPicturesName[] = "My Pictures";

using LoadedSymbol::Look;
using LoadedSymbol::TypeId;

struct ChooserSearch
{
    TypeId chooserType;
    TypeId containerType;
    int (*isA)(void*, TypeId);
    void (*forAll)(void*, void (*)(void*, void*), void*);
    void* found;
};

void FindChooser(void* widget, void* data)
{
    auto* search = static_cast<ChooserSearch*>(data);
    if (search->found)
        return;
    if (search->isA(widget, search->chooserType))
        search->found = widget;
    else if (search->isA(widget, search->containerType))
        search->forAll(widget, FindChooser, search);
}

// Stands in for a timer's work on a chooser that is gone; the timer stays until GTK removes it.
int KeepIdle(void*)
{
    return 1;
}

// GTK's file chooser starts a timer of 200 ms whenever the name in it changes (the program's
// suggested name, a typed one), and removes it only when the chooser is freed, which comes later
// than the dialog's end. A dialog answered sooner (a quick Enter) left the timer to work on the
// emptied chooser, and GTK complained of its missing file list. Once the dialog has ended the
// timer has nothing to do; it is kept, doing nothing, for GTK to remove.
void QuietChooserTimer(wxFileDialog& dialog)
{
    static const auto chooserType = Look<TypeId (*)()>("gtk_file_chooser_widget_get_type");
    static const auto containerType = Look<TypeId (*)()>("gtk_container_get_type");
    static const auto isA = Look<int (*)(void*, TypeId)>("g_type_check_instance_is_a");
    static const auto forAll = Look<void (*)(void*, void (*)(void*, void*), void*)>("gtk_container_forall");
    static void* const timeoutFuncs = Look<void*>("g_timeout_funcs");
    static const auto findSource =
        Look<void* (*)(void*, void*, void*)>("g_main_context_find_source_by_funcs_user_data");
    static const auto sourceName = Look<const char* (*)(void*)>("g_source_get_name");
    static const auto setCallback =
        Look<void (*)(void*, int (*)(void*), void*, void (*)(void*))>("g_source_set_callback");
    void* widget = dialog.GetHandle();
    if (!chooserType || !containerType || !isA || !forAll || !timeoutFuncs || !findSource || !sourceName ||
        !setCallback || !widget)
        return;
    ChooserSearch search{chooserType(), containerType(), isA, forAll, nullptr};
    FindChooser(widget, &search);
    if (!search.found)
        return;
    while (void* timer = findSource(nullptr, timeoutFuncs, search.found))
    {
        const char* name = sourceName(timer);
        if (!name || std::strcmp(name, "[gtk+] location_changed_timeout_cb") != 0)
            break;
        setCallback(timer, KeepIdle, nullptr, nullptr);
    }
}

wxString Ask(wxFileDialog& dialog, bool centreOnScreen)
{
    // The toolkit neither sizes nor places GTK's chooser (its Centre does nothing to it).
    ToolkitDialogPlacement::FitAndCentre(dialog.GetHandle(), centreOnScreen);
    const int answer = dialog.ShowModal();
    const wxString path = answer == wxID_OK ? FilePrompt::ChosenPath(dialog) : wxString();
    QuietChooserTimer(dialog);
    return path;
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
