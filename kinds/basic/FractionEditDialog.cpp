/*
 * Fills the fraction frame with three labelled fields and moves fractions between the question and
 * the text. Setters write "top/bottom" through SetFraction, while getters return the raw text,
 * which the caller parses and checks.
 */
#include "kinds/basic/FractionEditDialog.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "kinds/basic/EditDialogParts.h"

wxIMPLEMENT_DYNAMIC_CLASS(FractionEditDialog, FractionFieldsDialog);

FractionEditDialog::FractionEditDialog(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    // The default constructor builds no window; this one creates it at once.
    Create(parent, id, caption, pos, size, style);
}

void FractionEditDialog::AddFields(wxSizer* rows)
{
    const wxString labels[3] = {_("Edit first fraction: "), _("Edit second fraction: "), _("Edit third fraction: ")};
    const int ids[3] = {kFirstId, kSecondId, kThirdId};
    // Labels, ids and fields share the index i, so field 2 is the third fraction, with id
    // kThirdId.
    for (int i = 0; i < 3; ++i)
        fields[i] = EditDialogParts::AddField(this, rows, labels[i], ids[i], kMaxTyped);
}

void FractionEditDialog::SetFirstFraction(int top, int bottom)
{
    SetFraction(fields[0], top, bottom);
}

void FractionEditDialog::SetSecondFraction(int top, int bottom)
{
    SetFraction(fields[1], top, bottom);
}

void FractionEditDialog::SetThirdFraction(int top, int bottom)
{
    // A top of 0 means no third fraction, so the field is emptied instead of showing "0/bottom".
    if (top == 0)
        EditDialogParts::SetLimitedValue(fields[2], wxEmptyString, kMaxTyped);
    else
        SetFraction(fields[2], top, bottom);
}

wxString FractionEditDialog::GetFirstFraction() const
{
    return fields[0]->GetValue();
}

wxString FractionEditDialog::GetSecondFraction() const
{
    return fields[1]->GetValue();
}

wxString FractionEditDialog::GetThirdFraction() const
{
    return fields[2]->GetValue();
}
