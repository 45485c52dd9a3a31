#include "platform/CupsJobWatch.h"

#include <algorithm>
#include <cstring>

#include <cups/cups.h>
#include <wx/time.h>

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

// The server as a whole, for requests about every queue.
const char kServerUri[] = "ipp://localhost/";
// How long the server keeps the request for the jobs' ends without hearing from the program (a
// program that ended without cancelling it leaves it for no longer), and how often it is renewed.
constexpr int kLeaseSeconds = 3600;
constexpr long kRenewMilliseconds = kLeaseSeconds * 1000L / 2;

ipp_t* ServerRequest(ipp_op_t operation)
{
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, kServerUri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return request;
}

// Asks the server to keep, for this program to collect, the final state of every job that ends;
// the request's number, or 0 when the server keeps none.
int Subscribe()
{
    ipp_t* request = ServerRequest(IPP_OP_CREATE_PRINTER_SUBSCRIPTIONS);
    ippAddString(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_KEYWORD, "notify-pull-method", nullptr, "ippget");
    ippAddString(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_KEYWORD, "notify-events", nullptr, "job-completed");
    ippAddInteger(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_INTEGER, "notify-lease-duration", kLeaseSeconds);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    ipp_attribute_t* id = response && cupsLastError() <= IPP_STATUS_OK_CONFLICTING
                              ? ippFindAttribute(response, "notify-subscription-id", IPP_TAG_INTEGER)
                              : nullptr;
    const int subscription = id ? ippGetInteger(id, 0) : 0;
    ippDelete(response);
    return subscription;
}

void SendAbout(ipp_op_t operation, int subscription)
{
    ipp_t* request = ServerRequest(operation);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "notify-subscription-id", subscription);
    if (operation == IPP_OP_RENEW_SUBSCRIPTION)
        ippAddInteger(request, IPP_TAG_SUBSCRIPTION, IPP_TAG_INTEGER, "notify-lease-duration", kLeaseSeconds);
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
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

// What the printer's queue says of it now ("could not be sent"), "" when nothing.
wxString PrinterMessage(const wxString& printer)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     static_cast<const char*>(printer.utf8_str()));
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    const wxString says = response ? TextOf(response, "printer-state-message") : wxString();
    ippDelete(response);
    return says;
}

// The kind of state of a job that has ended, by its final state.
CupsJobWatch::JobState::Kind EndedKind(int state)
{
    switch (state)
    {
    case IPP_JSTATE_COMPLETED:
        return CupsJobWatch::JobState::kPrinted;
    case IPP_JSTATE_CANCELED:
        return CupsJobWatch::JobState::kCancelled;
    default: // aborted
        return CupsJobWatch::JobState::kStopped;
    }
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

CupsJobWatch::CupsJobWatch()
    : newestBefore(NewestJobId()), subscription(Subscribe()), renewedAt(wxGetLocalTimeMillis())
{
}

CupsJobWatch::~CupsJobWatch()
{
    if (subscription)
        SendAbout(IPP_OP_CANCEL_SUBSCRIPTION, subscription);
}

void CupsJobWatch::ReadEnds()
{
    if (!subscription)
        return;
    if (wxGetLocalTimeMillis() - renewedAt > kRenewMilliseconds)
    {
        SendAbout(IPP_OP_RENEW_SUBSCRIPTION, subscription);
        renewedAt = wxGetLocalTimeMillis();
    }
    ipp_t* request = ServerRequest(IPP_OP_GET_NOTIFICATIONS);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "notify-subscription-ids", subscription);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "notify-sequence-numbers", nextEvent);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    // Each ended job is a group of attributes; a group ends where the next begins.
    int job = 0;
    int sequence = 0;
    Ended end;
    wxString reasons;
    bool ending = false;
    const auto keep = [&]() {
        if (!reasons.empty())
            end.state.state += ": " + reasons;
        if (ending && job > 0)
            ended[job] = end;
        reasons.clear();
        nextEvent = std::max(nextEvent, sequence + 1);
        job = 0;
        end = Ended();
        ending = false;
    };
    for (ipp_attribute_t* attribute = response ? ippFirstAttribute(response) : nullptr; attribute;
         attribute = ippNextAttribute(response))
    {
        const char* name = ippGetName(attribute);
        if (!name || ippGetGroupTag(attribute) != IPP_TAG_EVENT_NOTIFICATION)
        {
            keep();
            continue;
        }
        if (std::strcmp(name, "notify-sequence-number") == 0)
        {
            keep();
            sequence = ippGetInteger(attribute, 0);
        }
        else if (std::strcmp(name, "notify-job-id") == 0)
            job = ippGetInteger(attribute, 0);
        else if (std::strcmp(name, "job-state") == 0)
        {
            end.state.kind = EndedKind(ippGetInteger(attribute, 0));
            end.state.state = wxString::FromUTF8(ippEnumString("job-state", ippGetInteger(attribute, 0)));
            ending = true;
        }
        else if (std::strcmp(name, "job-state-reasons") == 0)
        {
            for (int i = 0; i < ippGetCount(attribute); ++i)
                if (const char* reason = ippGetString(attribute, i, nullptr); reason && std::strcmp(reason, "none"))
                    reasons += (reasons.empty() ? "" : ", ") + wxString::FromUTF8(reason);
        }
        else if (std::strcmp(name, "printer-name") == 0)
            end.printer = wxString::FromUTF8(ippGetString(attribute, 0, nullptr));
        else if (std::strcmp(name, "job-name") == 0)
            end.title = wxString::FromUTF8(ippGetString(attribute, 0, nullptr));
    }
    keep();
    ippDelete(response);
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

int CupsJobWatch::NewJob(const wxString& printer, const wxString& title)
{
    if (printer.empty())
        return 0;
    if (const int listed = NewJobOf(printer, title, newestBefore))
        return listed;
    // Finished already, on a server that forgets finished jobs at once.
    ReadEnds();
    int found = 0;
    for (const auto& [job, end] : ended)
        if (job > newestBefore && end.printer == printer && end.title == title)
            found = std::max(found, job);
    return found;
}

bool CupsJobWatch::Accepted(const wxString& printer, const wxString& title)
{
    if (printer.empty())
        return true;
    if (NewJob(printer, title) > 0)
        return true;
    // No job to be seen: a scheduler that keeps no job history drops a finished job at once, so
    // only a queue that says it refuses jobs counts as a refusal.
    return !Rejecting(printer);
}

CupsJobWatch::JobState CupsJobWatch::StateOf(int job, const wxString& printer)
{
    JobState state;
    if (Listed(job, state))
    {
        lastSeen[job] = state;
        return state;
    }
    ReadEnds();
    if (const auto end = ended.find(job); end != ended.end())
    {
        state = end->second.state;
        // What the printer said as the job failed stays with it (an end that printed clears it).
        if (state.kind == JobState::kStopped)
            if (const wxString says = PrinterMessage(printer); !says.empty())
                state.reason = says;
        return state;
    }
    state.kind = JobState::kUnknown;
    state.reason = PrinterMessage(printer);
    if (const auto seen = lastSeen.find(job); seen != lastSeen.end())
        state.state = "last seen " + seen->second.state;
    return state;
}

bool CupsJobWatch::Listed(int job, JobState& state)
{
    state = JobState();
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
        // Gone from the list: ended, on a scheduler that forgets ended jobs.
        ippDelete(response);
        return false;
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
    return true;
}
