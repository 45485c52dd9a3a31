/*
 * Builds and runs the frame of the numeric edit dialogs. Create makes the window, has the subclass
 * add its fields through CreateControls, and then places the dialog. The fields are not kept as
 * members: they are found again by their consecutive ids. On OK, the check runs only when some
 * field differs from what StoredText recorded for it. A refusal keeps the dialog open on the
 * refused field. Confirmed wraps ShowModal so that a caller gets one answer for both paths.
 */
#include "kinds/basic/NumberEditDialog.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "kinds/basic/EditDialogParts.h"
#include "model/TypedNumber.h"
#include "widgets/DialogKeys.h"
#include "widgets/ErrorMessage.h"
#include "widgets/StoredText.h"
#include "widgets/WindowPlacement.h"

wxIMPLEMENT_ABSTRACT_CLASS(NumberEditDialog, wxDialog);

wxBEGIN_EVENT_TABLE(NumberEditDialog, wxDialog)
    EVT_BUTTON(EditDialogParts::kOkId, NumberEditDialog::OnOk)
    EVT_BUTTON(EditDialogParts::kCancelId, NumberEditDialog::OnCancel)
wxEND_EVENT_TABLE()

bool NumberEditDialog::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                              const wxSize& size, long style)
{
    // Set before the window is created, so that command events from the fields and buttons stop at
    // this dialog instead of travelling on to the parent.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, "dialog"))
        return false;
    CreateControls();
    DialogKeys::OpenAtFirstText(*this);
    WindowPlacement::FitAndCentre(*this);
    return true;
}

wxTextCtrl* NumberEditDialog::GetField(int index) const
{
    // Gives null when no window has the id or that window is not a text control. IsChanged relies
    // on this to stop, so a kind's fields must take unbroken ids from the first one.
    return wxDynamicCast(FindWindow(EditDialogParts::kFirstFieldId + index), wxTextCtrl);
}

FieldRefusal NumberEditDialog::ReadWhole(int index, const wxString& name, int low, int high, int& value) const
{
    // The field is used without a null test, so index must name an existing field.
    wxTextCtrl* field = GetField(index);
    return {TypedNumber::ReadWhole(field->GetValue(), name, low, high, value), field};
}

FieldRefusal NumberEditDialog::ReadFraction(int index, const wxString& name, int most,
                                            FractionMath::Fraction& fraction, int leastTop) const
{
    wxTextCtrl* field = GetField(index);
    return {EditDialogParts::ReadFraction(field->GetValue(), name, most, fraction, leastTop), field};
}

FieldRefusal NumberEditDialog::Refusal() const
{
    // A dialog given no check refuses nothing, so changed fields are taken as typed.
    return check ? check() : FieldRefusal();
}

bool NumberEditDialog::IsChanged() const
{
    for (int index = 0; wxTextCtrl* field = GetField(index); ++index)
        if (StoredText::IsChanged(*field))
            return true;
    return false;
}

bool NumberEditDialog::Confirmed()
{
    // OK has run the check already; a dialog answered without its OK handler (a test's) is held
    // to the same rule, silently.
    return ShowModal() == wxID_OK && (!IsChanged() || !Refusal());
}

void NumberEditDialog::OnOk(wxCommandEvent&)
{
    // Numbers confirmed as they were shown are the question's own, even ones typing could not give.
    if (!IsChanged())
    {
        DialogKeys::End(*this, wxID_OK);
        return;
    }
    const FieldRefusal refusal = Refusal();
    if (refusal)
    {
        ErrorMessage::Show(refusal.message, GetTitle(), this);
        if (refusal.field)
        {
            refusal.field->SetFocus();
            refusal.field->SelectAll();
        }
        return;
    }
    DialogKeys::End(*this, wxID_OK);
}

void NumberEditDialog::OnCancel(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_CANCEL);
}
