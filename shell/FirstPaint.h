#pragma once

class wxWindow;

// Runs the toolkit's events until a window just shown has been painted once. On X a shown window
// is mapped and painted later, when the event loop runs: a blocking wait right after Show leaves
// it black, and a dialog shown before its parent window appeared can end up beneath it.
namespace FirstPaint
{
// True once the window was painted; false after timeoutMs without a paint.
bool Wait(wxWindow& window, int timeoutMs);
}
