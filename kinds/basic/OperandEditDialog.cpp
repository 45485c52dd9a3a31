/*
 * Holds the two operand fields of a two-number edit dialog. The typing limit given at construction
 * goes to EditDialogParts when CreateControls builds the fields, and again whenever a setter fills
 * one.
 */
#include "kinds/basic/OperandEditDialog.h"

#include <wx/textctrl.h>

#include "kinds/basic/EditDialogParts.h"

wxIMPLEMENT_ABSTRACT_CLASS(OperandEditDialog, NumberEditDialog);

OperandEditDialog::OperandEditDialog(unsigned typingLimit) : typingLimit(typingLimit)
{
}

void OperandEditDialog::CreateControls()
{
    EditDialogParts::BuildOperandDialog(this, typingLimit, firstNumberText, secondNumberText);
}

void OperandEditDialog::SetFirstText(const wxString& text)
{
    // Needs CreateControls to have run, since the field pointers are null until then.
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
