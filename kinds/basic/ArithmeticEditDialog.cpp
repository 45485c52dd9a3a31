#include "kinds/basic/ArithmeticEditDialog.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "kinds/basic/EditDialogParts.h"
#include "model/DialogKeys.h"

wxIMPLEMENT_DYNAMIC_CLASS(ArithmeticEditDialog, wxDialog);

wxBEGIN_EVENT_TABLE(ArithmeticEditDialog, wxDialog)
    EVT_BUTTON(EditDialogParts::kOkId, ArithmeticEditDialog::OnOk)
    EVT_BUTTON(EditDialogParts::kCancelId, ArithmeticEditDialog::OnCancel)
wxEND_EVENT_TABLE()

ArithmeticEditDialog::ArithmeticEditDialog() = default;

ArithmeticEditDialog::ArithmeticEditDialog(wxWindow* parent, int id, const wxString& caption,
                                           const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool ArithmeticEditDialog::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                  const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void ArithmeticEditDialog::CreateControls()
{
    EditDialogParts::BuildOperandDialog(this, kTypingLimit, firstNumberText, secondNumberText);
}

void ArithmeticEditDialog::SetFirstNumber(int value)
{
    EditDialogParts::SetLimitedValue(firstNumberText, wxString::Format("%d", value), kTypingLimit);
}

void ArithmeticEditDialog::SetSecondNumber(int value)
{
    EditDialogParts::SetLimitedValue(secondNumberText, wxString::Format("%d", value), kTypingLimit);
}

wxString ArithmeticEditDialog::GetFirstNumber() const
{
    return firstNumberText->GetValue();
}

wxString ArithmeticEditDialog::GetSecondNumber() const
{
    return secondNumberText->GetValue();
}

void ArithmeticEditDialog::OnOk(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_OK);
}

void ArithmeticEditDialog::OnCancel(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_CANCEL);
}
