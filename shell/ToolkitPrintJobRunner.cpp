#include "shell/ToolkitPrintJobRunner.h"

#include <wx/cmndata.h>
#include <wx/print.h>

#include "platform/CupsJobWatch.h"
#include "platform/TitledPrintFactory.h"
#include "platform/TitledPrintNativeData.h"
#include "platform/ToolkitDialogPlacement.h"

ToolkitPrintJobRunner::ToolkitPrintJobRunner()
{
    // Print settings made from now on can carry the job's name to the print queue.
    TitledPrintFactory::Install();
}

PrintJobRunner::Outcome ToolkitPrintJobRunner::Print(wxWindow* parent, wxPrintout& printout,
                                                     const wxPrintDialogData& settings, bool prompt)
{
    wxPrintDialogData data(settings);
    if (!prompt && IsGone(data.GetPrintData().GetPrinterName()))
        return Outcome::kNoPrinter;
    TitledPrintNativeData::SetJobName(data.GetPrintData(), printout.GetTitle());
    wxPrinter printer(&data);

    const auto watch = std::make_shared<CupsJobWatch>();
    {
        // GTK's print dialog, made and shown inside the toolkit's printing, is placed as the
        // program's own.
        const ToolkitDialogPlacement::PrintDialogs placed;
        if (!printer.Print(parent, &printout, prompt))
            return wxPrinter::GetLastError() == wxPRINTER_CANCELLED ? Outcome::kCancelled : Outcome::kFailed;
    }
    // The printer the job went to: the one chosen in the print dialog, or the one asked for.
    wxPrintData& used = printer.GetPrintDialogData().GetPrintData();
    used.ConvertFromNative();
    const wxString queue = used.GetPrinterName();
    if (const int job = watch->NewJob(queue, printout.GetTitle()))
    {
        queued.push_back({queue, printout.GetTitle(), job, watch});
        return Outcome::kPrinted;
    }
    if (!watch->Accepted(queue, printout.GetTitle()))
        return Outcome::kFailed;
    // A queue that took a job no one can find any more (its server forgets ended jobs and does not
    // say how they ended): not counted as printed, the watch tells that it cannot be known.
    if (!queue.empty())
        queued.push_back({queue, printout.GetTitle(), 0, watch});
    return Outcome::kPrinted;
}

std::vector<PrintJobRunner::QueuedJob> ToolkitPrintJobRunner::TakeQueuedJobs()
{
    std::vector<QueuedJob> taken;
    taken.swap(queued);
    return taken;
}
