#pragma once

#include <wx/string.h>

// Tells whether the print system took a job. The toolkit's printing on GTK answers success as
// soon as the job has been handed over, also when the queue refuses it (a queue set to reject
// jobs, one removed meanwhile): the print system is asked instead. Made just before printing, it
// remembers the newest job; asked afterwards, it looks for the new one.
class CupsJobWatch
{
public:
    CupsJobWatch();

    // False when the job named title on the printer was refused: no new job of that name was
    // made there and the queue says it does not accept jobs. A printer that is no queue of the
    // print system (printing to a file) is not the print system's to judge: true.
    bool Accepted(const wxString& printer, const wxString& title) const;

    // The highest job id the print system lists for this user; 0 when there is none or no print
    // system answers.
    static int NewestJobId();

private:
    int newestBefore;
};
