#pragma once

class wxString;
class wxWindow;

// The text field of a spin control, as GTK runs it (a GtkSpinButton).
namespace SpinButtons
{
// Lets the field take any text typed into it. GTK blocks every key that is not a digit, a sign or
// a point, without a word beyond the error bell, so "1e3" typed became "13".
void TakeAnyText(wxWindow& spin);
// The number the control holds now, whatever its field shows; false where GTK cannot be asked.
bool HeldValue(const wxWindow& spin, double& value);
// Puts the text in the control's field as it is, a number outside its range too (the toolkit
// would put its nearest end there).
void ShowText(wxWindow& spin, const wxString& text);
}
