#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

// "Edit Mixed Number": a whole part and a fraction (kind 0), or two fractions (kind above 0).
class MixedNumberEditDialog : public wxDialog
{
public:
    static constexpr int kFirstId = 10001;
    static constexpr int kSecondId = 10002;
    static constexpr int kOkId = 1233;
    static constexpr int kCancelId = 1234;
    static constexpr int kMaxTyped = 7;

    MixedNumberEditDialog() = default;
    MixedNumberEditDialog(int kind, wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                          const wxSize& size, long style);
    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    // Kind 0: a whole number; otherwise the fraction a/b.
    void SetFirst(int a, int b);
    void SetSecond(int a, int b);
    wxString GetFirst() const;
    wxString GetSecond() const;

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

private:
    int kind = 0;
    wxTextCtrl* first = nullptr;
    wxTextCtrl* second = nullptr;

    wxDECLARE_DYNAMIC_CLASS(MixedNumberEditDialog);
    wxDECLARE_EVENT_TABLE();
};
