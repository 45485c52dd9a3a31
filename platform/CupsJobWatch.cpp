#include "platform/CupsJobWatch.h"

#include <cstring>

#include <cups/cups.h>

namespace
{
// Whether the queue lists a job newer than sinceId with the title.
bool HasNewJob(const wxString& printer, const wxString& title, int sinceId)
{
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer.utf8_str(), 1, CUPS_WHICHJOBS_ALL);
    bool found = false;
    const wxScopedCharBuffer wanted = title.utf8_str();
    for (int i = 0; i < count && !found; ++i)
        found = jobs[i].id > sinceId && jobs[i].title && std::strcmp(jobs[i].title, wanted.data()) == 0;
    cupsFreeJobs(count, jobs);
    return found;
}

// Whether the print system has a queue of that name that says it refuses jobs.
bool Rejecting(const wxString& printer)
{
    cups_dest_t* destinations = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &destinations);
    bool rejecting = false;
    if (const cups_dest_t* queue = cupsGetDest(printer.utf8_str(), nullptr, count, destinations))
    {
        const char* accepting = cupsGetOption("printer-is-accepting-jobs", queue->num_options, queue->options);
        rejecting = accepting && std::strcmp(accepting, "false") == 0;
    }
    cupsFreeDests(count, destinations);
    return rejecting;
}
}

CupsJobWatch::CupsJobWatch() : newestBefore(NewestJobId())
{
}

int CupsJobWatch::NewestJobId()
{
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 1, CUPS_WHICHJOBS_ALL);
    int newest = 0;
    for (int i = 0; i < count; ++i)
        if (jobs[i].id > newest)
            newest = jobs[i].id;
    cupsFreeJobs(count, jobs);
    return newest;
}

bool CupsJobWatch::Accepted(const wxString& printer, const wxString& title) const
{
    if (printer.empty())
        return true;
    if (HasNewJob(printer, title, newestBefore))
        return true;
    // No job to be seen: a scheduler that keeps no job history drops a finished job at once, so
    // only a queue that says it refuses jobs counts as a refusal.
    return !Rejecting(printer);
}
