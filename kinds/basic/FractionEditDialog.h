#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

// "Edit Fractions": the three fractions of a fraction question, each typed as "top/bottom".
class FractionEditDialog : public wxDialog
{
public:
    static constexpr int kFirstId = 10001;
    static constexpr int kSecondId = 10002;
    static constexpr int kThirdId = 10003;
    static constexpr int kOkId = 1233;
    static constexpr int kCancelId = 1234;
    static constexpr int kMaxTyped = 7;

    FractionEditDialog() = default;
    FractionEditDialog(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                       long style);
    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    void SetFirstFraction(int top, int bottom);
    void SetSecondFraction(int top, int bottom);
    // Leaves the field empty when there is no third fraction (top 0).
    void SetThirdFraction(int top, int bottom);
    wxString GetFirstFraction() const;
    wxString GetSecondFraction() const;
    wxString GetThirdFraction() const;

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

private:
    wxTextCtrl* fields[3] = {nullptr, nullptr, nullptr};

    wxDECLARE_DYNAMIC_CLASS(FractionEditDialog);
    wxDECLARE_EVENT_TABLE();
};
