#pragma once

#include <wx/spinctrl.h>

// A spin control for a whole number that takes what is typed into it as typed, or refuses it with
// its rule. GTK's own field turns text it cannot read into a number without a word: letters into
// 0, 150 into the top of the range, "1e3" into 13. Here any text may be typed; while it is not a
// whole number in range the field keeps it and the control keeps the last number it took, and
// the owner's OK asks Refusal() before reading the value.
class WholeNumberSpin : public wxSpinCtrl
{
public:
    // name is how the rule names the number ("version number").
    WholeNumberSpin(wxWindow* parent, wxWindowID id, const wxString& name, const wxSize& size, int min, int max,
                    int initial);

    // "" when the field holds a whole number within the range, else the rule it breaks
    // (TypedNumber::WholeRule).
    wxString Refusal() const;
    // For the owner's OK: when the field is refused, tells the rule in a message with the caption,
    // selects the field's text for mending and returns true.
    bool Refuse(const wxString& caption, wxWindow* parent);

    // A number set by the program replaces whatever text was refused.
    void SetValue(int value);
    // A number read from a file: shown as it is, also one outside the range (a heading's version
    // written by another program), and taken, and given back by Number(), while the field's text
    // is left as it shows it. The arrows go on from the nearest end of the range.
    void SetStoredValue(int value);
    // The number the field stands for: the stored number while its text is unchanged, otherwise
    // the number the control took.
    int Number() const;

    GTKInputResult GTKInput(double* value) const override;
    bool GTKOutput(wxString* text) const override;

private:
    // Text set by the program would go past the rule: only numbers are set from outside.
    using wxSpinCtrl::SetValue;

    wxString ruleName;
    // The text of a stored number outside the range; empty for one within it.
    wxString storedText;
    int stored = 0;
    // Set while GTK reads a refused text back into the number it held: the text stays shown.
    mutable bool keepText = false;
    mutable double heldValue = 0;

    wxDECLARE_NO_COPY_CLASS(WholeNumberSpin);
};
