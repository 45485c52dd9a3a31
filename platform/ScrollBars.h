#pragma once

class wxWindow;

// Scroll bars a person can see. GTK's overlay scroll bars stay hidden until the pointer moves
// over the window, so a list whose texts run past its right edge looks as if they were cut off,
// with nothing to say there is more.
namespace ScrollBars
{
// Shows the window's scroll bars whenever it has something to scroll to, as bars that take their
// own room instead of appearing over the content on demand.
void KeepShown(wxWindow& window);
}
