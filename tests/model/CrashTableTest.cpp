#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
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
// name it has, or the whole new version must be kept and offered, as the next open does, from
// every name of the file. Each save runs in a process of its own, forked from one that has the kill
// shim preloaded (crash/SaveChild.cpp, crash/KillShim.cpp).
//
// A file whose second name lies in another folder is then saved once more, not stopped, through
// that other name, with a later version, and opened through both names: the open may offer no
// kept version older than what the file holds (a stale kept copy once put an older version over
// the later save), and the later save leaves no temporary file of the program beside either name.
//
// The suite stops each kind of one name at its first, middle and last call, in the middle of its
// middle call and at a few random moments, and a file of two names at every call.
// SLATEWISE_CRASH_SWEEP=full stops each kind at every call, in the middle of every call, and at
// random moments until it was stopped 300 times (or SLATEWISE_CRASH_RUNS), and prints the counts
// (scripts/crash-table).
namespace
{
enum Outcome
{
    WHOLE_OLD,
    WHOLE_NEW,
    KEPT_NEW,        // the file mixed, the whole new version kept and offered from every name
    OLDER_OFFERED,   // an open offered a kept version older than what the file held by then
    NEITHER,         // the file mixed and no whole new version offered from some name
    LEFT_BEHIND,     // a file of the program's own left beside a name after the later saves
    OUTCOMES
};
const char* const kOutcomeNames[] = {"whole old", "whole new", "kept and offered", "older offered", "mixed",
                                     "left behind"};

enum Names
{
    ONE_NAME,
    TWO_NAMES,              // the second in the same folder
    SECOND_NAME_ELSEWHERE   // the second in another folder
};

struct Kind
{
    const char* name;
    const char* childKind;
    const char* fileName;
    Names names;
};

const Kind kKinds[] = {
    {"document, one name", "document", "week 3.swd", ONE_NAME},
    {"document, two names", "document", "week 3.swd", TWO_NAMES},
    {"document, elsewhere too", "document", "week 3.swd", SECOND_NAME_ELSEWHERE},
    {"PDF", "pdf", "week 3.pdf", ONE_NAME},
    {"PDF, elsewhere too", "pdf", "week 3.pdf", SECOND_NAME_ELSEWHERE},
    {"word list", "word-list", "animals.swwl", ONE_NAME},
    {"word list, elsewhere too", "word-list", "animals.swwl", SECOND_NAME_ELSEWHERE},
    {"bank append", "bank-append", "question_database.qdb", ONE_NAME},
    {"bank append, elsewhere too", "bank-append", "question_database.qdb", SECOND_NAME_ELSEWHERE},
    {"bank rewrite", "bank-rewrite", "question_database.qdb", ONE_NAME},
    {"bank rewrite, elsewhere too", "bank-rewrite", "question_database.qdb", SECOND_NAME_ELSEWHERE},
    {"word database", "word-database", "database.swwl", ONE_NAME},
    {"word database, elsewhere too", "word-database", "database.swwl", SECOND_NAME_ELSEWHERE},
};

struct ChildRun
{
    bool killed = false;
    int status = -1;
    long calls = -1;
    double armedSeconds = 0;   // from arming to the end
    double firstCall = -1;     // from arming to the first call that changes the disk
    std::string reason;        // of a failed save
};

// One save for the saving process to make.
struct Request
{
    const Kind* kind = nullptr;
    wxString target;
    wxString reference;
    long killAt = 0;       // stopped at this call (0: never)
    bool torn = false;     // in the middle of a write
    long delay = -1;       // stopped this many microseconds after its arming (negative: never)
    long slow = 0;         // each call that changes the disk made this many microseconds late
    int version = 0;       // 1: the later version
};

// The process that saves (crash/SaveChild.cpp), started once with the kill shim preloaded; each
// save runs in a process it forks.
class SaveServer
{
public:
    SaveServer(const wxString& document, const wxString& newer)
    {
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe failed");
        server = ::fork();
        if (server < 0)
            throw std::runtime_error("fork failed");
        if (server == 0)
        {
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            const char* options = std::getenv("ASAN_OPTIONS");
            const std::string asan = std::string(options ? options : "") + ":verify_asan_link_order=0:detect_leaks=0";
            ::setenv("ASAN_OPTIONS", asan.c_str(), 1);
            ::setenv("LD_PRELOAD", SLATEWISE_KILL_SHIM, 1);
            const std::string d(document.fn_str());
            const std::string n(newer.fn_str());
            ::execl(SLATEWISE_SAVE_CHILD, SLATEWISE_SAVE_CHILD, d.c_str(), n.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        requests = ::fdopen(in[1], "w");
        answers = ::fdopen(out[0], "r");
    }
    ~SaveServer()
    {
        std::fclose(requests);
        std::fclose(answers);
        ::waitpid(server, nullptr, 0);
    }
    SaveServer(const SaveServer&) = delete;
    SaveServer& operator=(const SaveServer&) = delete;

    ChildRun Run(const Request& request)
    {
        Send(request);
        return Receive();
    }
    // The two halves of Run, for saves of two servers at once.
    void Send(const Request& r)
    {
        std::fprintf(requests, "%s\t%ld\t%d\t%ld\t%ld\t%d\t%s\t%s\n", r.kind->childKind, r.killAt, r.torn ? 1 : 0,
                     r.delay, r.slow, r.version, static_cast<const char*>(r.target.utf8_str()),
                     static_cast<const char*>(r.reference.utf8_str()));
        std::fflush(requests);
    }
    ChildRun Receive()
    {
        char line[4096];
        ChildRun run;
        int killed = 0;
        if (!std::fgets(line, sizeof line, answers) ||
            std::sscanf(line, "%d %d %ld %lf %lf", &killed, &run.status, &run.calls, &run.armedSeconds,
                        &run.firstCall) != 5)
            throw std::runtime_error(std::string("the saving process failed: ") + line);
        run.killed = killed != 0;
        const char* tab = std::strchr(line, '\t');
        run.reason = tab ? std::string(tab + 1) : std::string();
        while (!run.reason.empty() && run.reason.back() == '\n')
            run.reason.pop_back();
        return run;
    }

private:
    pid_t server = -1;
    FILE* requests = nullptr;
    FILE* answers = nullptr;
};

// Removes everything in a folder (files only are made there).
void Empty(const wxString& folder)
{
    for (const wxString& name : TestSupport::FilesIn(folder))
        ::unlink((folder + "/" + name).fn_str());
}

// The old, the new and the later document, each large enough that a copy in place takes several
// writes.
struct Sources
{
    TempDir dir;
    wxString oldDocument;
    wxString newDocument;
    wxString newerDocument;
    Bytes oldBank;

    Sources()
    {
        oldDocument = dir.File("old.swd");
        newDocument = dir.File("new.swd");
        newerDocument = dir.File("newer.swd");
        const wxString paths[] = {oldDocument, newDocument, newerDocument};
        for (int version = 0; version < 3; ++version)
        {
            SampleDocuments::Owned owned;
            SampleDocuments::FillSample(owned);
            wxImage pixels = SampleDocuments::Picture(240, 200 + 30 * version, version);
            Image* large = owned.Add(new Image(pixels));
            large->SetPosition(60, 500);
            wxString error;
            if (!owned.document->Save(paths[version], &error))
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
    long stops = 0;      // saves stopped by the kill
    long finished = 0;   // saves to stop at a random moment that were done before it
    std::vector<std::string> faults;   // what each stop that left neither or offered an older version was
};

// A kind's folders, emptied before each save, its old version and its whole new version.
struct Place
{
    TempDir dir;
    TempDir elsewhere;   // for a second name in another folder
    Bytes old;
    Bytes fresh;   // saved to a reference by the first save
};

// Whether a name is one the program gives a file of its own beside the user's: a temporary file
// or a kept complete version, hidden or shown.
bool IsProgramsOwn(const wxString& name)
{
    return SafeFileWriter::IsTemporaryName(name) || name.Contains(".slatewise-unfinished-") || name.Contains(".new-");
}

bool Contains(const std::vector<wxString>& names, const wxString& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// One save of one kind, stopped as asked; the outcome, after the next open's finishing. A file
// whose second name lies elsewhere is then saved through that name with the later version and
// opened through both; what went wrong there is an outcome too.
Outcome StopOnce(SaveServer& server, const Kind& kind, Place& place, long killAt, bool torn, long delay,
                 ChildRun* result)
{
    Empty(place.dir.Path());
    Empty(place.elsewhere.Path());
    const wxString target = place.dir.File(kind.fileName);
    const wxString second = kind.names == SECOND_NAME_ELSEWHERE ? place.elsewhere.File(wxString("for Ann ") + kind.fileName)
                                                                : place.dir.File("for the substitute");
    const bool twoNames = kind.names != ONE_NAME;
    const Bytes& old = place.old;
    WriteAll(target, old);
    if (twoNames && ::link(target.fn_str(), second.fn_str()) != 0)
        throw std::runtime_error("link failed");
    std::unique_ptr<TempDir> referenceDir;
    Request request;
    request.kind = &kind;
    request.target = target;
    request.killAt = killAt;
    request.torn = torn;
    request.delay = delay;
    if (place.fresh.empty())
    {
        referenceDir = std::make_unique<TempDir>();
        request.reference = referenceDir->File(kind.fileName);
    }
    const ChildRun run = server.Run(request);
    if (result)
        *result = run;
    if (referenceDir)
        place.fresh = ReadAll(request.reference);
    const Bytes& fresh = place.fresh;
    auto holds = [&](const Bytes& bytes) {
        if (ReadAll(target) != bytes)
            return false;
        if (!twoNames)
            return true;
        struct stat a, b;
        return ::stat(target.fn_str(), &a) == 0 && ::stat(second.fn_str(), &b) == 0 && a.st_ino == b.st_ino &&
               ReadAll(second) == bytes;
    };
    const bool append = std::string(kind.childKind) == "bank-append";
    Outcome outcome = NEITHER;
    if (holds(old))
        outcome = WHOLE_OLD;
    // An append stopped in the middle of its one write (a power cut can do that) leaves the old
    // records whole and part of the new one after them, which every reader takes for a damaged
    // tail and the next append sets aside: the old version, whole.
    const Bytes now = ReadAll(target);
    if (append && now.size() > old.size() && now.size() < fresh.size() && std::equal(now.begin(), now.end(), fresh.begin()))
        outcome = WHOLE_OLD;
    if (holds(fresh))
        outcome = WHOLE_NEW;
    // What an open through each name offers to finish: never anything but the whole new version.
    std::vector<wxString> names = {target};
    if (twoNames)
        names.push_back(second);
    bool offeredEverywhere = true;
    for (const wxString& name : names)
    {
        const wxString kept = SafeFileWriter::FindUnfinished(name);
        if (kept.empty())
            offeredEverywhere = false;
        else if (ReadAll(kept) != fresh)
            return OLDER_OFFERED;
    }
    if (outcome == NEITHER && offeredEverywhere)
        outcome = KEPT_NEW;
    if (kind.names != SECOND_NAME_ELSEWHERE)
    {
        // Finished as the open offers it.
        if (outcome == KEPT_NEW)
        {
            wxString error;
            const wxString kept = SafeFileWriter::FindUnfinished(target);
            if (!SafeFileWriter::FinishUnfinished(target, kept, &error) || !holds(fresh))
                outcome = NEITHER;
        }
        return outcome;
    }
    if (outcome == NEITHER)
        return outcome;

    // The teacher saves the later version through the other name, then opens both.
    TempDir laterDir;
    Request later;
    later.kind = &kind;
    later.target = second;
    later.reference = laterDir.File(kind.fileName);
    later.version = 1;
    const ChildRun saved = server.Run(later);
    if (saved.killed)
        throw std::runtime_error("the later save was stopped");
    const Bytes newer = ReadAll(later.reference);
    if (saved.status == 0)
    {
        if (!holds(newer))
            return NEITHER;
        for (const wxString& name : names)
            if (!SafeFileWriter::FindUnfinished(name).empty())
                return OLDER_OFFERED;
    }
    else
    {
        // Only an append waits for the unfinished save to be settled, which the open offers (the
        // file may be whole old still, stopped before its first byte was copied).
        if (!offeredEverywhere || saved.reason.find("did not finish") == std::string::npos)
            return NEITHER;
        wxString error;
        if (!SafeFileWriter::FinishUnfinished(second, SafeFileWriter::FindUnfinished(second), &error) ||
            !holds(fresh))
            return NEITHER;
    }
    // Saved again through the first name, every file of the program beside either is gone: none
    // holds the only whole version any more.
    Request again = later;
    again.target = target;
    again.reference = wxString();
    if (server.Run(again).status != 0)
        return NEITHER;
    for (const TempDir* folder : {&place.dir, &place.elsewhere})
        for (const wxString& name : TestSupport::FilesIn(folder->Path()))
            if (IsProgramsOwn(name))
                return LEFT_BEHIND;
    return outcome;
}

bool FullSweep()
{
    const char* sweep = std::getenv("SLATEWISE_CRASH_SWEEP");
    return sweep && std::string(sweep) == "full";
}

// The calls to stop at: every one in a full sweep, and for a file of two names (its copy in place
// is where a save can mix); in the suite, the first, the middle and the last for the others.
std::vector<long> StopPoints(const Kind& kind, long calls)
{
    std::vector<long> points;
    if (FullSweep() || kind.names != ONE_NAME)
    {
        for (long k = 1; k <= calls; ++k)
            points.push_back(k);
        return points;
    }
    for (long k : {1L, (calls + 1) / 2, calls})
        if (points.empty() || points.back() != k)
            points.push_back(k);
    return points;
}
}

TEST(CrashTableTest, EveryKindOfFileIsWholeWhereverItsSaveIsStopped)
{
    const Sources sources;
    SaveServer server(sources.newDocument, sources.newerDocument);
    const char* wanted = std::getenv("SLATEWISE_CRASH_RUNS");
    // Stops a kind at the least: in the suite, those at its calls and a few at random moments.
    const long stopsWanted = FullSweep() ? (wanted ? std::atol(wanted) : 300) : 0;
    const long randomInSuite = 3;
    std::mt19937 random(20250314);
    std::map<std::string, Tally> tallies;
    for (const Kind& kind : kKinds)
    {
        SCOPED_TRACE(kind.name);
        Place place;
        place.old = OldBytes(kind, sources);
        // Not stopped: the save succeeds, counts its calls and makes the reference.
        ChildRun counted;
        ASSERT_EQ(WHOLE_NEW, StopOnce(server, kind, place, 0, false, -1, &counted));
        ASSERT_FALSE(place.fresh.empty());
        ASSERT_EQ(0, counted.status);
        ASSERT_GT(counted.calls, 0);
        Tally& tally = tallies[kind.name];
        auto add = [&](Outcome outcome, const ChildRun& run, const std::string& what) {
            if (!run.killed)
            {
                ++tally.finished;
                EXPECT_EQ(WHOLE_NEW, outcome) << what << ", not stopped";
                return;
            }
            ++tally.counts[outcome];
            ++tally.stops;
            if (outcome == NEITHER || outcome == OLDER_OFFERED || outcome == LEFT_BEHIND)
                tally.faults.push_back(std::string(kOutcomeNames[outcome]) + " " + what);
        };
        for (long k : StopPoints(kind, counted.calls))
        {
            ChildRun run;
            add(StopOnce(server, kind, place, k, false, -1, &run), run, "before call " + std::to_string(k));
            EXPECT_TRUE(run.killed) << "call " << k << " of " << counted.calls;
            if (FullSweep() || k == (counted.calls + 1) / 2)
            {
                add(StopOnce(server, kind, place, k, true, -1, &run), run,
                    "in the middle of call " + std::to_string(k));
                EXPECT_TRUE(run.killed) << "call " << k << " of " << counted.calls;
            }
        }
        // Half the moments span the save and a little after it; the other half the part that
        // changes the disk, from its first call on, where a stop can mix a file.
        std::uniform_real_distribution<double> wholeSave(0, counted.armedSeconds * 1.1);
        std::uniform_real_distribution<double> writing(std::max(0.0, counted.firstCall) * 0.95,
                                                       counted.armedSeconds * 1.05);
        for (long i = 0; FullSweep() ? tally.stops < stopsWanted && i < 20 * stopsWanted : i < randomInSuite; ++i)
        {
            const long delay = static_cast<long>((i % 2 ? writing(random) : wholeSave(random)) * 1e6);
            ChildRun run;
            add(StopOnce(server, kind, place, 0, false, delay, &run), run, "after " + std::to_string(delay) + " us");
        }
        EXPECT_EQ(0, tally.counts[NEITHER]) << "first: " << (tally.faults.empty() ? "" : tally.faults[0]);
        EXPECT_EQ(0, tally.counts[OLDER_OFFERED]) << "first: " << (tally.faults.empty() ? "" : tally.faults[0]);
        EXPECT_EQ(0, tally.counts[LEFT_BEHIND]) << "first: " << (tally.faults.empty() ? "" : tally.faults[0]);
        if (FullSweep())
        {
            EXPECT_GE(tally.stops, stopsWanted);
            EXPECT_GT(tally.counts[WHOLE_OLD], 0) << "the sweep reaches a stop before the new version is in place";
        }
    }
    for (const Kind& kind : kKinds)
    {
        const Tally& tally = tallies[kind.name];
        std::printf("crash table: %-28s stops %4ld", kind.name, tally.stops);
        for (int o = 0; o < OUTCOMES; ++o)
            std::printf(", %s %ld", kOutcomeNames[o], tally.counts[o]);
        std::printf(" (%ld done before a random stop)\n", tally.finished);
    }
}

// Two programs save different versions of one file of two names, one through each name, on a
// slow disk (each call that changes it made late), so their saves overlap. Their copies into the
// file used to run at once: both said the file was saved, and it held neither version, or one
// silently replaced the other. Now the file holds one whole version under both names, the one of
// a save that said so, and a save that lost is told why: the file changed on disk since it began,
// or another program held it for longer than the wait.
TEST(CrashTableTest, TwoProgramsSavingOneFileOfTwoNamesOnASlowDiskLeaveOneWholeVersion)
{
    const Sources sources;
    SaveServer first(sources.newDocument, sources.newerDocument);
    SaveServer second(sources.newDocument, sources.newerDocument);
    const int trials = FullSweep() ? 20 : 4;
    const Kind writers[] = {
        {"document", "document", "unit 5.swd", SECOND_NAME_ELSEWHERE},
        {"PDF", "pdf", "unit 5.pdf", SECOND_NAME_ELSEWHERE},
        {"word list", "word-list", "plants.swwl", SECOND_NAME_ELSEWHERE},
        {"bank rewrite", "bank-rewrite", "question_database.qdb", SECOND_NAME_ELSEWHERE},
    };
    for (const Kind& kind : writers)
    {
        SCOPED_TRACE(kind.name);
        TempDir here, elsewhere, references;
        const wxString target = here.File(kind.fileName);
        const wxString other = elsewhere.File(wxString("for Ann ") + kind.fileName);
        long bothSaved = 0, oneTold = 0;
        for (int trial = 0; trial < trials; ++trial)
        {
            SCOPED_TRACE(trial);
            Empty(here.Path());
            Empty(elsewhere.Path());
            Empty(references.Path());
            WriteAll(target, OldBytes(kind, sources));
            ASSERT_EQ(0, ::link(target.fn_str(), other.fn_str()));
            Request a, b;
            a.kind = b.kind = &kind;
            a.target = target;
            b.target = other;
            a.reference = references.File("a");
            b.reference = references.File("b");
            b.version = 1;
            a.slow = b.slow = 2000;
            first.Send(a);
            second.Send(b);
            const ChildRun runs[] = {first.Receive(), second.Receive()};
            const Bytes versions[] = {ReadAll(a.reference), ReadAll(b.reference)};
            ASSERT_NE(versions[0], versions[1]);
            struct stat x, y;
            ASSERT_EQ(0, ::stat(target.fn_str(), &x));
            ASSERT_EQ(0, ::stat(other.fn_str(), &y));
            EXPECT_EQ(x.st_ino, y.st_ino) << "both names show the one file";
            const Bytes now = ReadAll(target);
            EXPECT_EQ(now, ReadAll(other));
            const int held = now == versions[0] ? 0 : now == versions[1] ? 1 : -1;
            EXPECT_NE(-1, held) << "the file holds one whole version";
            if (held >= 0)
                EXPECT_EQ(0, runs[held].status) << "the version it holds is that of a save that said so";
            for (const ChildRun& run : runs)
            {
                EXPECT_FALSE(run.killed);
                if (run.status != 0)
                    EXPECT_TRUE(run.reason.find("changed on disk") != std::string::npos ||
                                run.reason.find("holds its lock") != std::string::npos)
                        << run.reason;
            }
            (runs[0].status == 0 && runs[1].status == 0 ? bothSaved : oneTold) += 1;
            for (const TempDir* folder : {&here, &elsewhere})
                for (const wxString& name : TestSupport::FilesIn(folder->Path()))
                    EXPECT_FALSE(IsProgramsOwn(name)) << name;
        }
        std::printf("two programs: %-14s %d trials, both saved one after the other %ld, one told %ld\n", kind.name,
                    trials, bothSaved, oneTold);
    }
}
