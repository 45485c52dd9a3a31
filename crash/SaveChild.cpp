// Saves the kinds of file the program writes the way the program does, for the crash table: the
// test starts it with the kill shim preloaded (KillShim.cpp), which stops a save at a chosen call.
//
//   slatewise_save_child DOCUMENT NEWER_DOCUMENT
//
// Starting a sanitized process with the toolkit costs seconds, a save a few milliseconds: so this
// process starts once, and each save runs in a process forked from it. Requests come on the
// standard input, one a line, fields separated by tabs:
//
//   KIND  KILL_AT  TORN  DELAY  SLOW  VERSION  TARGET  REFERENCE
//
// KIND is document, pdf, word-list, bank-append, bank-rewrite or word-database; VERSION 0 saves
// what DOCUMENT gives (document and pdf) and the first set of words and questions, VERSION 1 what
// NEWER_DOCUMENT gives and other words and questions, so a later save is told from an earlier
// one. The forked process first makes the same save to REFERENCE, when the field is not empty (for
// an append, onto a copy of TARGET), so the test knows the whole new version; then it arms the
// shim to stop it at call KILL_AT (0: never), in the middle of that call when TORN is 1, and to
// make each call SLOW microseconds late, and saves TARGET. With DELAY not negative, it is stopped
// DELAY microseconds after it armed the shim. The answer, one line on the standard output:
//
//   KILLED  STATUS  CALLS  SECONDS  FIRST_CALL  REASON
//
// KILLED 1 when SIGKILL stopped it, STATUS its exit status (0: the save succeeded), CALLS the calls
// the shim counted, SECONDS the time from arming to its end, FIRST_CALL the time from arming to
// the first call counted (negative when none was), and after a tab the reason of a failed save,
// its line ends made blanks.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <wx/app.h>
#include <wx/debug.h>
#include <wx/init.h>
#include <wx/log.h>

#include "kinds/KindTable.h"
#include "model/CairoPdfDocument.h"
#include "model/Document.h"
#include "model/DocumentReader.h"
#include "puzzles/WordListFile.h"
#include "quiz/CustomQuestion.h"
#include "quiz/QuestionDatabase.h"

namespace
{
bool CopyFile(const char* from, const char* to)
{
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    return static_cast<bool>(out);
}

std::map<wxString, wxString> Words(int count, const char* ending = "ing")
{
    std::map<wxString, wxString> words;
    for (int i = 0; i < count; ++i)
    {
        wxString word;
        for (int n = i + 1; n > 0; n /= 26)
            word += static_cast<char>('a' + n % 26);
        words[word + ending] = wxString::Format("clue number %d, long enough to make the file span many blocks", i);
    }
    return words;
}

// What every save needs, made once, before the processes that save are forked: two versions of
// each.
struct Material
{
    Document documents[2];
    CairoPdfDocument pdfs[2];
    std::map<wxString, wxString> wordLists[2] = {Words(300), Words(320, "ed")};
    std::map<wxString, wxString> newWords[2] = {Words(100), Words(140, "er")};
    std::vector<std::unique_ptr<Question>> questions;
    CustomQuestion bankQuestions[2] = {
        CustomQuestion(TextQuestionFields().Text("Which gas do plants take in?").Description("plants"),
                       "Carbon dioxide."),
        CustomQuestion(TextQuestionFields().Text("Which gas do plants give off?").Description("oxygen"), "Oxygen.")};

    Material(const wxString& documentPath, const wxString& newerPath)
    {
        const wxString paths[2] = {documentPath, newerPath};
        for (int version = 0; version < 2; ++version)
            if (!DocumentReader::ReadFile(paths[version], documents[version]) ||
                !documents[version].ExportToPDF(&pdfs[version]))
                throw std::runtime_error("the document could not be read");
        for (int i = 0; i < 120; ++i)
            questions.push_back(std::make_unique<CustomQuestion>(
                TextQuestionFields()
                    .Text(wxString::Format("Question %d: what does the water cycle move, and how?", i))
                    .Description(wxString::Format("water cycle %d", i)),
                "Water, by evaporation, condensation and precipitation."));
    }
    ~Material()
    {
        for (Document& document : documents)
            DocumentReader::DiscardItems(document);
    }

    // A hundred questions, or all hundred and twenty for the later version.
    std::vector<Question*> Questions(int version) const
    {
        std::vector<Question*> pointers;
        for (const auto& owned : questions)
            if (pointers.size() < (version == 0 ? 100u : questions.size()))
                pointers.push_back(owned.get());
        return pointers;
    }
};

struct Request
{
    std::string kind;
    long killAt = 0;
    bool torn = false;
    long delay = -1;
    long slow = 0;
    int version = 0;
    wxString target;
    wxString reference;
};

// Tells the waiting process the save is about to start, and arms the shim.
void Arm(int ready, const Request& request)
{
    const char byte = 'R';
    if (::write(ready, &byte, 1) != 1)
        ::_exit(3);
    if (auto arm = reinterpret_cast<void (*)(long, int)>(::dlsym(RTLD_DEFAULT, "slatewise_kill_arm")))
        arm(request.killAt, request.torn ? 1 : 0);
    if (auto slow = reinterpret_cast<void (*)(long)>(::dlsym(RTLD_DEFAULT, "slatewise_slow_arm")))
        slow(request.slow);
}

// What the shim counted: the calls, and the seconds to the first.
struct Counted
{
    long calls = -1;
    double firstCall = -1;
};

Counted CountedCalls()
{
    Counted counted;
    if (auto count = reinterpret_cast<long (*)()>(::dlsym(RTLD_DEFAULT, "slatewise_kill_count")))
        counted.calls = count();
    if (auto first = reinterpret_cast<double (*)()>(::dlsym(RTLD_DEFAULT, "slatewise_kill_first_call")))
        counted.firstCall = first();
    return counted;
}

// The save of one kind: to the reference first, when one is named, then, armed, to the target.
bool Save(Material& m, const Request& r, int ready, wxString& error)
{
    const std::string& kind = r.kind;
    const bool reference = !r.reference.empty();
    const bool append = kind == "word-database" || kind == "bank-append";
    if (reference && append && !CopyFile(r.target.fn_str(), r.reference.fn_str()))
    {
        error = "the file could not be copied";
        return false;
    }
    const int v = r.version == 0 ? 0 : 1;
    std::function<bool(const wxString& path)> save;
    if (kind == "document")
        save = [&](const wxString& path) {
            return m.documents[v].SaveFile(path, &error, false) == DocumentBase::SAVE_DONE;
        };
    else if (kind == "pdf")
        save = [&](const wxString& path) { return m.pdfs[v].SaveAsFile(path, &error); };
    else if (kind == "word-list")
        save = [&](const wxString& path) { return WordListFile::Save(path, m.wordLists[v], error); };
    else if (kind == "word-database")
        save = [&](const wxString& path) { return WordListFile::AppendToDatabase(path, m.newWords[v], {}, error); };
    else if (kind == "bank-append")
        save = [&](const wxString& path) { return QuestionDatabase(path).Append(m.bankQuestions[v], &error); };
    else if (kind == "bank-rewrite")
        save = [&](const wxString& path) { return QuestionDatabase(path).Rewrite(m.Questions(v), &error); };
    else
    {
        error = "unknown kind " + kind;
        return false;
    }
    if (reference && !save(r.reference))
        return false;
    Arm(ready, r);
    return save(r.target);
}

bool Parse(const std::string& line, Request& request)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    // An empty last field.
    if (!line.empty() && line.back() == '\t')
        fields.emplace_back();
    if (fields.size() != 8)
        return false;
    request.kind = fields[0];
    request.killAt = std::atol(fields[1].c_str());
    request.torn = fields[2] == "1";
    request.delay = std::atol(fields[3].c_str());
    request.slow = std::atol(fields[4].c_str());
    request.version = std::atoi(fields[5].c_str());
    request.target = wxString::FromUTF8(fields[6].c_str());
    request.reference = wxString::FromUTF8(fields[7].c_str());
    return true;
}

// Runs one save in a forked process; the answer line.
std::string Run(Material& material, const Request& request)
{
    int ready[2], counted[2];
    if (::pipe(ready) != 0 || ::pipe(counted) != 0)
        return "error pipe";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return "error fork";
    if (child == 0)
    {
        ::close(ready[0]);
        ::close(counted[0]);
        wxString error;
        const bool saved = Save(material, request, ready[1], error);
        const Counted calls = CountedCalls();
        if (::write(counted[1], &calls, sizeof calls) != static_cast<ssize_t>(sizeof calls))
            ::_exit(3);
        if (!saved)
        {
            error.Replace("\n", " ");
            const std::string reason = error.utf8_string();
            if (::write(counted[1], reason.data(), reason.size()) != static_cast<ssize_t>(reason.size()))
                ::_exit(3);
        }
        // Not the toolkit's clean-up: it belongs to the process that started it.
        ::_exit(saved ? 0 : 1);
    }
    ::close(ready[1]);
    ::close(counted[1]);
    pollfd wait{ready[0], POLLIN, 0};
    char byte = 0;
    const bool armed = ::poll(&wait, 1, 60000) == 1 && ::read(ready[0], &byte, 1) == 1;
    const auto armedAt = std::chrono::steady_clock::now();
    if (armed && request.delay >= 0)
    {
        ::usleep(static_cast<useconds_t>(request.delay));
        ::kill(child, SIGKILL);
    }
    // Nothing comes when the process was stopped.
    Counted calls;
    if (::read(counted[0], &calls, sizeof calls) != static_cast<ssize_t>(sizeof calls))
        calls = Counted();
    std::string reason;
    char chunk[512];
    for (ssize_t n; (n = ::read(counted[0], chunk, sizeof chunk)) > 0;)
        reason.append(chunk, static_cast<size_t>(n));
    int status = 0;
    ::waitpid(child, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - armedAt).count();
    ::close(ready[0]);
    ::close(counted[0]);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    char answer[128];
    std::snprintf(answer, sizeof answer, "%d %d %ld %.6f %.6f\t", killed ? 1 : 0, exitStatus, calls.calls, seconds,
                  calls.firstCall);
    return answer + reason;
}
}

namespace
{
// A toolkit assertion would wait on a dialog that nobody answers, and the crash test on this
// process: it is told on the error output and ends the process, which the test reports.
void EndOnToolkitAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                        const wxString& message)
{
    std::fprintf(stderr, "toolkit assertion %s at %s:%d in %s: %s\n", static_cast<const char*>(condition.utf8_str()),
                 static_cast<const char*>(file.utf8_str()), line, static_cast<const char*>(function.utf8_str()),
                 static_cast<const char*>(message.utf8_str()));
    std::_Exit(3);
}
}

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s DOCUMENT NEWER_DOCUMENT\n", argv[0]);
        return 2;
    }
    // Items hold fonts and measure their texts, which the toolkit does only once it is started.
    wxApp::SetInstance(new wxApp);
    int toolkitArgc = 1;
    if (!wxEntryStart(toolkitArgc, argv))
        return 2;
    wxSetAssertHandler(EndOnToolkitAssert);
    wxLog::EnableLogging(false);
    // The documents it saves hold every kind of item; the reader makes them through the table.
    KindTable::Install();
    int result = 0;
    {
        std::unique_ptr<Material> material;
        try
        {
            material = std::make_unique<Material>(wxString::FromUTF8(argv[1]), wxString::FromUTF8(argv[2]));
        }
        catch (const std::exception& e)
        {
            std::fprintf(stderr, "%s\n", e.what());
            result = 2;
        }
        for (std::string line; material && std::getline(std::cin, line);)
        {
            Request request;
            const std::string answer = Parse(line, request) ? Run(*material, request) : "error request";
            std::printf("%s\n", answer.c_str());
            std::fflush(stdout);
        }
    }
    wxEntryCleanup();
    return result;
}
