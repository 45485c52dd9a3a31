#pragma once

class wxPrintDialogData;
class wxPrintout;
class wxWindow;

// Sends a printout to a printer as one job. The program prints through the toolkit; tests put a
// runner in its place that draws the job into memory, so no test waits for a real printer.
class PrintJobRunner
{
public:
    enum class Outcome
    {
        kPrinted,
        kCancelled, // the user cancelled: nothing to tell
        kFailed,    // the printer refused the job or the toolkit could not print it
        kNoPrinter  // the printer asked for is not there (any more): nothing was sent anywhere
    };

    virtual ~PrintJobRunner() = default;

    // Prints with these settings; prompt shows the toolkit's print dialog first.
    virtual Outcome Print(wxWindow* parent, wxPrintout& printout, const wxPrintDialogData& settings,
                          bool prompt) = 0;
};
