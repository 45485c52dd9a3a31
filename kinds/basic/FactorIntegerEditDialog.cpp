/*
 * Builds three labelled number fields, with ids kFirstFieldId to kFirstFieldId + 2, and the OK and
 * Cancel row. It fills the fields with the question's numbers as decimal text and hands back
 * whatever was typed as raw text. The setters and getters dereference the field pointers, so they
 * work only after CreateControls has set them.
 */
#include "kinds/basic/FactorIntegerEditDialog.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "kinds/basic/EditDialogParts.h"
#include "widgets/DialogBorder.h"

wxIMPLEMENT_DYNAMIC_CLASS(FactorIntegerEditDialog, NumberEditDialog);

// The default constructor serves the dynamic class system: no Create runs, so the field pointers
// stay null.
FactorIntegerEditDialog::FactorIntegerEditDialog() = default;

FactorIntegerEditDialog::FactorIntegerEditDialog(wxWindow* parent, int id, const wxString& caption,
                                                 const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

void FactorIntegerEditDialog::CreateControls()
{
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    wxBoxSizer* rows = new wxBoxSizer(wxVERTICAL);
    top->Add(rows, wxSizerFlags().CenterHorizontal().Border(wxALL, kDialogBorder));
    firstNumberText = EditDialogParts::AddField(this, rows, _("Edit first number: "),
                                                EditDialogParts::kFirstFieldId);
    secondNumberText = EditDialogParts::AddField(this, rows, _("Edit second number: "),
                                                 EditDialogParts::kFirstFieldId + 1);
    thirdNumberText = EditDialogParts::AddField(this, rows, _("Edit third number: "),
                                                EditDialogParts::kFirstFieldId + 2);
    // All three fields share kTypingLimit, which also bounds what the setters pass to
    // SetLimitedValue.
    for (wxTextCtrl* field : {firstNumberText, secondNumberText, thirdNumberText})
        field->SetMaxLength(kTypingLimit);
    EditDialogParts::AddButtons(this, top);
}

void FactorIntegerEditDialog::SetFirstNumber(int value)
{
    // A value longer than the limit, such as 1024 (four characters against three), is kept whole,
    // and that field's limit grows to four.
    EditDialogParts::SetLimitedValue(firstNumberText, wxString::Format("%d", value), kTypingLimit);
}

void FactorIntegerEditDialog::SetSecondNumber(int value)
{
    EditDialogParts::SetLimitedValue(secondNumberText, wxString::Format("%d", value), kTypingLimit);
}

void FactorIntegerEditDialog::SetThirdNumber(int value)
{
    EditDialogParts::SetLimitedValue(thirdNumberText, wxString::Format("%d", value), kTypingLimit);
}

wxString FactorIntegerEditDialog::GetFirstNumber() const
{
    // The text comes back as typed and unchecked, so the caller must parse it.
    return firstNumberText->GetValue();
}

wxString FactorIntegerEditDialog::GetSecondNumber() const
{
    return secondNumberText->GetValue();
}

wxString FactorIntegerEditDialog::GetThirdNumber() const
{
    return thirdNumberText->GetValue();
}
