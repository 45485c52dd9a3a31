#pragma once

#include <memory>
#include <vector>

#include <wx/string.h>

#include "platform/PrinterList.h"

class CupsJobWatch;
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
        kNoPrinter, // the printer asked for is not there (any more): nothing was sent anywhere
        // Found when a job the queue took is watched afterwards (never returned by Print):
        kHeld,    // the queue keeps the job and does not print it (its device failed, say)
        kStopped, // the queue gave the job up without printing it
        kUnknown  // the queue no longer lists the job, and nothing says whether it printed
    };

    virtual ~PrintJobRunner() = default;

    // Whether the printer a job is asked for by name has gone since it was listed (removed or
    // renamed): the toolkit would send the job to the default printer instead, so no job is
    // sent and the outcome is kNoPrinter.
    static bool IsGone(const wxString& printer) { return !PrinterList::Current().Has(printer); }

    // Prints with these settings; prompt shows the toolkit's print dialog first.
    virtual Outcome Print(wxWindow* parent, wxPrintout& printout, const wxPrintDialogData& settings,
                          bool prompt) = 0;

    // A job a print queue took: the queue may still keep it from the printer afterwards.
    struct QueuedJob
    {
        wxString printer;
        wxString title;
        // 0 for a job the queue took but lists no more, with no word of how it ended.
        int id;
        // What watches the print system for the job's end.
        std::shared_ptr<CupsJobWatch> watch;
    };
    // The jobs print queues took since the last call, to be watched; a runner that reaches no
    // print queue has none.
    virtual std::vector<QueuedJob> TakeQueuedJobs() { return {}; }
};
