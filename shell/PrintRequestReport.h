#pragma once

#include <vector>

#include <wx/string.h>

#include "shell/PrintJobRunner.h"

class wxWindow;

// What the user is told about one print request, however many jobs it made: one message that
// names the printer and each job that was not printed, and why: refused, sent nowhere, or taken by
// the queue and then held or given up; and each job the queue took and no longer lists, with no
// word of whether it printed. Jobs printed or cancelled by the user are not mentioned; a
// request whose jobs all printed tells nothing.
class PrintRequestReport
{
public:
    // printer: the printer the request named; empty when the user chose it in the toolkit's
    // print dialog and it is not known here.
    explicit PrintRequestReport(const wxString& printer);

    // why: what the print queue says of a job it held or stopped, when it says anything.
    void Add(const wxString& jobTitle, PrintJobRunner::Outcome outcome, const wxString& why = wxString());
    bool HasFailures() const
    {
        return !refused.empty() || !missing.empty() || !held.empty() || !stopped.empty() || !unknown.empty();
    }

    // The message's text; it begins with "Error Printing".
    wxString Message() const;
    // Shows the message (caption "Error Printing") when a job failed.
    void ShowIfFailed(wxWindow* parent = nullptr) const;

private:
    wxString printer;
    std::vector<wxString> refused;
    std::vector<wxString> missing;
    std::vector<wxString> held;
    std::vector<wxString> stopped;
    std::vector<wxString> unknown;
};
