#pragma once

class wxDialog;
class wxWindow;

// Escape and the close box end every dialog with Cancel (wxID_CANCEL, 5101). A dialog whose
// buttons carry the program's own ids (not wxID_CANCEL) does not get that from the toolkit:
// Escape looks for a wxID_CANCEL or wxID_OK button and finds none. Every such dialog calls
// CancelWith once, after creating its Cancel button.
namespace DialogKeys
{
// Escape and the close box act as a click on the button cancelId, whose handler ends the dialog
// with Cancel. With wxID_NONE (a dialog without a Cancel button) they end it with Cancel directly.
void CancelWith(wxDialog& dialog, int cancelId);

// Tab and Shift+Tab in the window's dialog visit its texts first, in the order the toolkit
// would take them, then the formatting toggles (see MarkFormatToggle), then every other control.
// The toolkit's own order goes container by container, so a toggle that sits above its text, or
// options placed beside the texts, would come between two texts.
void TabTextsFirst(wxWindow& window);
// Makes the window a formatting toggle: it comes right after the texts when Tab moves on.
void MarkFormatToggle(wxWindow& toggle);

// Each time the dialog shows, the keyboard starts in its first text (the first Tab visits): a
// one-line text is selected whole, as GTK selects an entry that Tab reaches, so what is typed
// replaces it; a box of lines gets the caret at its end, so what is typed goes on after its text.
// Whatever moved the keyboard or the caret while the dialog was being filled does not count.
void OpenAtFirstText(wxDialog& dialog);

// Ends the dialog with the result: the modal loop when it is shown modally; otherwise (a dialog
// driven by a test without being shown) records the result and hides it, so GetReturnCode()
// tells which way it ended. Button handlers call this instead of EndModal.
void End(wxDialog& dialog, int result);
}
