/*
 * Collects each job's outcome into one list per failure kind and turns the lists into one message.
 * Each non-empty list gets a paragraph, in a fixed order: missing printer, refused, held, stopped,
 * unknown. Add drops kPrinted and kCancelled, so a request with only those shows nothing.
 */
#include "shell/PrintRequestReport.h"

#include "widgets/ErrorMessage.h"

namespace
{
const char kCaption[] = "Error Printing";

// Puts each title on its own line, indented four spaces; an empty list gives an empty string.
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

void PrintRequestReport::Add(const wxString& jobTitle, PrintJobRunner::Outcome outcome, const wxString& why)
{
    // The queue's reason is kept only for held, stopped and unknown jobs; refused and missing jobs
    // are listed by bare title.
    const wxString named = why.empty() ? jobTitle : jobTitle + " (" + why + ")";
    if (outcome == PrintJobRunner::Outcome::kFailed)
        refused.push_back(jobTitle);
    else if (outcome == PrintJobRunner::Outcome::kNoPrinter)
        missing.push_back(jobTitle);
    else if (outcome == PrintJobRunner::Outcome::kHeld)
        held.push_back(named);
    else if (outcome == PrintJobRunner::Outcome::kStopped)
        stopped.push_back(named);
    else if (outcome == PrintJobRunner::Outcome::kUnknown)
        unknown.push_back(named);
}

wxString PrintRequestReport::Message() const
{
    wxString message = kCaption;
    // With no printer name, the paragraphs say "The printer".
    const wxString named = printer.empty() ? wxString("The printer") : "The printer \"" + printer + "\"";
    if (!missing.empty())
        message += "\n\n" + named +
                   " is not available any more: it was removed or renamed, or cannot be reached. "
                   "Nothing was sent to it or to another printer. Not printed:" +
                   JobList(missing);
    if (!refused.empty())
        message += "\n\n" + named + " could not print " + (refused.size() == 1 ? "this job:" : "these jobs:") +
                   JobList(refused);
    // Taken, but kept from the paper: the queue shows them, and someone must see to the printer.
    if (!held.empty())
        message += "\n\n" + named + " took " +
                   (held.size() == 1 ? "this job but holds it" : "these jobs but holds them") +
                   " in its print queue without printing:" + JobList(held);
    // Example: one stopped job "Quiz" with reason "aborted" adds "The printer took this job but
    // its print queue stopped it before printing:" followed by "    Quiz (aborted)".
    if (!stopped.empty())
        message += "\n\n" + named + " took " +
                   (stopped.size() == 1 ? "this job but its print queue stopped it" :
                                          "these jobs but its print queue stopped them") +
                   " before printing:" + JobList(stopped);
    // Not said to have failed, nor to have printed: the server has forgotten the job.
    if (!unknown.empty())
        message += "\n\n" + named + " took " + (unknown.size() == 1 ? "this job" : "these jobs") +
                   ", but its print queue no longer lists " + (unknown.size() == 1 ? "it" : "them") +
                   " and does not say whether " + (unknown.size() == 1 ? "it was" : "they were") +
                   " printed. Whether " + (unknown.size() == 1 ? "it" : "they") +
                   " printed cannot be known here; look at the printer:" + JobList(unknown);
    return message;
}

void PrintRequestReport::ShowIfFailed(wxWindow* parent) const
{
    // Caption and message start share kCaption; with no failures nothing is shown.
    if (HasFailures())
        ErrorMessage::Show(Message(), kCaption, parent);
}
