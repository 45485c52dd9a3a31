/*
 * Edits the two integer operands through OperandEditDialog, fixing its typing limit to
 * kTypingLimit and writing each operand as plain decimal text.
 */
#include "kinds/basic/ArithmeticEditDialog.h"

wxIMPLEMENT_DYNAMIC_CLASS(ArithmeticEditDialog, OperandEditDialog);

// Needed by wxIMPLEMENT_DYNAMIC_CLASS; Create must be called afterwards.
ArithmeticEditDialog::ArithmeticEditDialog() : OperandEditDialog(kTypingLimit)
{
}

ArithmeticEditDialog::ArithmeticEditDialog(wxWindow* parent, int id, const wxString& caption,
                                           const wxPoint& pos, const wxSize& size, long style)
    : OperandEditDialog(kTypingLimit)
{
    Create(parent, id, caption, pos, size, style);
}

void ArithmeticEditDialog::SetFirstNumber(int value)
{
    SetFirstText(wxString::Format("%d", value));
}

void ArithmeticEditDialog::SetSecondNumber(int value)
{
    SetSecondText(wxString::Format("%d", value));
}
