#pragma once

#include <functional>
#include <wx/dialog.h>

#include "kinds/basic/FieldRefusal.h"
#include "kinds/basic/FractionMath.h"

class wxTextCtrl;

// The frame of the edit dialogs of the generated math kinds: the kind's labelled fields, "OK"
// and "Cancel". OK runs the kind's check while what was typed is still in the fields: a refusal
// is told in a message that names the field and its rule, and the dialog stays open with that
// field selected, so nothing typed is lost. Cancel, Escape and the close box end it with Cancel.
class NumberEditDialog : public wxDialog
{
public:
    // Reads the fields into the kind's values as it goes; returns the first refusal, or none.
    using Check = std::function<FieldRefusal()>;

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos, const wxSize& size,
                long style);
    virtual void CreateControls() = 0;

    void SetCheck(Check newCheck) { check = std::move(newCheck); }
    // The index-th field from the top, counting from 0 (the fields' ids run from 10001).
    wxTextCtrl* GetField(int index) const;
    // The index-th field read as TypedNumber::ReadWhole or EditDialogParts::ReadFraction reads a text; a
    // refusal points at the field.
    FieldRefusal ReadWhole(int index, const wxString& name, int low, int high, int& value) const;
    FieldRefusal ReadFraction(int index, const wxString& name, int most, FractionMath::Fraction& fraction,
                              int leastTop = 1) const;
    // Shows the dialog modally. True when it ended with OK on texts the check takes, and the check
    // has then read them; or with OK on fields left as they were set (IsChanged is false), which
    // are not checked: the kind keeps the question as it is.
    bool Confirmed();
    // Whether the user changed any field from what the kind put there.
    bool IsChanged() const;

    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

protected:
    NumberEditDialog() = default;

private:
    FieldRefusal Refusal() const;

    Check check;

    wxDECLARE_ABSTRACT_CLASS(NumberEditDialog);
    wxDECLARE_EVENT_TABLE();
};
