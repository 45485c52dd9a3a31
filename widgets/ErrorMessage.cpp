/*
 * Shows error, warning and information messages as modal boxes: Show and Inform only report, while
 * AskTryAgain returns the user's choice.
 */
#include "widgets/ErrorMessage.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

namespace ErrorMessage
{
void Show(const wxString& message, const wxString& caption, wxWindow* parent)
{
    wxMessageBox(message, caption, wxOK | wxICON_ERROR, parent);
}

bool AskTryAgain(const wxString& message, const wxString& caption, wxWindow* parent)
{
    wxMessageDialog question(parent, message, caption, wxYES_NO | wxICON_WARNING);
    // Yes keeps its id, so wxID_YES still means Try Again under its new label.
    question.SetYesNoLabels(_("Try Again"), _("Cancel"));
    return question.ShowModal() == wxID_YES;
}

void Inform(const wxString& message, const wxString& caption, wxWindow* parent)
{
    wxMessageBox(message, caption, wxOK | wxICON_INFORMATION, parent);
}
}
