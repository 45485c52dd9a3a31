#include "shell/ToolkitPrintJobRunner.h"

#include <wx/cmndata.h>
#include <wx/print.h>

PrintJobRunner::Outcome ToolkitPrintJobRunner::Print(wxWindow* parent, wxPrintout& printout,
                                                     const wxPrintDialogData& settings, bool prompt)
{
    wxPrintDialogData data(settings);
    wxPrinter printer(&data);
    if (printer.Print(parent, &printout, prompt))
        return Outcome::kPrinted;
    return wxPrinter::GetLastError() == wxPRINTER_CANCELLED ? Outcome::kCancelled : Outcome::kFailed;
}
