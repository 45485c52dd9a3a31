#pragma once

#include "kinds/basic/OperationChoice.h"
#include "widgets/QuestionDialog.h"

class wxCommandEvent;
class wxPanel;
class wxSizerFlags;

// The options dialog of a kind that asks one of the four operations (integers, decimals,
// fractions): the "Select Operation" box, read and preset through it, and what the box does on
// every change. The kind adds its own sizes and options.
class OperationDialog : public QuestionDialog
{
public:
    static constexpr int kOperationId = 333;

    explicit OperationDialog(wxWindow* parent);

    int GetOperation() const;
    bool IsAddition() const;
    bool IsSubtraction() const;
    bool IsMultiplication() const;
    bool IsDivision() const;

    // Presets, without events: the samples and directions are not rebuilt.
    void SetIsAddition(bool value);
    void SetIsSubtraction(bool value);
    void SetIsMultiplication(bool value);
    // Also applies the kind's limits for division, whatever the value.
    void SetIsDivision(bool value);

protected:
    // A row for the properties box that starts with the "Select Operation" box (laid out with
    // the item flags); the kind adds its own boxes to the row's sizer.
    wxPanel* CreateOperationRow(const wxSizerFlags& item);

    // The kind's size choices a division may not take are moved back and disabled, and enabled
    // again for the other operations. Nothing by default.
    virtual void RestrictForDivision() {}
    virtual void LiftDivisionRestriction() {}

    // On any change: applies or lifts the division limits, and keeps one operation checked (a
    // radio button the user unchecks is checked again).
    void FollowOperation(wxCommandEvent& event);
    // "Add.", "Subtract.", "Multiply." or "Divide." after the checked operation.
    void SetOperationDirections();

    OperationChoice operations;

    wxDECLARE_ABSTRACT_CLASS(OperationDialog);
};
