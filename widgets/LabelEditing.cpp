#include "widgets/LabelEditing.h"

#include <wx/defs.h>

#include "model/Label.h"
#include "model/PageFont.h"
#include "widgets/TextInputBox.h"

namespace LabelEditing
{
Question* Edit(Label& label, wxWindow* parent)
{
    TextInputBox dialog(parent, "Edit Instructions", "Enter instructions text here.");
    dialog.SetStoredText(label.GetText());
    dialog.SetCheck(&Label::RefusalOf);
    if (dialog.ShowModal() == wxID_OK)
    {
        const wxString edited = dialog.GetText();
        wxString trimmed = edited;
        trimmed.Trim(true).Trim(false);
        if (trimmed.empty())
            return &label;
        // Confirmed as they were: the same instructions, byte for byte, font and height included.
        if (edited == label.GetText())
            return label.ConfirmedUnchanged();
        return Label::Instructions(edited, PageFont::Sans(12));
    }
    return &label;
}
}
