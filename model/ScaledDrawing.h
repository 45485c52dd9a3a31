#pragma once

#include <functional>
#include <wx/gdicmn.h>

class wxDC;

// Draws an item smaller than it lays itself out, on any drawing context: what the drawing puts at
// (x, y) lands on the target at origin + scale × ((x, y) − origin), its texts in fonts scaled
// alike and its pictures shrunk. Texts are measured on the target in the fonts the item chose, so
// the item lays itself out exactly as it does at full size. Used for an item larger than a page
// (read from a file made elsewhere), which is drawn whole on its page rather than cut off.
namespace ScaledDrawing
{
void Draw(wxDC& target, const wxPoint& origin, double scale, const std::function<void(wxDC&)>& draw);
}
