#pragma once

#include <vector>

#include <wx/event.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "shell/PrintJobRunner.h"
#include "shell/PrintRequestReport.h"

class wxWindow;

// A queue may take a job and then keep it from the printer: its device fails and the queue stops
// and holds the job, or gives it up. The toolkit has reported such a job printed by then. This
// watches the jobs of one print request for some seconds after their queues took them and tells
// the user, in one message, of each job a queue held or stopped; a job still waiting or printing
// when the time is up counts as printed. The program goes on meanwhile.
class QueuedJobsWatch : public wxEvtHandler
{
public:
    // How long the jobs are watched, and how often their queues are asked.
    static constexpr int kWatchMilliseconds = 10000;
    static constexpr int kPollMilliseconds = 250;

    // Starts watching the jobs; the message, if any, comes over parent. The watch ends itself,
    // at once with no jobs, and silently once parent is gone.
    static void Start(std::vector<PrintJobRunner::QueuedJob> jobs, wxWindow* parent);
    // How many watches have not ended yet.
    static int Running();

    ~QueuedJobsWatch() override;

private:
    QueuedJobsWatch(std::vector<PrintJobRunner::QueuedJob> jobs, wxWindow* parent);
    void Poll();
    void Finish();

    std::vector<PrintJobRunner::QueuedJob> jobs;
    wxWeakRef<wxWindow> parent;
    PrintRequestReport report;
    wxTimer timer;
    wxLongLong deadline;
};
