#pragma once

#include "kinds/basic/NumberEditDialog.h"

class wxSizer;
class wxTextCtrl;

// The frame of the edit dialogs whose fields take fractions typed as "top/bottom" (the fraction
// and mixed number questions): the hint on how to type them, the kind's rows of fields, "OK"
// and "Cancel".
class FractionFieldsDialog : public NumberEditDialog
{
public:
    static constexpr int kFirstId = 10001;
    static constexpr int kSecondId = 10002;
    static constexpr int kOkId = 1233;
    static constexpr int kCancelId = 1234;
    static constexpr int kMaxTyped = 7;

    void CreateControls() override;

protected:
    FractionFieldsDialog() = default;

    // Adds the kind's labelled fields, one row each, below the hint.
    virtual void AddFields(wxSizer* rows) = 0;
    // Puts "top/bottom" into a field without a text event.
    static void SetFraction(wxTextCtrl* field, int top, int bottom);

    wxDECLARE_ABSTRACT_CLASS(FractionFieldsDialog);
};
