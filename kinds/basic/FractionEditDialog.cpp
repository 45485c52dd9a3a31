#include "kinds/basic/FractionEditDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "kinds/basic/EditDialogParts.h"
#include "model/DialogKeys.h"

wxIMPLEMENT_DYNAMIC_CLASS(FractionEditDialog, wxDialog);

wxBEGIN_EVENT_TABLE(FractionEditDialog, wxDialog)
    EVT_BUTTON(FractionEditDialog::kOkId, FractionEditDialog::OnOk)
    EVT_BUTTON(FractionEditDialog::kCancelId, FractionEditDialog::OnCancel)
wxEND_EVENT_TABLE()

namespace
{
void SetFraction(wxTextCtrl* field, int top, int bottom)
{
    EditDialogParts::SetLimitedValue(field, wxString::Format("%d/%d", top, bottom), FractionEditDialog::kMaxTyped);
}
}

FractionEditDialog::FractionEditDialog(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool FractionEditDialog::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style))
        return false;
    CreateControls();
    GetSizer()->Fit(this);
    Centre();
    return true;
}

void FractionEditDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* group = new wxBoxSizer(wxVERTICAL);
    top->Add(group, wxSizerFlags().Centre().Border(wxALL, 5));
    group->Add(new wxStaticText(this, wxID_STATIC,
                                "Edit fractions by separating the numerator\nand the denominator with a slash (/)"),
               wxSizerFlags().Border(wxALL, 5));
    const wxString labels[3] = {_("Edit first fraction: "), _("Edit second fraction: "), _("Edit third fraction: ")};
    const int ids[3] = {kFirstId, kSecondId, kThirdId};
    for (int i = 0; i < 3; ++i)
        fields[i] = EditDialogParts::AddField(this, group, labels[i], ids[i], kMaxTyped);
    EditDialogParts::AddButtons(this, top);
    SetSizer(top);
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

void FractionEditDialog::OnOk(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_OK);
}

void FractionEditDialog::OnCancel(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_CANCEL);
}
