#pragma once

#include <vector>

#include <wx/event.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "shell/PrintJobRunner.h"
#include "shell/PrintRequestReport.h"

class wxWindow;
class wxWindowDestroyEvent;

// A queue may take a job and then keep it from the printer: its device fails and the queue stops
// and holds the job, or gives it up, seconds or minutes after the toolkit reported the job
// printed. This watches the jobs of one print request until each has printed or was cancelled,
// or the program ends, and tells the user, over the window, of each job a queue holds or gives
// up as soon as it happens, with what the queue says or, when it says nothing, the job's state.
// Jobs that go wrong together (a stopped queue holds every job of the request) are told in one
// message. The program goes on meanwhile.
class QueuedJobsWatch : public wxEvtHandler
{
public:
    // How often the queues are asked: often while a job is new, less often once it has waited
    // a while (a queue may hold a job for days).
    static constexpr int kPollMilliseconds = 250;
    static constexpr int kSlowPollMilliseconds = 1000;
    static constexpr int kQuickWatchMilliseconds = 10000;

    // Starts watching the jobs; the message, if any, comes over parent. The watch ends itself,
    // at once with no jobs, and silently once parent is gone.
    static void Start(std::vector<PrintJobRunner::QueuedJob> jobs, wxWindow* parent);
    // How many watches have not ended yet.
    static int Running();

    ~QueuedJobsWatch() override;

private:
    struct Watched
    {
        PrintJobRunner::QueuedJob job;
        // Its hold was told: a job held again after someone let it go is not told twice.
        bool heldTold = false;
    };

    QueuedJobsWatch(std::vector<PrintJobRunner::QueuedJob> jobs, wxWindow* parent);
    void Poll();
    void Tell();
    void End();
    void OnParentGone(wxWindowDestroyEvent& event);

    std::vector<Watched> jobs;
    wxString printer;
    wxWeakRef<wxWindow> parent;
    // What was found since the last message; told one poll after it was found, so what went wrong
    // with several jobs at once is told together.
    PrintRequestReport found;
    bool foundNew = false;
    wxTimer timer;
    wxLongLong quickUntil;
};
