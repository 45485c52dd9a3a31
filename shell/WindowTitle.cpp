#include "shell/WindowTitle.h"

#include <wx/toplevel.h>

#include "model/AppInfo.h"
#include "model/DocumentBase.h"

namespace WindowTitle
{
wxString Of(const wxString& name, bool saved)
{
    wxString title = wxString(AppInfo::kProductName) + " " + AppInfo::kVersion;
    if (saved)
        title += " - [" + name + "]";
    else if (!name.empty())
        title += " - *[" + name + "] (unsaved)";
    else
        title += " - *[Untitled] (unsaved)";
    return title;
}

void Follow(wxTopLevelWindow& window, DocumentBase& document)
{
    document.SetSavedListener([&window, &document](bool saved) { window.SetTitle(Of(document.GetName(), saved)); });
}
}
