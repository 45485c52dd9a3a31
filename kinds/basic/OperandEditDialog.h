#pragma once

#include "kinds/basic/NumberEditDialog.h"

class wxTextCtrl;

// "Edit Numbers" of the two-operand questions (integers, decimals): the "Edit first number: "
// and "Edit second number: " fields with the kind's typing limit, "OK" and "Cancel". The kind
// writes its operands into the fields in its own format and reads back what was typed.
class OperandEditDialog : public NumberEditDialog
{
public:
    void CreateControls() override;

    wxString GetFirstNumber() const;
    wxString GetSecondNumber() const;

protected:
    // Longest operand that can be typed; a longer one put there by a setter stays editable.
    explicit OperandEditDialog(unsigned typingLimit);

    void SetFirstText(const wxString& text);
    void SetSecondText(const wxString& text);

private:
    unsigned typingLimit;
    wxTextCtrl* firstNumberText = nullptr;
    wxTextCtrl* secondNumberText = nullptr;

    wxDECLARE_ABSTRACT_CLASS(OperandEditDialog);
};
