#include "kinds/basic/DecimalOperationEditDialog.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "kinds/basic/DecimalOperation.h"
#include "kinds/basic/EditDialogParts.h"
#include "model/DialogKeys.h"
#include "model/NumberParser.h"

wxIMPLEMENT_DYNAMIC_CLASS(DecimalOperationEditDialog, wxDialog);

wxBEGIN_EVENT_TABLE(DecimalOperationEditDialog, wxDialog)
    EVT_BUTTON(EditDialogParts::kOkId, DecimalOperationEditDialog::OnOk)
    EVT_BUTTON(EditDialogParts::kCancelId, DecimalOperationEditDialog::OnCancel)
wxEND_EVENT_TABLE()

namespace
{
// Places of the plain "%f" flag.
constexpr int kDefaultPlaces = 6;
}

DecimalOperationEditDialog::DecimalOperationEditDialog() = default;

DecimalOperationEditDialog::DecimalOperationEditDialog(wxWindow* parent, int id, const wxString& caption,
                                                       const wxPoint& pos, const wxSize& size, long style)
    : precisionFlag("%f")
{
    Create(parent, id, caption, pos, size, style);
}

bool DecimalOperationEditDialog::Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                                        const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void DecimalOperationEditDialog::CreateControls()
{
    EditDialogParts::BuildOperandDialog(this, kTypingLimit, firstNumberText, secondNumberText);
}

wxString DecimalOperationEditDialog::Format(double value) const
{
    // The flag only chooses the places; it is never handed to printf.
    const int places = DecimalOperation::PlacesOfFlag(precisionFlag);
    return NumberParser::FormatFixed(value, places >= 0 ? places : kDefaultPlaces);
}

void DecimalOperationEditDialog::SetFirstNumber(double value)
{
    EditDialogParts::SetLimitedValue(firstNumberText, Format(value), kTypingLimit);
}

void DecimalOperationEditDialog::SetSecondNumber(double value)
{
    EditDialogParts::SetLimitedValue(secondNumberText, Format(value), kTypingLimit);
}

wxString DecimalOperationEditDialog::GetFirstNumber() const
{
    return firstNumberText->GetValue();
}

wxString DecimalOperationEditDialog::GetSecondNumber() const
{
    return secondNumberText->GetValue();
}

void DecimalOperationEditDialog::OnOk(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_OK);
}

void DecimalOperationEditDialog::OnCancel(wxCommandEvent&)
{
    DialogKeys::End(*this, wxID_CANCEL);
}
