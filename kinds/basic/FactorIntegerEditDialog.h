#pragma once

#include "kinds/basic/NumberEditDialog.h"

class wxTextCtrl;

// Lets the user retype the two or three numbers of a greatest common factor or least common
// multiple question; a third number of 0 means none.
class FactorIntegerEditDialog : public NumberEditDialog
{
public:
    // Longest number that can be typed; a longer one put there by a setter is shown whole.
    static constexpr unsigned kTypingLimit = 3;

    FactorIntegerEditDialog();
    FactorIntegerEditDialog(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                            const wxSize& size, long style);

    void CreateControls() override;

    void SetFirstNumber(int value);
    void SetSecondNumber(int value);
    void SetThirdNumber(int value);
    wxString GetFirstNumber() const;
    wxString GetSecondNumber() const;
    wxString GetThirdNumber() const;

private:
    wxTextCtrl* firstNumberText = nullptr;
    wxTextCtrl* secondNumberText = nullptr;
    wxTextCtrl* thirdNumberText = nullptr;

    wxDECLARE_DYNAMIC_CLASS(FactorIntegerEditDialog);
};
