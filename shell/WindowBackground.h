#pragma once

class wxColour;
class wxDC;
class wxWindow;

// How the program's windows paint their own background in one buffered pass.
namespace WindowBackground
{
// The window's background colour, or the system's face colour when it has none.
wxColour ColourOf(const wxWindow& window);
// Fills everything dc can draw on with that colour. Clearing rather than an outlined rectangle
// covers the area exactly: GTK's antialiasing leaves a rectangle's last row and column half drawn.
void Paint(wxDC& dc, const wxWindow& window);
}
