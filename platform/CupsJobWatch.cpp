#include "platform/CupsJobWatch.h"

#include <cstring>

#include <cups/cups.h>

namespace
{
// The newest job the queue lists newer than sinceId with the title; 0 when there is none.
int NewJobOf(const wxString& printer, const wxString& title, int sinceId)
{
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer.utf8_str(), 1, CUPS_WHICHJOBS_ALL);
    int found = 0;
    const wxScopedCharBuffer wanted = title.utf8_str();
    for (int i = 0; i < count; ++i)
        if (jobs[i].id > sinceId && jobs[i].id > found && jobs[i].title && std::strcmp(jobs[i].title, wanted.data()) == 0)
            found = jobs[i].id;
    cupsFreeJobs(count, jobs);
    return found;
}

// The job's state and the reasons the queue gives for it, in the queue's own keywords.
wxString StateWords(ipp_attribute_t* state, ipp_attribute_t* reasons)
{
    wxString words = wxString::FromUTF8(ippEnumString("job-state", ippGetInteger(state, 0)));
    wxString given;
    for (int i = 0; reasons && i < ippGetCount(reasons); ++i)
    {
        const char* reason = ippGetString(reasons, i, nullptr);
        if (!reason || std::strcmp(reason, "none") == 0)
            continue;
        given += (given.empty() ? "" : ", ") + wxString::FromUTF8(reason);
    }
    return given.empty() ? words : words + ": " + given;
}

wxString TextOf(ipp_t* response, const char* name)
{
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_TEXT);
    const char* text = attribute ? ippGetString(attribute, 0, nullptr) : nullptr;
    return text ? wxString::FromUTF8(text) : wxString();
}

// Whether the queue at the address is stopped, and what it says about that.
bool Stopped(const char* printerUri, wxString& says)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri);
    static const char* const wanted[] = {"printer-state", "printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    ipp_attribute_t* state = response ? ippFindAttribute(response, "printer-state", IPP_TAG_ENUM) : nullptr;
    const bool stopped = state && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
    if (stopped)
        says = TextOf(response, "printer-state-message");
    ippDelete(response);
    return stopped;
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

int CupsJobWatch::NewJob(const wxString& printer, const wxString& title) const
{
    return printer.empty() ? 0 : NewJobOf(printer, title, newestBefore);
}

bool CupsJobWatch::Accepted(const wxString& printer, const wxString& title) const
{
    if (printer.empty())
        return true;
    if (NewJob(printer, title) > 0)
        return true;
    // No job to be seen: a scheduler that keeps no job history drops a finished job at once, so
    // only a queue that says it refuses jobs counts as a refusal.
    return !Rejecting(printer);
}

CupsJobWatch::JobState CupsJobWatch::StateOf(int job)
{
    JobState state;
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%d", job);
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    static const char* const wanted[] = {"job-state", "job-state-reasons", "job-printer-state-message",
                                         "job-printer-uri"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr, wanted);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    ipp_attribute_t* jobState = response ? ippFindAttribute(response, "job-state", IPP_TAG_ENUM) : nullptr;
    if (!jobState)
    {
        // Gone from the list: finished on a scheduler that forgets finished jobs.
        ippDelete(response);
        state.kind = JobState::kPrinted;
        return state;
    }
    state.reason = TextOf(response, "job-printer-state-message");
    ipp_attribute_t* reasons = ippFindAttribute(response, "job-state-reasons", IPP_TAG_KEYWORD);
    state.state = StateWords(jobState, reasons);
    switch (ippGetInteger(jobState, 0))
    {
    case IPP_JSTATE_PENDING:
    {
        // Waiting its turn, unless the queue is stopped: a queue stops when its device failed,
        // and then keeps every job until someone starts it again, those that came after too.
        ipp_attribute_t* queue = ippFindAttribute(response, "job-printer-uri", IPP_TAG_URI);
        wxString says;
        const bool listed = reasons && ippContainsString(reasons, "printer-stopped");
        if (listed || (queue && Stopped(ippGetString(queue, 0, nullptr), says)))
        {
            state.kind = JobState::kHeld;
            // The job's own state says only that it waits: what holds it is its stopped queue.
            if (!listed)
                state.state += wxString(state.state.Contains(":") ? ", " : ": ") + "printer-stopped";
        }
        if (state.reason.empty())
            state.reason = says;
        break;
    }
    case IPP_JSTATE_HELD:
    case IPP_JSTATE_STOPPED: // printing, but its printer stopped: it waits for someone too
        state.kind = JobState::kHeld;
        break;
    case IPP_JSTATE_PROCESSING:
        break;
    case IPP_JSTATE_COMPLETED:
        state.kind = JobState::kPrinted;
        break;
    case IPP_JSTATE_CANCELED:
        state.kind = JobState::kCancelled;
        break;
    default: // aborted
        state.kind = JobState::kStopped;
        break;
    }
    ippDelete(response);
    return state;
}
