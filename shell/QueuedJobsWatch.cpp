/*
 * Watches queued print jobs after the toolkit has let them go. Start creates a self-owning watch
 * whose timer calls Poll, which asks CupsJobWatch for each job's state, drops printed, cancelled,
 * stopped or unknown jobs, and gathers problems in found. Tell posts the gathered report to the
 * idle loop and starts a fresh one. End stops the timer, unbinds from the parent and schedules the
 * watch's deletion; the counter tracks watches not yet destroyed.
 */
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
    // Ending here keeps watched.front() valid in the constructor.
    if (jobs.empty() || !parent)
        return;
    // Owned by its timer's run: it deletes itself when it is done.
    new QueuedJobsWatch(std::move(jobs), parent);
}

QueuedJobsWatch::QueuedJobsWatch(std::vector<PrintJobRunner::QueuedJob> watched, wxWindow* window)
    : printer(watched.front().printer), parent(window), found(printer),
      quickUntil(wxGetLocalTimeMillis() + kQuickWatchMilliseconds)
{
    for (PrintJobRunner::QueuedJob& job : watched)
        jobs.push_back({std::move(job)});
    ++running;
    timer.SetOwner(this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Poll(); });
    // The program is ending: nothing is left to watch for.
    window->Bind(wxEVT_DESTROY, &QueuedJobsWatch::OnParentGone, this);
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

void QueuedJobsWatch::OnParentGone(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Only the parent's own destruction ends the watch; Skip lets other handlers see the event.
    if (event.GetEventObject() != parent.get())
        return;
    End();
}

void QueuedJobsWatch::Poll()
{
    if (!parent)
    {
        End();
        return;
    }
    // Found last time: told now, with whatever else went wrong in the meantime.
    const bool tellNow = foundNew;
    for (auto watched = jobs.begin(); watched != jobs.end();)
    {
        const CupsJobWatch::JobState state = watched->job.watch->StateOf(watched->job.id, watched->job.printer);
        switch (state.kind)
        {
        case CupsJobWatch::JobState::kUnderWay:
            ++watched;
            break;
        case CupsJobWatch::JobState::kHeld:
            if (!watched->heldTold)
            {
                found.Add(watched->job.title, PrintJobRunner::Outcome::kHeld, state.Why());
                watched->heldTold = true;
                foundNew = true;
            }
            ++watched;
            break;
        case CupsJobWatch::JobState::kStopped:
            found.Add(watched->job.title, PrintJobRunner::Outcome::kStopped, state.Why());
            foundNew = true;
            watched = jobs.erase(watched);
            break;
        case CupsJobWatch::JobState::kUnknown:
            found.Add(watched->job.title, PrintJobRunner::Outcome::kUnknown, state.Why());
            foundNew = true;
            watched = jobs.erase(watched);
            break;
        case CupsJobWatch::JobState::kPrinted:
        case CupsJobWatch::JobState::kCancelled:
            watched = jobs.erase(watched);
            break;
        }
    }
    // Told when found one poll earlier, or when no job is left to poll: a hold found on one poll
    // is told on the next, together with anything found then.
    if (foundNew && (tellNow || jobs.empty()))
        Tell();
    if (jobs.empty())
    {
        End();
        return;
    }
    // Something found is told at the next poll, which comes soon.
    const int interval =
        foundNew || wxGetLocalTimeMillis() < quickUntil ? kPollMilliseconds : kSlowPollMilliseconds;
    // Restarted only when the interval changes, so the timer is not reset on every poll.
    if (timer.GetInterval() != interval)
        timer.Start(interval);
}

void QueuedJobsWatch::Tell()
{
    // The message waits in a loop of its own, meanwhile the watch goes on.
    const PrintRequestReport told = found;
    found = PrintRequestReport(printer);
    foundNew = false;
    // A weak reference: if the window goes before the call runs, no message shows.
    const wxWeakRef<wxWindow> over = parent;
    wxTheApp->CallAfter([told, over]() {
        if (over)
            told.ShowIfFailed(over.get());
    });
}

void QueuedJobsWatch::End()
{
    timer.Stop();
    if (parent)
        parent->Unbind(wxEVT_DESTROY, &QueuedJobsWatch::OnParentGone, this);
    parent = nullptr;
    // Deletion is deferred because End runs inside this object's own timer or event handler.
    wxTheApp->ScheduleForDestruction(this);
}
