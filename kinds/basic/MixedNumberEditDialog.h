#pragma once

#include "kinds/basic/FractionFieldsDialog.h"

// "Edit Mixed Number": a whole part and a fraction (kind 0), or two fractions (kind above 0).
class MixedNumberEditDialog : public FractionFieldsDialog
{
public:
    MixedNumberEditDialog() = default;
    MixedNumberEditDialog(int kind, wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                          const wxSize& size, long style);

    // Kind 0: a whole number; otherwise the fraction a/b.
    void SetFirst(int a, int b);
    void SetSecond(int a, int b);
    wxString GetFirst() const;
    wxString GetSecond() const;

private:
    void AddFields(wxSizer* rows) override;

    int kind = 0;
    wxTextCtrl* first = nullptr;
    wxTextCtrl* second = nullptr;

    wxDECLARE_DYNAMIC_CLASS(MixedNumberEditDialog);
};
