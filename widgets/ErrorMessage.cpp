#include "widgets/ErrorMessage.h"

#include <wx/msgdlg.h>

namespace ErrorMessage
{
void Show(const wxString& message, const wxString& caption, wxWindow* parent)
{
    wxMessageBox(message, caption, wxOK | wxICON_ERROR, parent);
}
}
