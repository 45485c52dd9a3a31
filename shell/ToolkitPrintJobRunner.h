#pragma once

#include "shell/PrintJobRunner.h"

// Prints through the toolkit's printing (on GTK, its print operation, which reaches CUPS). The
// job carries the printout's title to the queue, and a job the queue refused counts as failed,
// though the toolkit reports it printed. The jobs queues took are kept for watching.
class ToolkitPrintJobRunner : public PrintJobRunner
{
public:
    ToolkitPrintJobRunner();

    Outcome Print(wxWindow* parent, wxPrintout& printout, const wxPrintDialogData& settings, bool prompt) override;
    std::vector<QueuedJob> TakeQueuedJobs() override;

private:
    std::vector<QueuedJob> queued;
};
