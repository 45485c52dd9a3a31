#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <map>
#include <poll.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "model/Document.h"
#include "model/Image.h"
#include "model/SafeFileWriter.h"
#include "quiz/CustomQuestion.h"
#include "quiz/QuestionDatabase.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

using Bytes = std::vector<unsigned char>;
using TestSupport::ReadAll;
using TestSupport::TempDir;
using TestSupport::WriteAll;

// The crash table: a process saving each kind of file the program writes is stopped with SIGKILL
// at each call by which the save changes the disk (before it, or in the middle of a write), and at
// random moments; afterwards the file must hold one whole version, the old or the new, under every
// name it has, or the whole new version must be kept beside it, found and finished as the next
// open does. Each stop runs a fresh process (crash/SaveChild.cpp) with the kill shim preloaded
// (crash/KillShim.cpp).
//
// The suite stops each kind at a sample of its calls; SLATEWISE_CRASH_SWEEP=full stops it at every
// call, in the middle of every write, and at random moments until 300 runs a kind (or
// SLATEWISE_CRASH_RUNS), and prints the counts (scripts/crash-table).
namespace
{
enum Outcome
{
    WHOLE_OLD,
    WHOLE_NEW,
    KEPT_NEW,   // the file mixed, the whole new version kept beside it and finished from there
    NEITHER,
    OUTCOMES
};
const char* const kOutcomeNames[] = {"whole old", "whole new", "kept new, finished", "neither"};

struct Kind
{
    const char* name;
    const char* childKind;
    const char* fileName;
    bool twoNames;
};

const Kind kKinds[] = {
    {"document, one name", "document", "week 3.swd", false},
    {"document, two names", "document", "week 3.swd", true},
    {"PDF", "pdf", "week 3.pdf", false},
    {"word list", "word-list", "animals.swwl", false},
    {"bank append", "bank-append", "question_database.qdb", false},
    {"bank rewrite", "bank-rewrite", "question_database.qdb", false},
    {"word database", "word-database", "database.swwl", false},
};

struct ChildRun
{
    bool killed = false;
    int status = -1;
    long calls = -1;
    double armedSeconds = 0;   // from ready to the end
};

// Runs the child on the target; stopped at call killAt (0: never), torn in the middle of a write,
// or after delay microseconds from its ready signal (negative: never).
ChildRun RunChild(const Kind& kind, const wxString& target, const wxString& reference, const wxString& document,
                  long killAt, bool torn, long delay)
{
    int ready[2], out[2];
    if (::pipe(ready) != 0 || ::pipe(out) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0)
    {
        ::close(ready[0]);
        ::close(out[0]);
        ::dup2(out[1], STDOUT_FILENO);
        const std::string asan = std::string(std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "") +
                                 ":verify_asan_link_order=0:detect_leaks=0";
        ::setenv("ASAN_OPTIONS", asan.c_str(), 1);
        ::setenv("LD_PRELOAD", SLATEWISE_KILL_SHIM, 1);
        ::setenv("SLATEWISE_READY_FD", std::to_string(ready[1]).c_str(), 1);
        ::setenv("SLATEWISE_KILL_AT", std::to_string(killAt).c_str(), 1);
        ::setenv("SLATEWISE_KILL_TORN", torn ? "1" : "0", 1);
        const std::string t(target.fn_str()), r(reference.fn_str()), d(document.fn_str());
        ::execl(SLATEWISE_SAVE_CHILD, SLATEWISE_SAVE_CHILD, kind.childKind, t.c_str(), r.c_str(), d.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(ready[1]);
    ::close(out[1]);
    ChildRun run;
    pollfd wait{ready[0], POLLIN, 0};
    char byte = 0;
    std::chrono::steady_clock::time_point armedAt;
    if (::poll(&wait, 1, 60000) == 1 && ::read(ready[0], &byte, 1) == 1)
    {
        armedAt = std::chrono::steady_clock::now();
        if (delay >= 0)
        {
            ::usleep(static_cast<useconds_t>(delay));
            ::kill(child, SIGKILL);
        }
    }
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    int status = 0;
    ::waitpid(child, &status, 0);
    run.armedSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - armedAt).count();
    ::close(ready[0]);
    ::close(out[0]);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::sscanf(text.c_str(), "calls %ld", &run.calls);
    return run;
}

// The old and the new document, each large enough that a copy in place takes several writes.
struct Sources
{
    TempDir dir;
    wxString oldDocument;
    wxString newDocument;
    Bytes oldBank;

    Sources()
    {
        oldDocument = dir.File("old.swd");
        newDocument = dir.File("new.swd");
        for (int version = 0; version < 2; ++version)
        {
            SampleDocuments::Owned owned;
            SampleDocuments::FillSample(owned);
            wxImage pixels = SampleDocuments::Picture(240, 200 + 30 * version, version);
            Image* large = owned.Add(new Image(pixels));
            large->SetPosition(60, 500);
            wxString error;
            if (!owned.document->Save(version == 0 ? oldDocument : newDocument, &error))
                throw std::runtime_error("the sample documents could not be saved");
        }
        const wxString bank = dir.File("bank.qdb");
        CustomQuestion a(TextQuestionFields().Text("Name a planet.").Description("planets"), "Mars.");
        CustomQuestion b(TextQuestionFields().Text("Name an ocean.").Description("oceans"), "Pacific.");
        if (!QuestionDatabase(bank).Rewrite({&a, &b}))
            throw std::runtime_error("the sample bank could not be saved");
        oldBank = ReadAll(bank);
    }
};

Bytes OldBytes(const Kind& kind, const Sources& sources)
{
    const std::string name = kind.childKind;
    if (name == "document")
        return ReadAll(sources.oldDocument);
    if (name == "pdf")
    {
        const std::string text = "%PDF-1.5\n% last week's export\n%%EOF\n";
        return Bytes(text.begin(), text.end());
    }
    if (name == "bank-append" || name == "bank-rewrite")
        return sources.oldBank;
    const std::string lines = "\r\nzebra\tstriped horse\r\nyak\t\r\n";
    return Bytes(lines.begin(), lines.end());
}

struct Tally
{
    long counts[OUTCOMES] = {};
    long runs = 0;
    std::vector<std::string> neither;   // what each run that left neither was
};

// One stop of one kind in a fresh folder; the outcome, after the next open's finishing.
Outcome StopOnce(const Kind& kind, const Sources& sources, long killAt, bool torn, long delay, ChildRun* result)
{
    TempDir dir;
    const wxString target = dir.File(kind.fileName);
    const wxString second = dir.File("for the substitute");
    const Bytes old = OldBytes(kind, sources);
    WriteAll(target, old);
    if (kind.twoNames && ::link(target.fn_str(), second.fn_str()) != 0)
        throw std::runtime_error("link failed");
    TempDir referenceDir;
    const wxString reference = referenceDir.File(kind.fileName);
    const ChildRun run = RunChild(kind, target, reference, sources.newDocument, killAt, torn, delay);
    if (result)
        *result = run;
    const Bytes fresh = ReadAll(reference);
    auto holds = [&](const Bytes& bytes) {
        if (ReadAll(target) != bytes)
            return false;
        if (!kind.twoNames)
            return true;
        struct stat a, b;
        return ::stat(target.fn_str(), &a) == 0 && ::stat(second.fn_str(), &b) == 0 && a.st_ino == b.st_ino &&
               ReadAll(second) == bytes;
    };
    if (holds(old))
        return WHOLE_OLD;
    // An append stopped in the middle of its one write (a power cut can do that) leaves the old
    // records whole and part of the new one after them, which every reader takes for a damaged
    // tail and the next append sets aside: the old version, whole.
    const Bytes now = ReadAll(target);
    if (std::string(kind.childKind) == "bank-append" && now.size() > old.size() && now.size() < fresh.size() &&
        std::equal(now.begin(), now.end(), fresh.begin()))
        return WHOLE_OLD;
    if (holds(fresh))
        return WHOLE_NEW;
    const wxString kept = SafeFileWriter::FindUnfinished(target);
    if (!kept.empty() && ReadAll(kept) == fresh)
    {
        wxString error;
        if (SafeFileWriter::FinishUnfinished(target, kept, &error) && holds(fresh))
            return KEPT_NEW;
    }
    return NEITHER;
}

bool FullSweep()
{
    const char* sweep = std::getenv("SLATEWISE_CRASH_SWEEP");
    return sweep && std::string(sweep) == "full";
}

// The calls to stop at: every one in a full sweep; in the suite,
// the middle one, and for a file of two names every one (the copy in place is where a save can mix).
std::vector<long> StopPoints(const Kind& kind, long calls)
{
    std::vector<long> points;
    if (FullSweep() || kind.twoNames)
    {
        for (long k = 1; k <= calls; ++k)
            points.push_back(k);
        return points;
    }
    points.push_back(std::max(1L, calls / 2));
    return points;
}
}

TEST(CrashTableTest, EveryKindOfFileIsWholeWhereverItsSaveIsStopped)
{
    const Sources sources;
    std::mt19937 random(20250314);
    std::map<std::string, Tally> tallies;
    for (const Kind& kind : kKinds)
    {
        SCOPED_TRACE(kind.name);
        // Not stopped: the save succeeds and counts its calls.
        ChildRun counted;
        ASSERT_EQ(WHOLE_NEW, StopOnce(kind, sources, 0, false, -1, &counted));
        ASSERT_EQ(0, counted.status);
        ASSERT_GT(counted.calls, 0);
        Tally& tally = tallies[kind.name];
        auto add = [&](Outcome outcome, const std::string& what) {
            ++tally.counts[outcome];
            ++tally.runs;
            if (outcome == NEITHER)
                tally.neither.push_back(what);
        };
        for (long k : StopPoints(kind, counted.calls))
        {
            ChildRun run;
            add(StopOnce(kind, sources, k, false, -1, &run), "before call " + std::to_string(k));
            EXPECT_TRUE(run.killed) << "call " << k << " of " << counted.calls;
            if (FullSweep())
                add(StopOnce(kind, sources, k, true, -1, nullptr), "in the middle of call " + std::to_string(k));
        }
        const char* wanted = std::getenv("SLATEWISE_CRASH_RUNS");
        const long perKind = wanted ? std::atol(wanted) : 300;
        const long randomRuns = FullSweep() ? std::max(0L, perKind - tally.runs) : kind.twoNames ? 1 : 0;
        std::uniform_real_distribution<double> moment(0, counted.armedSeconds * 1.2);
        for (long i = 0; i < randomRuns; ++i)
        {
            const long delay = static_cast<long>(moment(random) * 1e6);
            add(StopOnce(kind, sources, 0, false, delay, nullptr), "after " + std::to_string(delay) + " us");
        }
        EXPECT_EQ(0, tally.counts[NEITHER]) << "first: " << (tally.neither.empty() ? "" : tally.neither[0]);
        if (FullSweep())
            EXPECT_GT(tally.counts[WHOLE_OLD], 0) << "the sweep reaches a stop before the new version is in place";
    }
    for (const Kind& kind : kKinds)
    {
        const Tally& tally = tallies[kind.name];
        std::printf("crash table: %-22s runs %4ld", kind.name, tally.runs);
        for (int o = 0; o < OUTCOMES; ++o)
            std::printf(", %s %ld", kOutcomeNames[o], tally.counts[o]);
        std::printf("\n");
    }
}
