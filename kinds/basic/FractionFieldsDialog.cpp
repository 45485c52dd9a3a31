#include "kinds/basic/FractionFieldsDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "kinds/basic/EditDialogParts.h"
#include "model/DialogKeys.h"

wxIMPLEMENT_ABSTRACT_CLASS(FractionFieldsDialog, wxDialog);

wxBEGIN_EVENT_TABLE(FractionFieldsDialog, wxDialog)
    EVT_BUTTON(FractionFieldsDialog::kOkId, FractionFieldsDialog::OnOk)
    EVT_BUTTON(FractionFieldsDialog::kCancelId, FractionFieldsDialog::OnCancel)
wxEND_EVENT_TABLE()

bool FractionFieldsDialog::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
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

void FractionFieldsDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* group = new wxBoxSizer(wxVERTICAL);
    top->Add(group, wxSizerFlags().Centre().Border(wxALL, 5));
    group->Add(new wxStaticText(this, wxID_STATIC,
                                "Edit fractions by separating the numerator\nand the denominator with a slash (/)"),
               wxSizerFlags().Border(wxALL, 5));
    AddFields(group);
    EditDialogParts::AddButtons(this, top);
    SetSizer(top);
}

void FractionFieldsDialog::SetFraction(wxTextCtrl* field, int top, int bottom)
{
    EditDialogParts::SetLimitedValue(field, wxString::Format("%d/%d", top, bottom), kMaxTyped);
}

void FractionFieldsDialog::OnOk(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_OK);
}

void FractionFieldsDialog::OnCancel(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_CANCEL);
}
