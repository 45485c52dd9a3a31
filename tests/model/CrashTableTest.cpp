#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
// name it has, or the whole new version must be kept beside it, found and finished as the next
// open does. Each save runs in a process of its own, forked from one that has the kill shim
// preloaded (crash/SaveChild.cpp, crash/KillShim.cpp).
//
// The suite stops each kind at its first, middle and last call, in the middle of its middle call
// and at a few random moments, and a file of two names at every call. SLATEWISE_CRASH_SWEEP=full
// stops each kind at every call, in the middle of every call, and at random moments until it was
// stopped 300 times (or SLATEWISE_CRASH_RUNS), and prints the counts (scripts/crash-table).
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
const char* const kOutcomeNames[] = {"whole old", "whole new", "kept new", "neither"};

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
    double armedSeconds = 0;   // from arming to the end
    double firstCall = -1;     // from arming to the first call that changes the disk
};

// The process that saves (crash/SaveChild.cpp), started once with the kill shim preloaded; each
// save runs in a process it forks.
class SaveServer
{
public:
    explicit SaveServer(const wxString& document)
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
            ::execl(SLATEWISE_SAVE_CHILD, SLATEWISE_SAVE_CHILD, d.c_str(), static_cast<char*>(nullptr));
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

    // Saves the kind to the target; stopped at call killAt (0: never), torn in the middle of a
    // write, or after delay microseconds from its arming (negative: never).
    ChildRun Run(const Kind& kind, const wxString& target, const wxString& reference, long killAt, bool torn,
                 long delay)
    {
        std::fprintf(requests, "%s\t%ld\t%d\t%ld\t%s\t%s\n", kind.childKind, killAt, torn ? 1 : 0, delay,
                     static_cast<const char*>(target.utf8_str()), static_cast<const char*>(reference.utf8_str()));
        std::fflush(requests);
        char line[256];
        ChildRun run;
        int killed = 0;
        if (!std::fgets(line, sizeof line, answers) ||
            std::sscanf(line, "%d %d %ld %lf %lf", &killed, &run.status, &run.calls, &run.armedSeconds,
                        &run.firstCall) != 5)
            throw std::runtime_error(std::string("the saving process failed: ") + line);
        run.killed = killed != 0;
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
    long stops = 0;      // saves stopped by the kill
    long finished = 0;   // saves to stop at a random moment that were done before it
    std::vector<std::string> neither;   // what each stop that left neither was
};

// A kind's folder, emptied before each save, its old version and its whole new version.
struct Place
{
    TempDir dir;
    Bytes old;
    Bytes fresh;   // saved to a reference by the first save
};

// One save of one kind, stopped as asked; the outcome, after the next open's finishing.
Outcome StopOnce(SaveServer& server, const Kind& kind, Place& place, long killAt, bool torn, long delay,
                 ChildRun* result)
{
    Empty(place.dir.Path());
    const wxString target = place.dir.File(kind.fileName);
    const wxString second = place.dir.File("for the substitute");
    const Bytes& old = place.old;
    WriteAll(target, old);
    if (kind.twoNames && ::link(target.fn_str(), second.fn_str()) != 0)
        throw std::runtime_error("link failed");
    std::unique_ptr<TempDir> referenceDir;
    wxString reference;
    if (place.fresh.empty())
    {
        referenceDir = std::make_unique<TempDir>();
        reference = referenceDir->File(kind.fileName);
    }
    const ChildRun run = server.Run(kind, target, reference, killAt, torn, delay);
    if (result)
        *result = run;
    if (referenceDir)
        place.fresh = ReadAll(reference);
    const Bytes& fresh = place.fresh;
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

// The calls to stop at: every one in a full sweep, and for a file of two names (its copy in place
// is where a save can mix); in the suite, the first, the middle and the last for the others.
std::vector<long> StopPoints(const Kind& kind, long calls)
{
    std::vector<long> points;
    if (FullSweep() || kind.twoNames)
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
    SaveServer server(sources.newDocument);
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
            if (outcome == NEITHER)
                tally.neither.push_back(what);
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
        EXPECT_EQ(0, tally.counts[NEITHER]) << "first: " << (tally.neither.empty() ? "" : tally.neither[0]);
        if (FullSweep())
        {
            EXPECT_GE(tally.stops, stopsWanted);
            EXPECT_GT(tally.counts[WHOLE_OLD], 0) << "the sweep reaches a stop before the new version is in place";
        }
    }
    for (const Kind& kind : kKinds)
    {
        const Tally& tally = tallies[kind.name];
        std::printf("crash table: %-20s stops %4ld", kind.name, tally.stops);
        for (int o = 0; o < OUTCOMES; ++o)
            std::printf(", %s %ld", kOutcomeNames[o], tally.counts[o]);
        std::printf(" (%ld done before a random stop)\n", tally.finished);
    }
}
