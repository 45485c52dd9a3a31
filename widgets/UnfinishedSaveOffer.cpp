/*
 * Before a file is read, checks whether a save of it was left unfinished and lets the user finish
 * that save, open the file as it is with the complete version kept aside, or cancel.
 * FindUnfinished returns the unfinished copy, and separately reports a copy set aside because the
 * file changed since; that copy is only announced.
 */
#include "widgets/UnfinishedSaveOffer.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>

#include "model/SafeFileWriter.h"
#include "platform/FileDisplayName.h"
#include "widgets/ErrorMessage.h"
#include "widgets/InformationMessage.h"

namespace UnfinishedSaveOffer
{
bool Offer(const wxString& path, wxWindow* parent)
{
    wxString setAside;
    const wxString unfinished = SafeFileWriter::FindUnfinished(path, &setAside);
    // A set-aside copy is only reported, and the check for an unfinished save still goes on.
    if (!setAside.empty())
        InformationMessage::Show(
            wxString::Format(_("The last save of %s did not finish, and the file has changed since by other means, so "
                               "the complete version that save kept is not copied over what the file holds now. It is "
                               "kept as %s."),
                             path, setAside),
            _("Open"), parent);
    // With nothing unfinished, the file may be read at once.
    if (unfinished.empty())
        return true;
    wxMessageDialog question(
        parent,
        wxString::Format(_("The last save of %s did not finish: the program stopped while it copied the new version "
                           "into the file, which may now hold part of each version.\nThe complete new version was "
                           "kept as %s.\n\nFinish that save, so the file holds the complete new version, or open "
                           "the file as it is and keep the complete version as a file of its own?"),
                         path, unfinished),
        _("Unfinished save"), wxYES_NO | wxCANCEL | wxICON_WARNING);
    // Yes finishes the save, No opens the file as it is, and Cancel leaves it unread.
    question.SetYesNoCancelLabels(_("Finish Saving"), _("Open As It Is"), _("Cancel"));
    const int answer = question.ShowModal();
    wxString reason;
    if (answer == wxID_YES)
    {
        if (SafeFileWriter::FinishUnfinished(path, unfinished, &reason))
            return true;
        ErrorMessage::Show(wxString::Format(_("Unable to save %s\n%s"), FileDisplayName::Of(path), reason), _("Error"),
                           parent);
        return false;
    }
    // Cancel, or closing the dialog any other way, leaves the file unread.
    if (answer != wxID_NO)
        return false;
    // An empty name means the complete version could not be kept aside, and reason says why.
    const wxString kept = SafeFileWriter::KeepUnfinishedAside(path, unfinished, &reason);
    if (kept.empty())
    {
        // The message names the unfinished copy, since that is what could not be kept.
        ErrorMessage::Show(wxString::Format(_("Unable to save %s\n%s"), FileDisplayName::Of(unfinished), reason),
                           _("Error"), parent);
        return false;
    }
    InformationMessage::Show(wxString::Format(_("The complete new version is kept as %s."), kept), _("Open"), parent);
    return true;
}
}
