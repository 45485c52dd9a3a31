#pragma once

#include <map>

#include <wx/longlong.h>
#include <wx/string.h>

// Tells whether the print system took a job, and what its queue did with it afterwards. The
// toolkit's printing on GTK answers success as soon as the job has been handed over, also when the
// queue refuses it (a queue set to reject jobs, one removed meanwhile): the print system is asked
// instead. Made just before printing, it remembers the newest job; asked afterwards, it looks for
// the new one.
//
// A print server may keep no history of finished jobs (CUPS's "PreserveJobHistory No"): a job that
// failed is gone from its lists a moment later, and a job no longer listed is not a printed job.
// So the watch asks the server, as it is made, to keep it the final state of each job that ends
// (a subscription to the jobs' completion, which the server keeps after it has forgotten the job),
// and ends that request when it is destroyed.
class CupsJobWatch
{
public:
    CupsJobWatch();
    ~CupsJobWatch();
    CupsJobWatch(const CupsJobWatch&) = delete;
    CupsJobWatch& operator=(const CupsJobWatch&) = delete;

    // False when the job named title on the printer was refused: no new job of that name was
    // made there and the queue says it does not accept jobs. A printer that is no queue of the
    // print system (printing to a file) is not the print system's to judge: true.
    bool Accepted(const wxString& printer, const wxString& title);
    // The id of the job named title the printer's queue took since this watch was made, listed by
    // the queue or, when already finished and forgotten, known from its end; 0 when there is none.
    int NewJob(const wxString& printer, const wxString& title);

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
            kPrinted,   // done
            kCancelled, // cancelled by someone at the queue: nothing more will come of it
            kHeld,      // kept in the queue and not printing: it will not print unless someone acts
            kStopped,   // given up (aborted) without being printed
            kUnknown    // gone from the queue's lists with no word of how it ended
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
    // Where the job on the printer stands: as the queue lists it; once it lists it no more, as
    // the server told this watch the job ended; with no word of that either, unknown, with what
    // the printer says (its state message) or else the job's last state seen as the reason.
    JobState StateOf(int job, const wxString& printer);
    // The job as the queue lists it; false when it lists it no more (or no print system answers).
    static bool Listed(int job, JobState& state);

private:
    // Reads the ends of jobs the server told since the last reading, and keeps the request alive.
    void ReadEnds();

    struct Ended
    {
        JobState state;
        wxString printer;
        wxString title;
    };

    int newestBefore;
    // The server's number of the request for the jobs' ends; 0 when it keeps none for us.
    int subscription = 0;
    int nextEvent = 1;
    wxLongLong renewedAt;
    std::map<int, Ended> ended;
    std::map<int, JobState> lastSeen;
};
