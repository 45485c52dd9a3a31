#include "kinds/basic/OperandEditDialog.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "kinds/basic/EditDialogParts.h"
#include "model/DialogKeys.h"

wxIMPLEMENT_ABSTRACT_CLASS(OperandEditDialog, wxDialog);

wxBEGIN_EVENT_TABLE(OperandEditDialog, wxDialog)
    EVT_BUTTON(EditDialogParts::kOkId, OperandEditDialog::OnOk)
    EVT_BUTTON(EditDialogParts::kCancelId, OperandEditDialog::OnCancel)
wxEND_EVENT_TABLE()

OperandEditDialog::OperandEditDialog(unsigned typingLimit) : typingLimit(typingLimit)
{
}

bool OperandEditDialog::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void OperandEditDialog::CreateControls()
{
    EditDialogParts::BuildOperandDialog(this, typingLimit, firstNumberText, secondNumberText);
}

void OperandEditDialog::SetFirstText(const wxString& text)
{
    EditDialogParts::SetLimitedValue(firstNumberText, text, typingLimit);
}

void OperandEditDialog::SetSecondText(const wxString& text)
{
    EditDialogParts::SetLimitedValue(secondNumberText, text, typingLimit);
}

wxString OperandEditDialog::GetFirstNumber() const
{
    return firstNumberText->GetValue();
}

wxString OperandEditDialog::GetSecondNumber() const
{
    return secondNumberText->GetValue();
}

void OperandEditDialog::OnOk(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_OK);
}

void OperandEditDialog::OnCancel(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_CANCEL);
}
