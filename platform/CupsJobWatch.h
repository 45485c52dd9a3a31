#pragma once

#include <wx/string.h>

// Tells whether the print system took a job, and what its queue did with it afterwards. The
// toolkit's printing on GTK answers success as soon as the job has been handed over, also when the
// queue refuses it (a queue set to reject jobs, one removed meanwhile): the print system is asked
// instead. Made just before printing, it remembers the newest job; asked afterwards, it looks for
// the new one.
class CupsJobWatch
{
public:
    CupsJobWatch();

    // False when the job named title on the printer was refused: no new job of that name was
    // made there and the queue says it does not accept jobs. A printer that is no queue of the
    // print system (printing to a file) is not the print system's to judge: true.
    bool Accepted(const wxString& printer, const wxString& title) const;
    // The id of the job named title the printer's queue took since this watch was made; 0 when
    // it lists none.
    int NewJob(const wxString& printer, const wxString& title) const;

    // The highest job id the print system lists for this user; 0 when there is none or no print
    // system answers.
    static int NewestJobId();

    // Where a job the queue took stands. A queue may take a job and then keep it from the
    // printer: its device failed and the queue stopped (the job waits in a stopped queue), it
    // holds the job to try again later, or it gave the job up.
    struct JobState
    {
        enum Kind
        {
            kUnderWay,  // waiting its turn or printing
            kPrinted,   // done, or no longer listed (a scheduler that keeps no history)
            kCancelled, // cancelled by someone at the queue: nothing more will come of it
            kHeld,      // kept in the queue and not printing: it will not print unless someone acts
            kStopped    // given up (aborted) without being printed
        };
        Kind kind = kUnderWay;
        // What the queue says of the job or its printer ("could not be sent"); may be empty.
        wxString reason;
        // The job's state in the queue's own words: its state and, after a colon, the reasons
        // the queue gives for it ("pending-held: job-hold-until-specified").
        wxString state;
        // Why the job does not print, as the user is told: the queue's reason, or without one
        // its state.
        wxString Why() const { return reason.empty() ? state : reason; }
    };
    static JobState StateOf(int job);

private:
    int newestBefore;
};
