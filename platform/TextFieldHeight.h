#pragma once

class wxWindow;

// The height a one-line text field needs to show a line of its text with room above and below it
// and the theme's padding and border. The toolkit's own measure of such a field shrinks as the
// desktop's text scale grows: at a scale of 1.5 it gave a field less height than its text, the
// text touching both edges.
namespace TextFieldHeight
{
// The field's text line (its font's ascent and descent at the screen's resolution, which carries
// the text scale), a few pixels above and below it, and its padding and border, as GTK draws
// them; 0 where GTK cannot be asked. At a text scale of 1 it is what the toolkit gives a field.
int Needed(wxWindow& field);
// Gives every one-line text field inside the window (the window's own too) at least the height it
// needs as its least height.
void GiveEachItsHeight(wxWindow& window);
}
