#pragma once

#include "kinds/basic/OperandEditDialog.h"

// Lets the user retype the two operands of a decimal question.
class DecimalOperationEditDialog : public OperandEditDialog
{
public:
    // Longest operand that can be typed; a longer one put there by a setter stays editable.
    static constexpr unsigned kTypingLimit = 7;

    DecimalOperationEditDialog();
    DecimalOperationEditDialog(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style);

    // The "%.Nf" flag with which the setters write their values ("%f": six places).
    void SetPrecisionFlag(const wxString& flag) { precisionFlag = flag; }
    void SetFirstNumber(double value);
    void SetSecondNumber(double value);

private:
    wxString Format(double value) const;

    wxString precisionFlag;

    wxDECLARE_DYNAMIC_CLASS(DecimalOperationEditDialog);
};
