// Printing through the toolkit to a real print scheduler of the test's own (see
// PrivatePrintServer): the job's name in the queue, what the queue's device received, a queue
// that refuses jobs and one removed after the options dialog listed it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <wx/cmndata.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/spinctrl.h>
#include <wx/checkbox.h>
#include <wx/modalhook.h>
#include <wx/print.h>
#include <wx/time.h>

#include "kinds/basic/Arithmetic.h"
#include "model/Document.h"
#include "model/RandomSource.h"
#include "platform/CupsJobWatch.h"
#include "shell/DocumentPrintout.h"
#include "shell/FrameCommandId.h"
#include "shell/MainFrame.h"
#include "shell/PrintingCommands.h"
#include "shell/PrintingOptionsDialog.h"
#include "shell/QueuedJobsWatch.h"
#include "shell/ToolkitPrintJobRunner.h"
#include "shell/WindowTitle.h"
#include "support/ChildTestRun.h"
#include "support/PdfInspection.h"
#include "support/PrivatePrintServer.h"
#include "support/QueuePrintJobRunner.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

namespace
{
// Answers the dialogs of several-version printing for the scope: the options dialog picks the
// queue, two versions, with answer sheets, and then runs listed (the queue's owner acting while
// the dialog is open); each message box is counted and answered with OK. The toolkit's print
// dialog, which prints without showing itself, runs for real.
class PrintingAnswers : public wxModalDialogHook
{
public:
    explicit PrintingAnswers(const wxString& queue, std::function<void()> listed = {})
        : queue(queue), listed(std::move(listed))
    {
        Register();
    }
    ~PrintingAnswers() override { Unregister(); }

    int options = 0;
    int messages = 0;
    wxString lastMessage;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* choices = dynamic_cast<PrintingOptionsDialog*>(dialog))
        {
            ++options;
            wxListCtrl* list = choices->GetPrinterList();
            const long entry = list->FindItem(-1, queue);
            EXPECT_NE(-1, entry) << "the options dialog lists the queue " << queue;
            list->SetItemState(entry, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
            choices->GetVersionCount()->SetValue(2);
            choices->GetAnswerSheetBox()->SetValue(true);
            if (listed)
                listed();
            return wxID_OK;
        }
        if (auto* message = dynamic_cast<wxMessageDialog*>(dialog))
        {
            ++messages;
            lastMessage = message->GetTitle() + ": " + message->GetMessage();
            return wxID_OK;
        }
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    wxString queue;
    std::function<void()> listed;
};

class CupsPrintingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string why;
        server = PrivatePrintServer::Shared(&why);
        // The toolkit's print dialog prints even when it is not shown.
        real = std::make_unique<TestSupport::LetRealDialogsShow>(std::vector<std::string>{"wxGtkPrintDialog"});
        if (!server)
            GTEST_SKIP() << "No private print scheduler: " << why;
        RandomSource::Seed(5);
        frame = new MainFrame("Slatewise 1.0", wxPoint(25, 25), wxSize(1024, 768));
        frame->Show();
        wxYield();
        document = new Document("", 4);
        document->SetProjID(PROJECT_MATH);
        document->AddHeading({"Unit 3", "Math", "Friday, March 6, 2026", 4});
        for (int i = 0; i < 12; ++i)
            document->Add(new Arithmetic(ArithmeticOptions().Operation(i % 3).Min(10).Max(99)));
        WindowTitle::Follow(*frame, *document);
        frame->SetDocument(document);
        frame->EnableGeneralMenus(true);
        frame->RecordChangeAndShow();
        document->SetName("math1.swd");
    }
    void TearDown() override
    {
        if (frame)
        {
            frame->Destroy();
            wxYield();
        }
    }
    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }
    // Lets the program run until done says so, or for a minute; what done says then.
    static bool RunUntil(const std::function<bool()>& done, int milliseconds = 60000)
    {
        for (int waited = 0; waited < milliseconds && !done(); waited += 20)
        {
            wxYield();
            wxMilliSleep(20);
        }
        wxYield();
        return done();
    }
    // Lets the program run until the watches of print queues are down to the number given (each
    // ends once its jobs have printed or were cancelled; a held job is watched on).
    static bool WatchesEnd(int left = 0)
    {
        return RunUntil([left]() { return QueuedJobsWatch::Running() == left; });
    }

    std::unique_ptr<TestSupport::LetRealDialogsShow> real;
    PrivatePrintServer* server = nullptr;
    MainFrame* frame = nullptr;
    Document* document = nullptr;
};

TEST_F(CupsPrintingTest, AJobReachesTheQueueUnderItsTitleAndARefusedOneFails)
{
    const size_t before = server->Written().size();
    const size_t acceptingJobs = server->JobTitles(PrivatePrintServer::kAccepting).size();
    struct Case
    {
        const char* queue;
        PrintJobRunner::Outcome outcome;
    };
    // A printer named that the print system does not have gets nothing, and nor does any other.
    for (const Case& c : {Case{PrivatePrintServer::kAccepting, PrintJobRunner::Outcome::kPrinted},
                          Case{PrivatePrintServer::kRefusing, PrintJobRunner::Outcome::kFailed},
                          Case{"Nowhere", PrintJobRunner::Outcome::kNoPrinter}})
    {
        SCOPED_TRACE(c.queue);
        ToolkitPrintJobRunner runner;
        wxPrintData paper;
        paper.SetPrinterName(c.queue);
        wxPrintDialogData settings(paper);
        DocumentPrintout printout(document, PrintingCommands::JobTitle(document));
        EXPECT_EQ(c.outcome, runner.Print(frame, printout, settings, false));
    }
    const std::vector<PrivatePrintServer::Output> written = server->WaitForWritten(before + 1);
    ASSERT_EQ(before + 1, written.size());
    EXPECT_EQ("math1.swd", written.back().title);
    EXPECT_EQ("math1.swd", server->JobTitles(PrivatePrintServer::kAccepting).back());
    EXPECT_EQ(acceptingJobs + 1, server->JobTitles(PrivatePrintServer::kAccepting).size());
    EXPECT_TRUE(server->JobTitles(PrivatePrintServer::kRefusing).empty());
    // What the queue received is the worksheet's page.
    const std::string text = PdfInspection::Text(written.back().file);
    EXPECT_NE(std::string::npos, text.find("Unit 3")) << text;
}

TEST_F(CupsPrintingTest, SeveralVersionsGoAsTwoTitledJobsToTheQueue)
{
    const size_t before = server->Written().size();
    {
        PrintingAnswers answers(PrivatePrintServer::kAccepting);
        Command(ID_PRINT_MULTIPLE);
        EXPECT_EQ(1, answers.options);
        EXPECT_EQ(0, answers.messages) << answers.lastMessage;
    }
    const std::vector<PrivatePrintServer::Output> written = server->WaitForWritten(before + 2);
    ASSERT_EQ(before + 2, written.size());
    EXPECT_EQ("math1.swd", written[before].title);
    EXPECT_EQ("math1.swd-Answers", written[before + 1].title);
    // Version 4 and version 5, each on its own page.
    const std::string text = PdfInspection::Text(written[before].file);
    EXPECT_NE(std::string::npos, text.find("v.4")) << text;
    EXPECT_NE(std::string::npos, text.find("v.5")) << text;
    EXPECT_EQ(4, document->GetVersion());
}

TEST_F(CupsPrintingTest, SeveralVersionsToARefusingQueueAreReportedInOneMessageNamingEachJob)
{
    PrintingAnswers answers(PrivatePrintServer::kRefusing);
    Command(ID_PRINT_MULTIPLE);
    // The versions and then the answer sheets: two jobs refused, one message naming both.
    EXPECT_EQ(1, answers.messages);
    EXPECT_TRUE(answers.lastMessage.StartsWith("Error Printing: Error Printing")) << answers.lastMessage;
    for (const char* named : {"\"Refusing\"", "math1.swd\n", "math1.swd-Answers"})
        EXPECT_NE(wxNOT_FOUND, answers.lastMessage.Find(named)) << named << " in " << answers.lastMessage;
    EXPECT_TRUE(server->JobTitles(PrivatePrintServer::kRefusing).empty());
    EXPECT_EQ(4, document->GetVersion());
}

TEST_F(CupsPrintingTest, AQueueRemovedAfterTheOptionsListedItGetsNothingAndNothingGoesElsewhere)
{
    const char* const leaving = "Leaving";
    std::string why;
    ASSERT_TRUE(server->AddQueue(leaving, why)) << why;
    const int newestJob = CupsJobWatch::NewestJobId();
    const size_t written = server->Written().size();
    int removed = -1;
    {
        // Removed by its owner while the options dialog shows it, as with a printer renamed or
        // gone from the network.
        PrintingAnswers answers(leaving, [&]() {
            removed = std::system((std::string("lpadmin -x ") + leaving + " 2>&1").c_str());
        });
        Command(ID_PRINT_MULTIPLE);
        ASSERT_EQ(0, removed) << "lpadmin could not remove the queue";
        EXPECT_EQ(1, answers.messages);
        EXPECT_TRUE(answers.lastMessage.StartsWith("Error Printing: Error Printing")) << answers.lastMessage;
        for (const char* named : {"\"Leaving\"", "math1.swd\n", "math1.swd-Answers"})
            EXPECT_NE(wxNOT_FOUND, answers.lastMessage.Find(named)) << named << " in " << answers.lastMessage;
    }
    // Nothing reached the default queue or any other: no job was made at all.
    EXPECT_EQ(newestJob, CupsJobWatch::NewestJobId());
    EXPECT_EQ(written, server->Written().size());
    EXPECT_EQ(4, document->GetVersion());
}

// A queue whose device fails takes the job and then keeps it from the paper: stopped and holding
// it, holding it to try again later, or giving it up. The toolkit has reported the job printed by
// then; the program watches the job and says so, naming the job and what the queue says. A job
// the queue prints is not mentioned.
TEST_F(CupsPrintingTest, AJobTheQueueTakesButDoesNotPrintIsToldWithTheQueuesReason)
{
    struct Case
    {
        const char* queue;
        const char* errorPolicy; // null: the accepting queue, whose device prints
        const char* told;        // in the message; null: no message
    };
    const Case cases[] = {
        {"FailingStops", "stop-printer", "took this job but holds it in its print queue without printing"},
        {"FailingRetries", "retry-job", "took this job but holds it in its print queue without printing"},
        {"FailingGivesUp", "abort-job", "took this job but its print queue stopped it before printing"},
        {PrivatePrintServer::kAccepting, nullptr, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.queue);
        std::string why;
        if (c.errorPolicy)
            ASSERT_TRUE(server->AddFailingQueue(c.queue, c.errorPolicy, why)) << why;
        frame->GetPrinting().SetJobRunner(std::make_unique<QueuePrintJobRunner>(c.queue));
        PrintingAnswers answers(c.queue);
        const int watches = QueuedJobsWatch::Running();
        Command(ID_PRINT);
        // Taken: the print itself succeeded, and nothing is said yet.
        EXPECT_EQ(0, answers.messages) << answers.lastMessage;
        if (!c.told)
        {
            ASSERT_TRUE(WatchesEnd(watches)) << "the watch of the printed job did not end";
            EXPECT_EQ(0, answers.messages) << answers.lastMessage;
            continue;
        }
        ASSERT_TRUE(RunUntil([&]() { return answers.messages > 0; })) << "nothing was told";
        ASSERT_EQ(1, answers.messages);
        EXPECT_TRUE(answers.lastMessage.StartsWith("Error Printing: Error Printing")) << answers.lastMessage;
        const wxString expected = wxString::Format("The printer \"%s\" %s:\n    math1.swd (%s)", c.queue, c.told,
                                                   PrivatePrintServer::kDeviceFailure);
        EXPECT_NE(wxNOT_FOUND, answers.lastMessage.Find(expected)) << answers.lastMessage;
    }
}

// Several versions are two jobs of one request: a queue that holds both says so once, naming
// each.
TEST_F(CupsPrintingTest, SeveralVersionsAQueueHoldsAreToldInOneMessage)
{
    const char* const queue = "FailingStopsVersions";
    std::string why;
    ASSERT_TRUE(server->AddFailingQueue(queue, "stop-printer", why)) << why;
    PrintingAnswers answers(queue);
    Command(ID_PRINT_MULTIPLE);
    EXPECT_EQ(0, answers.messages) << answers.lastMessage;
    ASSERT_TRUE(RunUntil([&]() { return answers.messages > 0; })) << "nothing was told";
    // Nor is anything told again while the queue goes on holding them.
    RunUntil([]() { return false; }, 2000);
    ASSERT_EQ(1, answers.messages);
    EXPECT_NE(wxNOT_FOUND, answers.lastMessage.Find("took these jobs but holds them in its print queue without "
                                                    "printing:\n    math1.swd (could not be sent)\n    "
                                                    "math1.swd-Answers ("))
        << answers.lastMessage;
}

// The preview's Print button prints as the Print command does: the job carries the job title to
// the queue, not the toolkit's "<program> job #N".
TEST_F(CupsPrintingTest, AJobPrintedFromThePreviewReachesTheQueueUnderItsTitle)
{
    const size_t before = server->Written().size();
    auto* runner = new QueuePrintJobRunner(PrivatePrintServer::kAccepting);
    frame->GetPrinting().SetJobRunner(std::unique_ptr<PrintJobRunner>(runner));
    Command(ID_PRINT_PREVIEW);
    wxYield();
    wxPreviewFrame* preview = frame->GetPrinting().GetPreviewFrame();
    ASSERT_NE(nullptr, preview);
    {
        PrintingAnswers answers(PrivatePrintServer::kAccepting);
        TestSupport::ClickButton(preview, wxID_PREVIEW_PRINT);
        EXPECT_EQ(0, answers.messages) << answers.lastMessage;
        EXPECT_TRUE(WatchesEnd());
        EXPECT_EQ(0, answers.messages) << answers.lastMessage;
    }
    EXPECT_EQ(1, runner->prompts) << "the print dialog is offered first, as the toolkit's preview does";
    const std::vector<PrivatePrintServer::Output> written = server->WaitForWritten(before + 1);
    ASSERT_EQ(before + 1, written.size());
    EXPECT_EQ("math1.swd", written.back().title);
    EXPECT_EQ("math1.swd", server->JobTitles(PrivatePrintServer::kAccepting).back());
    frame->GetPrinting().ClosePreview();
    wxYield();
}
// A device that fails only after a while (here after 12 seconds, past the ten the program once
// watched a job for): the job is watched until it is settled, and the hold is told as soon as the
// queue holds it, with the queue's reason. The figures are printed for the record.
TEST_F(CupsPrintingTest, AFailureLongAfterTheJobWasTakenIsToldWhenItHappens)
{
    constexpr int kFailsAfter = 12;
    const char* const queue = "FailsLate";
    std::string why;
    ASSERT_TRUE(server->AddFailingQueue(queue, "stop-printer", why, kFailsAfter)) << why;
    const int newestJob = CupsJobWatch::NewestJobId();
    frame->GetPrinting().SetJobRunner(std::make_unique<QueuePrintJobRunner>(queue));
    PrintingAnswers answers(queue);
    auto now = []() { return wxGetLocalTimeMillis().GetValue(); };
    const long long start = now();
    Command(ID_PRINT);
    const long long printed = now();
    EXPECT_EQ(0, answers.messages) << answers.lastMessage;
    const int job = CupsJobWatch::NewestJobId();
    ASSERT_GT(job, newestJob) << "the queue took no job";
    // When the queue held the job, as the test sees it, and when the program told it.
    long long held = 0;
    const bool told = RunUntil(
        [&]() {
            CupsJobWatch::JobState state;
            if (held == 0 && CupsJobWatch::Listed(job, state) && state.kind == CupsJobWatch::JobState::kHeld)
                held = now();
            return answers.messages > 0;
        },
        (kFailsAfter + 60) * 1000);
    const long long toldAt = now();
    ASSERT_TRUE(told) << "nothing was told in " << (toldAt - start) / 1000 << " s";
    ASSERT_NE(0, held) << "the queue never held the job";
    EXPECT_GE(held - printed, (kFailsAfter - 1) * 1000) << "the device failed early";
    EXPECT_LE(toldAt - held, 3000) << "told long after the queue held the job";
    EXPECT_EQ(1, answers.messages);
    const wxString expected = wxString::Format("The printer \"%s\" took this job but holds it in its print queue "
                                               "without printing:\n    math1.swd (%s)",
                                               queue, PrivatePrintServer::kDeviceFailure);
    EXPECT_NE(wxNOT_FOUND, answers.lastMessage.Find(expected)) << answers.lastMessage;
    std::printf("[ print watch ] printed in %.1f s; the queue held the job %.1f s after; told %.1f s after that\n",
                (printed - start) / 1000.0, (held - printed) / 1000.0,
                (toldAt - held) / 1000.0);
}

// A queue that holds a job and says nothing of why: the job is told with its state in the queue's
// words. Cancelled there afterwards, it ends the watch without another word.
TEST_F(CupsPrintingTest, AJobHeldWithoutAReasonIsToldWithItsStateAndACancelEndsItsWatch)
{
    const char* const queue = "HoldsJobs";
    std::string why;
    ASSERT_TRUE(server->AddHoldingQueue(queue, why)) << why;
    frame->GetPrinting().SetJobRunner(std::make_unique<QueuePrintJobRunner>(queue));
    PrintingAnswers answers(queue);
    const int running = QueuedJobsWatch::Running();
    Command(ID_PRINT);
    ASSERT_TRUE(RunUntil([&]() { return answers.messages > 0; })) << "nothing was told";
    EXPECT_EQ(1, answers.messages);
    const wxString expected = wxString::Format("The printer \"%s\" took this job but holds it in its print queue "
                                               "without printing:\n    math1.swd (pending-held: "
                                               "job-hold-until-specified)",
                                               queue);
    EXPECT_NE(wxNOT_FOUND, answers.lastMessage.Find(expected)) << answers.lastMessage;
    EXPECT_EQ(running + 1, QueuedJobsWatch::Running()) << "a held job is still watched";

    ASSERT_EQ(1, cupsCancelJob(queue, CUPS_JOBID_ALL)) << cupsLastErrorString();
    EXPECT_TRUE(RunUntil([&]() { return QueuedJobsWatch::Running() == running; })) << "the watch went on";
    EXPECT_EQ(1, answers.messages) << answers.lastMessage;
}

// On a print server that keeps no history of ended jobs (run by the test below in a program of
// its own, whose scheduler is made so): a job is gone from the queue's lists a moment after it
// ends. A job given up at once, one given up after the first quick watch, and one printed are
// each told as they ended: the first two as stopped, with what the printer said; the last not at
// all.
TEST_F(CupsPrintingTest, DISABLED_OnAServerThatForgetsEachJobIsToldAsItEnded)
{
    constexpr int kLate = QueuedJobsWatch::kQuickWatchMilliseconds / 1000 + 2;
    struct Case
    {
        const char* queue;
        int failsAfter; // seconds; below 0: the accepting queue, whose device prints
    };
    for (const Case& c : {Case{"GivesUpAtOnce", 0}, Case{"GivesUpLate", kLate},
                          Case{PrivatePrintServer::kAccepting, -1}})
    {
        SCOPED_TRACE(c.queue);
        std::string why;
        if (c.failsAfter >= 0)
            ASSERT_TRUE(server->AddFailingQueue(c.queue, "abort-job", why, c.failsAfter)) << why;
        frame->GetPrinting().SetJobRunner(std::make_unique<QueuePrintJobRunner>(c.queue));
        PrintingAnswers answers(c.queue);
        const int watches = QueuedJobsWatch::Running();
        Command(ID_PRINT);
        EXPECT_EQ(0, answers.messages) << answers.lastMessage;
        const bool fails = c.failsAfter >= 0;
        ASSERT_TRUE(RunUntil([&]() { return QueuedJobsWatch::Running() == watches && (!fails || answers.messages > 0); },
                             (std::max(c.failsAfter, 0) + 60) * 1000))
            << "the job's end was not told";
        // The server keeps no history: what the program told, it did not read from its lists.
        EXPECT_TRUE(server->JobTitles(c.queue).empty());
        if (!fails)
        {
            EXPECT_EQ(0, answers.messages) << answers.lastMessage;
            continue;
        }
        EXPECT_EQ(1, answers.messages);
        const wxString expected = wxString::Format("The printer \"%s\" took this job but its print queue stopped it "
                                                   "before printing:\n    math1.swd (%s)",
                                                   c.queue, PrivatePrintServer::kDeviceFailure);
        EXPECT_NE(wxNOT_FOUND, answers.lastMessage.Find(expected)) << answers.lastMessage;
    }
}

// On a print server that keeps no history and tells no one how jobs end: a job the queue took is
// never counted as printed; once the queue lists it no more, the user is told that whether it
// printed cannot be known, with what the printer says.
TEST_F(CupsPrintingTest, DISABLED_OnAServerThatForgetsSilentlyAJobIsToldAsNotKnown)
{
    for (const char* queue : {"GivesUpSilently", PrivatePrintServer::kAccepting})
    {
        SCOPED_TRACE(queue);
        std::string why;
        const bool fails = std::string(queue) != PrivatePrintServer::kAccepting;
        if (fails)
            ASSERT_TRUE(server->AddFailingQueue(queue, "abort-job", why)) << why;
        frame->GetPrinting().SetJobRunner(std::make_unique<QueuePrintJobRunner>(queue));
        PrintingAnswers answers(queue);
        const int watches = QueuedJobsWatch::Running();
        Command(ID_PRINT);
        ASSERT_TRUE(RunUntil([&]() { return QueuedJobsWatch::Running() == watches && answers.messages > 0; }))
            << "nothing was told";
        EXPECT_EQ(1, answers.messages);
        EXPECT_NE(wxNOT_FOUND,
                  answers.lastMessage.Find(wxString::Format(
                      "The printer \"%s\" took this job, but its print queue no longer lists it and does not say "
                      "whether it was printed. Whether it printed cannot be known here; look at the printer:\n"
                      "    math1.swd",
                      queue)))
            << answers.lastMessage;
        if (fails)
            EXPECT_NE(wxNOT_FOUND, answers.lastMessage.Find(PrivatePrintServer::kDeviceFailure)) << answers.lastMessage;
    }
}
}

// A print server that keeps no history of ended jobs (CUPS's "PreserveJobHistory No"), with and
// without telling how jobs end: each runs in a program of its own, whose private scheduler is made
// so (the scheduler serves the whole program).
TEST(CupsPrintingWithoutHistoryTest, AJobTheServerForgetsIsNeverCountedAsPrinted)
{
    struct Server
    {
        const char* kind;
        const char* tests;
    };
    const Server servers[] = {
        {PrivatePrintServer::kForgets, "CupsPrintingTest.DISABLED_OnAServerThatForgetsEachJobIsToldAsItEnded"},
        {PrivatePrintServer::kForgetsSilently, "CupsPrintingTest.DISABLED_OnAServerThatForgetsSilentlyAJobIsToldAsNotKnown"},
    };
    std::vector<ChildTestRun::Result> results(std::size(servers));
    std::vector<std::thread> running;
    for (size_t i = 0; i < std::size(servers); ++i)
        running.emplace_back([&, i]() {
            results[i] = ChildTestRun::Run(
                servers[i].tests,
                {servers[i].kind, {std::string(PrivatePrintServer::kVariable) + "=" + servers[i].kind}, "", ""});
        });
    for (std::thread& thread : running)
        thread.join();
    for (size_t i = 0; i < std::size(servers); ++i)
    {
        EXPECT_EQ(0, results[i].status) << servers[i].kind << ":\n" << results[i].output;
        EXPECT_NE(std::string::npos, results[i].output.find("[  PASSED  ] 1 test")) << results[i].output;
    }
}
