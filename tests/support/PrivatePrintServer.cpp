/*
 * Runs a private CUPS scheduler for the tests in a fresh folder under /tmp, with its own
 * configuration, spool and Unix socket, and points this process and the CUPS library at it. Start
 * writes two shell device programs, one that saves each job to a file and one that fails it. It
 * then launches cupsd in the foreground and waits until it answers a printer listing. Finally it
 * adds an accepting queue and a refusing queue and makes the accepting one the default. Tests read
 * what the accepting queue wrote with Written or WaitForWritten, and the kept job titles with
 * JobTitles.
 */
#include "support/PrivatePrintServer.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include <cups/cups.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
const char kScheduler[] = "/usr/sbin/cupsd";
const char kFilters[] = "/usr/lib/cups";
// The device of the accepting queue: "slatewise-file:PREFIX" writes job N to PREFIX.N and its
// title to PREFIX.N.title.
const char kBackendName[] = "slatewise-file";
const char kBackend[] = R"(#!/bin/sh
if [ $# -eq 0 ]; then echo 'file slatewise-file "Unknown" "Test file"'; exit 0; fi
out="${DEVICE_URI#slatewise-file:}"
if [ $# -ge 6 ]; then cat "$6" > "$out.$1.part"; else cat > "$out.$1.part"; fi
printf '%s' "$3" > "$out.$1.title"
mv "$out.$1.part" "$out.$1"
)";

// The device of a failing queue: it fails every job, saying why, as a printer out of reach does;
// "slatewise-fail:/N" fails it N seconds after the job came, as a printer that stops mid-job does.
const char kFailingBackendName[] = "slatewise-fail";
// Built at run time to put the shared failure message into the script. A delay that is empty or
// not all digits counts as 0; the job data is read and discarded, then the script waits, reports
// an ERROR line on standard error and exits 1.
std::string FailingBackend()
{
    return std::string("#!/bin/sh\n"
                       "if [ $# -eq 0 ]; then echo 'file slatewise-fail \"Unknown\" \"Test failure\"'; exit 0; fi\n"
                       "cat > /dev/null\n"
                       "delay=\"${DEVICE_URI#slatewise-fail:/}\"\n"
                       "case \"$delay\" in ''|*[!0-9]*) delay=0 ;; esac\n"
                       "/bin/sleep \"$delay\"\n"
                       "echo \"ERROR: ") +
           PrivatePrintServer::kDeviceFailure + "\" >&2\nexit 1\n";
}

// Writes first and then sets the mode, which gives the device scripts their execute bits; errors
// are not reported.
void WriteFile(const std::string& path, const std::string& text, mode_t mode = 0644)
{
    std::ofstream(path) << text;
    chmod(path.c_str(), mode);
}

// Falls back on root when the user, or below the group, has no entry.
std::string UserName()
{
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_name : "root";
}

std::string GroupName()
{
    const group* g = getgrgid(getgid());
    return g ? g->gr_name : "root";
}

// Kept for the whole process; tried makes the first Shared call the only one that starts a
// scheduler, even when starting fails.
std::unique_ptr<PrivatePrintServer> shared;
bool tried = false;
std::string sharedWhy;
}

// Later calls return the same server, or null with the same reason, without trying again.
PrivatePrintServer* PrivatePrintServer::Shared(std::string* why)
{
    if (!tried)
    {
        tried = true;
        std::unique_ptr<PrivatePrintServer> server(new PrivatePrintServer);
        if (server->Start(sharedWhy))
            shared = std::move(server);
    }
    if (why)
        *why = sharedWhy;
    return shared.get();
}

PrivatePrintServer::~PrivatePrintServer()
{
    Stop();
}

bool PrivatePrintServer::Start(std::string& why)
{
    // Fails early with a reason when cupsd is not installed, so tests can skip.
    if (access(kScheduler, X_OK) != 0)
    {
        why = "no print scheduler (" + std::string(kScheduler) + ") is installed";
        return false;
    }
    char templ[] = "/tmp/slatewise-cups-XXXXXX";
    if (!mkdtemp(templ))
    {
        why = "no temporary folder";
        return false;
    }
    folder = templ;
    // The scheduler hands jobs to its device programs as another user when it runs as root.
    chmod(folder.c_str(), 0755);
    // The folders the configuration below names; bin/backend holds the two device programs.
    for (const char* sub : {"conf", "conf/ppd", "spool", "cache", "state", "tmp", "log", "out", "bin", "bin/backend"})
        mkdir((folder + "/" + sub).c_str(), 0755);
    // out is writable by all so the device program, running as that other user, can put jobs in
    // it.
    chmod((folder + "/out").c_str(), 0777);
    // Links the system's CUPS helper folders in, so only the backend folder is private.
    for (const char* sub : {"filter", "daemon", "cgi-bin", "notifier", "monitor", "driver"})
        symlink((std::string(kFilters) + "/" + sub).c_str(), (folder + "/bin/" + sub).c_str());
    WriteFile(folder + "/bin/backend/" + kBackendName, kBackend, 0755);
    WriteFile(folder + "/bin/backend/" + kFailingBackendName, FailingBackend(), 0755);

    socket = folder + "/cups.sock";
    const bool root = getuid() == 0;
    // As root the scheduler runs its helpers as lp; otherwise as the current user and group. The
    // current group is the system group in both cases.
    WriteFile(folder + "/conf/cups-files.conf",
              "ServerRoot " + folder + "/conf\n"
              "ServerBin " + folder + "/bin\n"
              "RequestRoot " + folder + "/spool\n"
              "CacheDir " + folder + "/cache\n"
              "StateDir " + folder + "/state\n"
              "TempDir " + folder + "/tmp\n"
              "AccessLog " + folder + "/log/access_log\n"
              "ErrorLog " + folder + "/log/error_log\n"
              "PageLog " + folder + "/log/page_log\n"
              "Printcap " + folder + "/state/printcap\n"
              "User " + (root ? std::string("lp") : UserName()) + "\n"
              "Group " + (root ? std::string("lp") : GroupName()) + "\n"
              "SystemGroup " + GroupName() + "\n");
    // The environment variable chooses whether the scheduler forgets finished jobs, and whether it
    // also refuses every subscription by requiring a user no one is.
    const char* kind = getenv(kVariable);
    const std::string forgetting = kind ? kind : "";
    const bool forgets = forgetting == kForgets || forgetting == kForgetsSilently;
    const std::string silent = forgetting == kForgetsSilently
                                   ? "  <Limit Create-Printer-Subscriptions Create-Job-Subscriptions>\n"
                                     "    Require user no-one-at-all\n    Order deny,allow\n  </Limit>\n"
                                   : "";
    // Listens only on the socket in the folder, with no browsing or authentication, and the
    // default policy allows every operation to anyone.
    WriteFile(folder + "/conf/cupsd.conf",
              "Listen " + socket + "\n"
              "Browsing Off\n"
              "DefaultAuthType None\n"
              "PreserveJobHistory " + (forgets ? "No" : "Yes") + "\n"
              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
              "<Policy default>\n" + silent + "  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");

    const std::string files = folder + "/conf/cups-files.conf";
    const std::string conf = folder + "/conf/cupsd.conf";
    scheduler = fork();
    // In the child, output goes to a log in the folder: the child exits 126 if that fails and 127
    // if cupsd cannot be run. -f keeps cupsd in the foreground, so the pid stays the scheduler's.
    if (scheduler == 0)
    {
        const std::string log = folder + "/log/stdout";
        if (!freopen(log.c_str(), "w", stdout) || !freopen(log.c_str(), "a", stderr))
            _exit(126);
        execl(kScheduler, kScheduler, "-f", "-c", conf.c_str(), "-s", files.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (scheduler < 0)
    {
        why = "the print scheduler could not be started";
        return false;
    }

    // Everything in this program, the toolkit's printing included, asks this scheduler.
    setenv("CUPS_SERVER", socket.c_str(), 1);
    // The variable reaches processes started later, and cupsSetServer points this process's CUPS
    // library at the socket at once.
    cupsSetServer(socket.c_str());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    bool ready = false;
    // Polls every 50 ms for up to 15 seconds. A child that has already exited means the scheduler
    // failed; once the socket exists, any answer to a printer listing means it is ready.
    while (!ready && std::chrono::steady_clock::now() < deadline)
    {
        int status = 0;
        if (waitpid(scheduler, &status, WNOHANG) == scheduler)
        {
            scheduler = -1;
            why = "the print scheduler stopped at once (see " + folder + "/log)";
            return false;
        }
        if (access(socket.c_str(), F_OK) == 0)
        {
            ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, ippNewRequest(IPP_OP_CUPS_GET_PRINTERS), "/");
            ready = response != nullptr;
            ippDelete(response);
        }
        if (!ready)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!ready)
    {
        why = "the print scheduler did not answer in time";
        return false;
    }
    // Each step sets why and stops the chain when it fails.
    return AddQueue(kAccepting, true, why) && AddQueue(kRefusing, false, why) && MakeDefault(kAccepting, why);
}

// The short form adds an accepting queue that writes to the out folder.
bool PrivatePrintServer::AddQueue(const char* name, std::string& why)
{
    return AddQueue(name, true, why);
}

// A desktop has a default printer: the toolkit falls back on it when a named one is missing.
bool PrivatePrintServer::MakeDefault(const char* name, std::string& why)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s", name);
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_SET_DEFAULT);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/admin/"));
    // Statuses up to IPP_STATUS_OK_CONFLICTING are successes; anything above is an error.
    if (cupsLastError() > IPP_STATUS_OK_CONFLICTING)
    {
        why = std::string("the print scheduler did not make ") + name + " the default: " + cupsLastErrorString();
        return false;
    }
    return true;
}

bool PrivatePrintServer::AddFailingQueue(const char* name, const char* errorPolicy, std::string& why,
                                         int afterSeconds)
{
    // The device URI carries the delay after ":/", which the failing script reads back; for
    // example, 3 gives slatewise-fail:/3. The error policy is passed on as the queue's
    // printer-error-policy.
    return AddQueue(name, true, why, std::string(kFailingBackendName) + ":/" + std::to_string(afterSeconds),
                    errorPolicy);
}

bool PrivatePrintServer::AddHoldingQueue(const char* name, std::string& why)
{
    // Jobs are held indefinitely by default, so they stay in the queue without printing.
    return AddQueue(name, true, why, std::string(), nullptr, "indefinite");
}

bool PrivatePrintServer::AddQueue(const char* name, bool accepting, std::string& why, const std::string& givenDevice,
                                  const char* errorPolicy, const char* holdUntil)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s", name);
    // Without a given device the queue writes to out/<name>, so job N becomes out/<name>.N.
    const std::string device =
        givenDevice.empty() ? std::string(kBackendName) + ":" + folder + "/out/" + name : givenDevice;
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    // A raw queue hands jobs to the device unchanged.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "ppd-name", nullptr, "raw");
    ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, device.c_str());
    if (errorPolicy)
        ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-error-policy", nullptr, errorPolicy);
    if (holdUntil)
        ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "job-hold-until-default", nullptr, holdUntil);
    // This flag is what makes the kRefusing queue refuse jobs.
    ippAddBoolean(request, IPP_TAG_PRINTER, "printer-is-accepting-jobs", accepting ? 1 : 0);
    ippAddInteger(request, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/admin/"));
    if (cupsLastError() > IPP_STATUS_OK_CONFLICTING)
    {
        why = std::string("the print scheduler refused the queue ") + name + ": " + cupsLastErrorString();
        return false;
    }
    return true;
}

void PrivatePrintServer::Stop()
{
    // Asks the scheduler to end and waits up to 100 times 20 ms, about two seconds, then kills it
    // and waits for it to go.
    if (scheduler > 0)
    {
        kill(scheduler, SIGTERM);
        int status = 0;
        for (int i = 0; i < 100 && waitpid(scheduler, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (waitpid(scheduler, &status, WNOHANG) == 0)
        {
            kill(scheduler, SIGKILL);
            waitpid(scheduler, &status, 0);
        }
        scheduler = -1;
    }
    // The folder is removed even when the scheduler never started; errors are ignored.
    if (!folder.empty())
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

std::vector<PrivatePrintServer::Output> PrivatePrintServer::Written() const
{
    std::vector<std::pair<int, Output>> found;
    const std::string prefix = std::string(kAccepting) + ".";
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/out", ignored))
    {
        const std::string name = entry.path().filename().string();
        // Only names of the form <accepting queue>.N are jobs; the .title and .part files have a
        // further dot and are skipped.
        if (name.rfind(prefix, 0) != 0 || name.find('.', prefix.size()) != std::string::npos)
            continue;
        Output output;
        output.file = entry.path().string();
        std::ifstream titleFile(entry.path().string() + ".title");
        std::string title;
        std::getline(titleFile, title);
        output.title = wxString::FromUTF8(title);
        // Keyed by the job number read from the name, so after sorting job 10 follows job 9 and
        // not job 1.
        found.emplace_back(std::atoi(name.c_str() + prefix.size()), output);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Output> written;
    for (auto& item : found)
        written.push_back(item.second);
    return written;
}

// Polls every 50 ms for up to 20 seconds and returns whatever is there, which may be fewer than
// count.
std::vector<PrivatePrintServer::Output> PrivatePrintServer::WaitForWritten(size_t count) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::vector<Output> written = Written();
    while (written.size() < count && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        written = Written();
    }
    return written;
}

std::vector<wxString> PrivatePrintServer::JobTitles(const wxString& queue) const
{
    cups_job_t* jobs = nullptr;
    // Lists the jobs of every user, completed ones included; a job with no title gets an empty
    // one.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.utf8_str(), 0, CUPS_WHICHJOBS_ALL);
    std::vector<std::pair<int, wxString>> found;
    for (int i = 0; i < count; ++i)
        found.emplace_back(jobs[i].id, wxString::FromUTF8(jobs[i].title ? jobs[i].title : ""));
    cupsFreeJobs(count, jobs);
    // Pairs sort by job id first, so titles come in the order the jobs were made.
    std::sort(found.begin(), found.end());
    std::vector<wxString> titles;
    for (auto& item : found)
        titles.push_back(item.second);
    return titles;
}
