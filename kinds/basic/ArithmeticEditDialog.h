#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

// Lets the user retype the two operands of an integer question.
class ArithmeticEditDialog : public wxDialog
{
public:
    // Longest operand that can be typed; a longer one put there by a setter stays editable.
    static constexpr unsigned kTypingLimit = 3;

    ArithmeticEditDialog();
    ArithmeticEditDialog(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, long style);

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();

    void SetFirstNumber(int value);
    void SetSecondNumber(int value);
    wxString GetFirstNumber() const;
    wxString GetSecondNumber() const;

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

private:
    wxTextCtrl* firstNumberText = nullptr;
    wxTextCtrl* secondNumberText = nullptr;

    wxDECLARE_DYNAMIC_CLASS(ArithmeticEditDialog);
    wxDECLARE_EVENT_TABLE();
};
