/*
 * Sends the Print button through the supplied callback with the preview's frame and settings; with
 * no printout to print it returns false without calling it.
 */
#include "shell/PrintPreview.h"

PrintPreview::PrintPreview(wxPrintout* preview, wxPrintout* printout, wxPrintDialogData* data, Printing print)
    : wxPrintPreview(preview, printout, data), print(std::move(print))
{
}

bool PrintPreview::Print(bool interactive)
{
    wxPrintout* printout = GetPrintoutForPrinting();
    if (!printout)
        return false;
    return print(GetFrame(), *printout, GetPrintDialogData(), interactive);
}
