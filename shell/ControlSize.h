#pragma once

class wxSize;
class wxWindow;

// Sizes that the window layouts give in pixels come from Windows, where a slider or a number box
// with up and down buttons fits in 20 pixels of height. GTK needs more for the same control and
// draws nothing (a slider) or hides the buttons (a number box) in less.
namespace ControlSize
{
// Gives the control the listed size (pixels at 96 dots per inch) or what the toolkit needs to
// draw it, whichever is larger, in each direction.
void AtLeastNeeded(wxWindow& control, const wxSize& listed);
}
