#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

// Lets the user retype the two operands of a decimal question.
class DecimalOperationEditDialog : public wxDialog
{
public:
    // Longest operand that can be typed; a longer one put there by a setter stays editable.
    static constexpr unsigned kTypingLimit = 7;

    DecimalOperationEditDialog();
    DecimalOperationEditDialog(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                               const wxSize& size, long style);

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();

    // The "%.Nf" flag with which the setters write their values ("%f": six places).
    void SetPrecisionFlag(const wxString& flag) { precisionFlag = flag; }
    void SetFirstNumber(double value);
    void SetSecondNumber(double value);
    wxString GetFirstNumber() const;
    wxString GetSecondNumber() const;

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

private:
    wxString Format(double value) const;

    wxTextCtrl* firstNumberText = nullptr;
    wxTextCtrl* secondNumberText = nullptr;
    wxString precisionFlag;

    wxDECLARE_DYNAMIC_CLASS(DecimalOperationEditDialog);
    wxDECLARE_EVENT_TABLE();
};
