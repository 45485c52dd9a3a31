#pragma once

#include <wx/cmndata.h>

#include "shell/ToolkitPrintJobRunner.h"

// Prints through the toolkit, as the program does, to a print queue named by the test instead of
// the one a person would pick in the print dialog (which would wait for a person); the jobs the
// queue takes are kept for watching, as the program's own runner keeps them.
class QueuePrintJobRunner : public PrintJobRunner
{
public:
    explicit QueuePrintJobRunner(const wxString& queue) : queue(queue) {}

    Outcome Print(wxWindow* parent, wxPrintout& printout, const wxPrintDialogData& settings, bool prompt) override
    {
        wxPrintDialogData data(settings);
        data.GetPrintData().SetPrinterName(queue);
        prompts += prompt ? 1 : 0;
        return toolkit.Print(parent, printout, data, false);
    }
    std::vector<QueuedJob> TakeQueuedJobs() override { return toolkit.TakeQueuedJobs(); }

    // How many of the jobs were asked to show the print dialog first.
    int prompts = 0;

private:
    wxString queue;
    ToolkitPrintJobRunner toolkit;
};
