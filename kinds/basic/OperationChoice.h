#pragma once

class wxPanel;
class wxRadioButton;
class wxSizerFlags;
class wxWindow;

// The "Select Operation" box of the operation dialogs: "Addition", "Subtraction",
// "Multiplication" and "Division" as one radio group whose buttons share one id, so a single
// event table entry hears them all. Codes are ArithmeticOperation values.
class OperationChoice
{
public:
    // The box, on a panel of its own made a child of parent; "Addition" starts checked.
    wxPanel* Create(wxWindow* parent, int id, const wxSizerFlags& itemFlags);

    // The code of the checked button: the first of addition, subtraction, multiplication that
    // is checked, else division.
    int GetOperation() const;
    bool Is(int operation) const;
    // Sets one button without an event.
    void Set(int operation, bool value);
    bool IsAnyChecked() const;
    wxRadioButton* GetButton(int operation) const { return buttons[operation]; }

private:
    static constexpr int kNumOperations = 4;
    wxRadioButton* buttons[kNumOperations] = {};
};
