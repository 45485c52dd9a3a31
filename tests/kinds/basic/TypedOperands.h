#pragma once

#include <wx/testing.h>
#include <wx/textctrl.h>

#include "kinds/basic/OperandEditDialog.h"
#include "kinds/basic/PressedOk.h"

// Answers an operand edit dialog (integers or decimals) with two typed texts and OK, or cancels it,
// noting what it showed.
struct TypedOperands
{
    wxString first;
    wxString second;
    bool confirm = true;
    wxString shownFirst;
    wxString shownSecond;
};

template <>
class wxExpectModal<OperandEditDialog> : public wxExpectModalBase<OperandEditDialog>
{
public:
    explicit wxExpectModal(TypedOperands* typed) : typed(typed) {}

protected:
    int OnInvoked(OperandEditDialog* dialog) const override
    {
        typed->shownFirst = dialog->GetFirstNumber();
        typed->shownSecond = dialog->GetSecondNumber();
        static_cast<wxTextCtrl*>(dialog->FindWindow(10001))->ChangeValue(typed->first);
        static_cast<wxTextCtrl*>(dialog->FindWindow(10002))->ChangeValue(typed->second);
        return typed->confirm ? PressedOk(dialog) : wxID_CANCEL;
    }

private:
    TypedOperands* typed;
};
