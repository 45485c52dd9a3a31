#include "shell/QueuedJobsWatch.h"

#include <wx/app.h>
#include <wx/time.h>
#include <wx/window.h>

#include "platform/CupsJobWatch.h"

namespace
{
int running = 0;
}

void QueuedJobsWatch::Start(std::vector<PrintJobRunner::QueuedJob> jobs, wxWindow* parent)
{
    if (jobs.empty() || !parent)
        return;
    // Owned by its timer's run: it deletes itself when it is done.
    new QueuedJobsWatch(std::move(jobs), parent);
}

QueuedJobsWatch::QueuedJobsWatch(std::vector<PrintJobRunner::QueuedJob> watched, wxWindow* window)
    : jobs(std::move(watched)), parent(window), report(jobs.front().printer),
      deadline(wxGetLocalTimeMillis() + kWatchMilliseconds)
{
    ++running;
    timer.SetOwner(this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Poll(); });
    timer.Start(kPollMilliseconds);
}

QueuedJobsWatch::~QueuedJobsWatch()
{
    --running;
}

int QueuedJobsWatch::Running()
{
    return running;
}

void QueuedJobsWatch::Poll()
{
    if (!parent)
    {
        // The window is gone, and the program with it: there is no one left to tell.
        timer.Stop();
        wxTheApp->ScheduleForDestruction(this);
        return;
    }
    for (auto job = jobs.begin(); job != jobs.end();)
    {
        const CupsJobWatch::JobState state = CupsJobWatch::StateOf(job->id);
        if (state.kind == CupsJobWatch::JobState::kUnderWay)
        {
            ++job;
            continue;
        }
        if (state.kind == CupsJobWatch::JobState::kHeld)
            report.Add(job->title, PrintJobRunner::Outcome::kHeld, state.reason);
        else if (state.kind == CupsJobWatch::JobState::kStopped)
            report.Add(job->title, PrintJobRunner::Outcome::kStopped, state.reason);
        job = jobs.erase(job);
    }
    if (jobs.empty() || wxGetLocalTimeMillis() >= deadline)
        Finish();
}

void QueuedJobsWatch::Finish()
{
    timer.Stop();
    wxTheApp->ScheduleForDestruction(this);
    if (!report.HasFailures())
        return;
    // Told once every job is settled, or the time is up, so a request's jobs share one message.
    // The message waits in its own loop; the watch is gone by then.
    const PrintRequestReport told = report;
    const wxWeakRef<wxWindow> over = parent;
    wxTheApp->CallAfter([told, over]() {
        if (over)
            told.ShowIfFailed(over.get());
    });
}
