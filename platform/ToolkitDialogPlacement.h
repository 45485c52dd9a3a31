#pragma once

// The dialogs GTK makes and lays out itself (the file chooser, the print dialog) are sized and
// placed here as the program's own windows are: within the screen's work area (the screen less
// the desktop's panels), centred on the window they belong to. Left to themselves they take a
// size of GTK's (the file chooser: the size the user last left it at, or one worked out from the
// text size, far larger than a small screen at a large text scale) and leave their place to the
// window manager, some of which put such a window partly off the screen.
namespace ToolkitDialogPlacement
{
// Sizes the dialog (its GTK window) to fit the work area, keeping the size GTK gives it where it
// fits, and centres it on the window it is transient for, inside the work area; again once the
// window manager has framed it, when its frame and GTK's last word on its size are known, and
// whenever GTK sizes it anew so that it reaches out of the work area.
// onScreen: centred on the work area rather than on the parent.
void FitAndCentre(void* dialog, bool onScreen = false);

// While one lasts, every print dialog GTK makes and shows (inside the toolkit's printing, where
// the program never holds it) is fitted and centred so.
class PrintDialogs
{
public:
    PrintDialogs();
    ~PrintDialogs();
    PrintDialogs(const PrintDialogs&) = delete;
    PrintDialogs& operator=(const PrintDialogs&) = delete;

private:
    unsigned signal = 0;
    unsigned long hook = 0;
};
}
