#include "shell/PrintRequestReport.h"

#include "model/ErrorMessage.h"

namespace
{
const char kCaption[] = "Error Printing";

wxString JobList(const std::vector<wxString>& titles)
{
    wxString list;
    for (const wxString& title : titles)
        list += "\n    " + title;
    return list;
}
}

PrintRequestReport::PrintRequestReport(const wxString& printer) : printer(printer)
{
}

void PrintRequestReport::Add(const wxString& jobTitle, PrintJobRunner::Outcome outcome)
{
    if (outcome == PrintJobRunner::Outcome::kFailed)
        refused.push_back(jobTitle);
    else if (outcome == PrintJobRunner::Outcome::kNoPrinter)
        missing.push_back(jobTitle);
}

wxString PrintRequestReport::Message() const
{
    wxString message = kCaption;
    const wxString named = printer.empty() ? wxString("The printer") : "The printer \"" + printer + "\"";
    if (!missing.empty())
        message += "\n\n" + named +
                   " is not available any more: it was removed or renamed, or cannot be reached. "
                   "Nothing was sent to it or to another printer. Not printed:" +
                   JobList(missing);
    if (!refused.empty())
        message += "\n\n" + named + " could not print " + (refused.size() == 1 ? "this job:" : "these jobs:") +
                   JobList(refused);
    return message;
}

void PrintRequestReport::ShowIfFailed() const
{
    if (HasFailures())
        ErrorMessage::Show(Message(), kCaption);
}
