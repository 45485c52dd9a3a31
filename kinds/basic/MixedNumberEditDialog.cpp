#include "kinds/basic/MixedNumberEditDialog.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "kinds/basic/EditDialogParts.h"
#include "model/DialogKeys.h"

wxIMPLEMENT_DYNAMIC_CLASS(MixedNumberEditDialog, wxDialog);

wxBEGIN_EVENT_TABLE(MixedNumberEditDialog, wxDialog)
    EVT_BUTTON(MixedNumberEditDialog::kOkId, MixedNumberEditDialog::OnOk)
    EVT_BUTTON(MixedNumberEditDialog::kCancelId, MixedNumberEditDialog::OnCancel)
wxEND_EVENT_TABLE()

MixedNumberEditDialog::MixedNumberEditDialog(int layoutKind, wxWindow* parent, int id, const wxString& caption,
                                             const wxPoint& pos, const wxSize& size, long style)
    : kind(layoutKind)
{
    Create(parent, id, caption, pos, size, style);
}

bool MixedNumberEditDialog::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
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

void MixedNumberEditDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* group = new wxBoxSizer(wxVERTICAL);
    top->Add(group, wxSizerFlags().Centre().Border(wxALL, 5));
    group->Add(new wxStaticText(this, wxID_STATIC,
                                "Edit fractions by separating the numerator\nand the denominator with a slash (/)"),
               wxSizerFlags().Border(wxALL, 5));
    first = EditDialogParts::AddField(this, group, kind == 0 ? _("Edit whole part:") : _("Edit first fraction:"),
                                    kFirstId, kMaxTyped);
    second = EditDialogParts::AddField(this, group, kind == 0 ? _("Edit fraction:") : _("Edit second fraction:"),
                                     kSecondId, kMaxTyped);
    EditDialogParts::AddButtons(this, top);
    SetSizer(top);
}

void MixedNumberEditDialog::SetFirst(int a, int b)
{
    const wxString text = kind == 0 ? wxString::Format("%d", a) : wxString::Format("%d/%d", a, b);
    EditDialogParts::SetLimitedValue(first, text, kMaxTyped);
}

void MixedNumberEditDialog::SetSecond(int a, int b)
{
    EditDialogParts::SetLimitedValue(second, wxString::Format("%d/%d", a, b), kMaxTyped);
}

wxString MixedNumberEditDialog::GetFirst() const
{
    return first->GetValue();
}

wxString MixedNumberEditDialog::GetSecond() const
{
    return second->GetValue();
}

void MixedNumberEditDialog::OnOk(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_OK);
}

void MixedNumberEditDialog::OnCancel(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_CANCEL);
}
