#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

#include <wx/string.h>

// A print scheduler of the test program's own: its configuration, spool, logs and socket in a
// temporary folder, reached through CUPS_SERVER, so nothing touches the machine's printers. It
// has two queues: kAccepting, the default queue, whose device writes every job into a file of
// its own, and kRefusing, which is set to refuse jobs; tests may add more. One scheduler serves
// the whole test program; it stops when the program ends.
//
// A scheduler keeps the history of finished jobs unless SLATEWISE_PRINT_SERVER (kVariable) says
// otherwise: kForgets keeps none (a job is gone from its lists as soon as it ends), kForgetsSilently
// keeps none and refuses to tell anyone how jobs end (no subscriptions to their ends).
class PrivatePrintServer
{
public:
    static constexpr const char* kAccepting = "Accepting";
    static constexpr const char* kRefusing = "Refusing";
    static constexpr const char* kVariable = "SLATEWISE_PRINT_SERVER";
    static constexpr const char* kForgets = "forgets";
    static constexpr const char* kForgetsSilently = "forgets-silently";

    // The running scheduler, started on first use; NULL when none can start here, with the
    // reason in Why (for the test's skip message).
    static PrivatePrintServer* Shared(std::string* why);

    ~PrivatePrintServer();

    // A job the accepting queue's device wrote: the job's title in the queue and the file
    // holding what was sent (the document's pages as PDF).
    struct Output
    {
        wxString title;
        wxString file;
    };
    // Every job written so far, oldest first.
    std::vector<Output> Written() const;
    // The same, once at least count jobs are written (the device writes after the job was
    // taken), or after some seconds.
    std::vector<Output> WaitForWritten(size_t count) const;
    // The titles of the jobs the scheduler lists for the queue, oldest first, finished ones too.
    std::vector<wxString> JobTitles(const wxString& queue) const;

    // Adds a queue that accepts jobs and writes them beside the accepting queue's (not counted
    // by Written); false with the reason in why when the scheduler refused it.
    bool AddQueue(const char* name, std::string& why);
    // What the device of a failing queue says when it fails every job.
    static constexpr const char* kDeviceFailure = "could not be sent";
    // Adds a queue that takes jobs but whose device fails each one, saying kDeviceFailure, the
    // seconds given after the job came to it; the queue then does what the error policy says
    // ("stop-printer", "abort-job", "retry-job"...).
    bool AddFailingQueue(const char* name, const char* errorPolicy, std::string& why, int afterSeconds = 0);
    // Adds a queue that takes jobs and holds each until someone releases it; it says nothing of
    // why (its printer is idle and well).
    bool AddHoldingQueue(const char* name, std::string& why);

private:
    PrivatePrintServer() = default;
    bool Start(std::string& why);
    bool AddQueue(const char* name, bool accepting, std::string& why, const std::string& device = std::string(),
                  const char* errorPolicy = nullptr, const char* holdUntil = nullptr);
    bool MakeDefault(const char* name, std::string& why);
    void Stop();

    std::string folder;
    std::string socket;
    pid_t scheduler = -1;
};
