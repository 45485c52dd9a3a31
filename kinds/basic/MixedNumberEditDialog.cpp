/*
 * Supplies the two text fields of the mixed-number edit dialog and moves values into and out of
 * them as text. Kind 0 makes the first field a whole part; any other kind makes it a fraction. The
 * getters return raw text and leave all parsing to the caller.
 */
#include "kinds/basic/MixedNumberEditDialog.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "kinds/basic/EditDialogParts.h"

wxIMPLEMENT_DYNAMIC_CLASS(MixedNumberEditDialog, FractionFieldsDialog);

// kind is set in the initializer, so it already holds its value when Create runs.
MixedNumberEditDialog::MixedNumberEditDialog(int layoutKind, wxWindow* parent, int id, const wxString& caption,
                                             const wxPoint& pos, const wxSize& size, long style)
    : kind(layoutKind)
{
    Create(parent, id, caption, pos, size, style);
}

void MixedNumberEditDialog::AddFields(wxSizer* rows)
{
    first = EditDialogParts::AddField(this, rows, kind == 0 ? _("Edit whole part:") : _("Edit first fraction:"),
                                      kFirstId, kMaxTyped);
    second = EditDialogParts::AddField(this, rows, kind == 0 ? _("Edit fraction:") : _("Edit second fraction:"),
                                       kSecondId, kMaxTyped);
}

void MixedNumberEditDialog::SetFirst(int a, int b)
{
    // For kind 0, b is ignored and a is written as whole-number text.
    if (kind == 0)
        EditDialogParts::SetLimitedValue(first, wxString::Format("%d", a), kMaxTyped);
    else
        SetFraction(first, a, b);
}

void MixedNumberEditDialog::SetSecond(int a, int b)
{
    SetFraction(second, a, b);
}

wxString MixedNumberEditDialog::GetFirst() const
{
    return first->GetValue();
}

wxString MixedNumberEditDialog::GetSecond() const
{
    return second->GetValue();
}
