/*
 * Reaches the GtkSpinButton behind a spin control through GTK functions looked up by name. Each
 * call does nothing, or returns false, when its function or the native handle is missing.
 */
#include "platform/SpinButtons.h"

#include <wx/string.h>
#include <wx/window.h>

#include "platform/LoadedSymbol.h"

namespace SpinButtons
{
using LoadedSymbol::Look;

void TakeAnyText(wxWindow& spin)
{
    static const auto setNumeric = Look<void (*)(void*, int)>("gtk_spin_button_set_numeric");
    // 0 switches GTK's numeric-only mode off.
    if (setNumeric && spin.GetHandle())
        setNumeric(spin.GetHandle(), 0);
}

bool HeldValue(const wxWindow& spin, double& value)
{
    static const auto getValue = Look<double (*)(void*)>("gtk_spin_button_get_value");
    if (!getValue || !spin.GetHandle())
        return false;
    value = getValue(spin.GetHandle());
    return true;
}

void ShowText(wxWindow& spin, const wxString& text)
{
    static const auto setText = Look<void (*)(void*, const char*)>("gtk_entry_set_text");
    if (setText && spin.GetHandle())
        setText(spin.GetHandle(), text.utf8_str());
}
}
