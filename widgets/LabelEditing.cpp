#include "model/Label.h"

#include <wx/defs.h>

#include "model/PageFont.h"
#include "widgets/TextInputBox.h"

// Instructions are a model item, yet editing them opens a dialog: the editor is defined here so
// that model/ stays free of windows, as each kind keeps its own editor in its own folder.
Question* Label::ShowEditDialog(wxWindow* parent)
{
    TextInputBox dialog(parent, "Edit Instructions", "Enter instructions text here.");
    dialog.SetStoredText(text);
    dialog.SetCheck(&Label::RefusalOf);
    if (dialog.ShowModal() == wxID_OK)
    {
        const wxString edited = dialog.GetText();
        wxString trimmed = edited;
        trimmed.Trim(true).Trim(false);
        if (trimmed.empty())
            return this;
        // Confirmed as they were: the same instructions, byte for byte, font and height included.
        if (edited == text)
            return ConfirmedUnchanged();
        return Instructions(edited, PageFont::Sans(12));
    }
    return this;
}
