/*
 * A modal box with the message, caption, information icon and an OK button.
 */
#include "widgets/InformationMessage.h"

#include <wx/msgdlg.h>

namespace InformationMessage
{
void Show(const wxString& message, const wxString& caption, wxWindow* parent)
{
    wxMessageBox(message, caption, wxOK | wxICON_INFORMATION, parent);
}
}
