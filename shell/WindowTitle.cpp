/*
 * Builds the title from the product name, version and file display name. Follow installs a
 * listener that sets the title again on each saved-state change.
 */
#include "shell/WindowTitle.h"

#include <wx/toplevel.h>

#include "model/AppInfo.h"
#include "model/DocumentBase.h"
#include "platform/FileDisplayName.h"

namespace WindowTitle
{
wxString Of(const wxString& fileName, bool saved)
{
    const wxString name = FileDisplayName::Of(fileName);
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
    // The lambda holds references to both, so both must outlive the listener. The name is read on
    // each call, so a new name shows at the next change.
    document.SetSavedListener([&window, &document](bool saved) { window.SetTitle(Of(document.GetName(), saved)); });
}
}
