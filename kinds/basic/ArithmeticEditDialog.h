#pragma once

#include "kinds/basic/OperandEditDialog.h"

// Lets the user retype the two operands of an integer question.
class ArithmeticEditDialog : public OperandEditDialog
{
public:
    // Longest operand that can be typed; a longer one put there by a setter stays editable.
    static constexpr unsigned kTypingLimit = 3;

    ArithmeticEditDialog();
    ArithmeticEditDialog(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, long style);

    void SetFirstNumber(int value);
    void SetSecondNumber(int value);

    wxDECLARE_DYNAMIC_CLASS(ArithmeticEditDialog);
};
