#pragma once

#include "kinds/basic/FractionFieldsDialog.h"

// "Edit Fractions": the three fractions of a fraction question, each typed as "top/bottom".
class FractionEditDialog : public FractionFieldsDialog
{
public:
    static constexpr int kThirdId = 10003;

    FractionEditDialog() = default;
    FractionEditDialog(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                       long style);

    void SetFirstFraction(int top, int bottom);
    void SetSecondFraction(int top, int bottom);
    // Leaves the field empty when there is no third fraction (top 0).
    void SetThirdFraction(int top, int bottom);
    wxString GetFirstFraction() const;
    wxString GetSecondFraction() const;
    wxString GetThirdFraction() const;

private:
    void AddFields(wxSizer* rows) override;

    wxTextCtrl* fields[3] = {nullptr, nullptr, nullptr};

    wxDECLARE_DYNAMIC_CLASS(FractionEditDialog);
};
