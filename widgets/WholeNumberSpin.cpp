#include "widgets/WholeNumberSpin.h"

#include <algorithm>

#include "model/TypedNumber.h"
#include "platform/SpinButtons.h"
#include "widgets/ErrorMessage.h"

WholeNumberSpin::WholeNumberSpin(wxWindow* parent, wxWindowID id, const wxString& name, const wxSize& size, int min,
                                 int max, int initial)
    : wxSpinCtrl(parent, id, wxString(), wxDefaultPosition, size, wxSP_ARROW_KEYS, min, max, initial),
      ruleName(name)
{
    SpinButtons::TakeAnyText(*this);
}

wxString WholeNumberSpin::Refusal() const
{
    if (!storedText.empty() && GetTextValue() == storedText)
        return wxString();
    int read = 0;
    return TypedNumber::ReadWhole(GetTextValue(), ruleName, GetMin(), GetMax(), read);
}

bool WholeNumberSpin::Refuse(const wxString& caption, wxWindow* parent)
{
    const wxString refusal = Refusal();
    if (refusal.empty())
        return false;
    ErrorMessage::Show(refusal, caption, parent);
    SetFocus();
    SetSelection(-1, -1);
    return true;
}

void WholeNumberSpin::SetValue(int value)
{
    keepText = false;
    storedText.clear();
    wxSpinCtrl::SetValue(value);
}

void WholeNumberSpin::SetStoredValue(int value)
{
    SetValue(std::clamp(value, GetMin(), GetMax()));
    if (value == GetValue())
        return;
    stored = value;
    storedText = wxString::Format("%d", value);
    // Kept shown when GTK reads the field, as a refused text is (see GTKInput and GTKOutput).
    keepText = true;
    heldValue = GetValue();
    SpinButtons::ShowText(*this, storedText);
}

int WholeNumberSpin::Number() const
{
    return !storedText.empty() && GetTextValue() == storedText ? stored : GetValue();
}

// GTK reads the field whenever it leaves the keyboard, takes Enter or is asked for its number.
wxSpinCtrl::GTKInputResult WholeNumberSpin::GTKInput(double* value) const
{
    const GTKInputResult toolkit = wxSpinCtrl::GTKInput(value);
    if (toolkit != GTKInput_Default)
        return toolkit;
    int read = 0;
    keepText = !TypedNumber::ReadWhole(GetTextValue(), ruleName, GetMin(), GetMax(), read).empty();
    if (!keepText)
    {
        *value = read;
        return GTKInput_Converted;
    }
    if (!SpinButtons::HeldValue(*this, heldValue))
        return GTKInput_Default;
    *value = heldValue;
    return GTKInput_Converted;
}

// GTK writes the number back into the field after reading it; a refused text stays as typed,
// unless the number has changed since (the arrows, or the program, set another).
bool WholeNumberSpin::GTKOutput(wxString* text) const
{
    double shown = 0;
    if (keepText && SpinButtons::HeldValue(*this, shown) && shown == heldValue)
    {
        *text = GetTextValue();
        return true;
    }
    keepText = false;
    return wxSpinCtrl::GTKOutput(text);
}
