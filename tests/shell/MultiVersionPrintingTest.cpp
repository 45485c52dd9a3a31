/*
 * Tests MultiVersionPrinting, which prints several versions of an open document, each shuffled or
 * regenerated and optionally followed by answer sheets, either to a recording PDF or to an
 * in-memory print runner. PdfPages and Tags turn the recorded PDF text calls into one string per
 * page and the tagged items on each page. Snapshot captures the open document's file bytes, flags,
 * item objects and their places, so every test can require that the document ends exactly as it
 * began. ArithmeticSheet builds a seeded arithmetic worksheet whose heading version is 4. The
 * tests cover page order, numbering and version marks, regenerated content, restoring the open
 * document, job splitting for printers, versions that need more pages, error reporting and a
 * failing PDF.
 */
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "kinds/basic/Arithmetic.h"
#include "model/Document.h"
#include "model/Heading.h"
#include "model/RandomSource.h"
#include "shell/MultiVersionPrinting.h"
#include "support/FixedPrinterList.h"
#include "support/MemoryPrintJobRunner.h"
#include "support/RecordingPdfDocument.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"
#include "tests/model/PrintedItems.h"

namespace
{
using Choices = MultiVersionPrinting::Choices;
using Job = MemoryPrintJobRunner::Job;

// The texts of every PDF page, in page order, "|"-separated.
std::vector<std::string> PdfPages(const RecordingPdfDocument& pdf)
{
    // Each AddPage call starts a new page string, and Text calls are appended to the current page.
    // Text recorded before the first AddPage is dropped. For example, AddPage, Text "a #1", Text
    // "Quiz" gives {"a #1|Quiz|"}.
    std::vector<std::string> pages;
    for (const auto& call : pdf.calls)
    {
        if (call.name == "AddPage")
            pages.emplace_back();
        else if (call.name == "Text" && !pages.empty())
            pages.back() += call.text + "|";
    }
    return pages;
}

bool Holds(const std::string& page, const std::string& text)
{
    return page.find(text) != std::string::npos;
}

// The tagged items a page shows, in order ("b #2|" gives "b").
std::vector<std::string> Tags(const std::string& page)
{
    // Splits the page at each '|' and keeps the part before " #". Pieces without " #", such as
    // heading text, add nothing to the result.
    std::vector<std::string> tags;
    size_t start = 0;
    while (start < page.size())
    {
        const size_t end = page.find('|', start);
        const std::string text = page.substr(start, end - start);
        const size_t mark = text.find(" #");
        if (mark != std::string::npos)
            tags.push_back(text.substr(0, mark));
        // When no further '|' is found, the rest of the page was the last piece, so start jumps to
        // the end to stop the loop.
        start = end == std::string::npos ? page.size() : end + 1;
    }
    return tags;
}

// The state of the open document that must survive the operation.
struct Snapshot
{
    // Items from 2 onward are kept by pointer and by place. A restored document must therefore
    // hold the same objects, not equal copies, at the same position, page, number and answer flag.
    explicit Snapshot(Document& document)
        : bytes(SampleDocuments::FileBytes(document)), saved(document.IsSaved()),
          answers(document.IsShowingAnswers()), spacing(document.GetHorizontalSpacing()),
          version(document.GetVersion()), pages(document.GetNumPages()), name(document.GetName())
    {
        for (int i = 2; i <= document.GetNumItems(); ++i)
        {
            Question* item = document.GetQuestion(i);
            items.push_back(item);
            places.push_back({item->GetX(), item->GetY(), item->GetPageOn(), item->GetQuestionNumber(),
                              item->GetShowAnswer() ? 1 : 0});
        }
    }
    // Every field must match, so a single moved item, a renumbered question or a changed saved
    // flag makes the snapshots unequal.
    bool operator==(const Snapshot& o) const
    {
        return bytes == o.bytes && saved == o.saved && answers == o.answers && spacing == o.spacing &&
               version == o.version && pages == o.pages && name == o.name && items == o.items &&
               places == o.places;
    }

    std::vector<unsigned char> bytes;
    bool saved, answers;
    int spacing, version, pages;
    wxString name;
    std::vector<Question*> items;
    std::vector<std::vector<int>> places;
};

// A math worksheet of arithmetic questions, which regenerate and show red answers.
struct ArithmeticSheet
{
    // Seeding with 7 makes the questions repeat across runs. Operation(i % 3) cycles through three
    // operations, and SetLayout paginates the sheet so that page counts are meaningful before
    // printing.
    ArithmeticSheet(int count = 6)
    {
        RandomSource::Seed(7);
        owned.document->SetName("");
        owned.document->SetProjID(PROJECT_MATH);
        owned.document->AddHeading({"Quiz", "Math 7", "Friday, March 6, 2026", 4});
        owned.document->SetVersion(4);
        for (int i = 0; i < count; ++i)
            owned.Add(new Arithmetic(ArithmeticOptions().Operation(i % 3).Min(10).Max(500)));
        owned.document->SetLayout();
    }
    Document& document() { return *owned.document; }
    SampleDocuments::Owned owned;
};

TEST(MultiVersionPrintingTest, PdfHoldsEachVersionThenItsAnswersWithItsOwnVersionAndNumbering)
{
    RandomSource::Seed(11);
    PrintedItems::Worksheets sheets;
    // Three tagged items, a, b and c, with version 5; the sheet lays out to three pages, one item
    // per page, as the tags check below confirms.
    Document* open = sheets.Make({"a", "b", "c"}, 5);
    ASSERT_EQ(3, open->GetNumPages());
    std::vector<Document*> shown;
    MultiVersionPrinting printing(open, [&shown](Document* d) { shown.push_back(d); });
    RecordingPdfDocument pdf;
    Choices choices;
    choices.versions = 3;
    choices.answerSheets = true;
    ASSERT_TRUE(printing.ToPdf(pdf, choices));

    const std::vector<std::string> pages = PdfPages(pdf);
    // Three versions, each a question sheet plus an answer sheet, at three pages each, make 18
    // pages.
    ASSERT_EQ(3u * 2u * 3u, pages.size());
    std::vector<std::vector<std::string>> orders;
    for (int version = 0; version < 3; ++version)
        for (int sheet = 0; sheet < 2; ++sheet)
        {
            std::vector<std::string> order;
            for (int p = 0; p < 3; ++p)
            {
                // For example, version 1, answer sheet 1 and page 2 give index (1*2+1)*3+2 = 11.
                const std::string& page = pages[static_cast<size_t>((version * 2 + sheet) * 3 + p)];
                // Version 1 carries the document's own number, each further one a number more,
                // in the heading on the first page.
                if (p == 0)
                    EXPECT_TRUE(Holds(page, "v." + std::to_string(5 + version))) << page;
                else
                    EXPECT_FALSE(Holds(page, "v.")) << page;
                const std::vector<std::string> tags = Tags(page);
                ASSERT_EQ(1u, tags.size()) << page;
                // Numbered in the version's own order, page after page.
                EXPECT_TRUE(Holds(page, tags[0] + " #" + std::to_string(p + 1))) << page;
                order.push_back(tags[0]);
            }
            orders.push_back(order);
        }
    // The first version keeps the open document's own order.
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), orders[0]);
    std::set<std::vector<std::string>> distinct;
    // Even entries are the versions and odd entries are their answer sheets, so the loop steps by
    // 2 to pair each version with the sheet that follows it.
    for (size_t i = 0; i < orders.size(); i += 2)
    {
        // The answer sheet follows its own version.
        EXPECT_EQ(orders[i], orders[i + 1]);
        std::vector<std::string> sorted = orders[i];
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), sorted);
        distinct.insert(orders[i]);
    }
    // Under seed 11, at least one version must be in a different order from the others.
    EXPECT_GT(distinct.size(), 1u) << "shuffling never changed the order";
    ASSERT_FALSE(shown.empty());
    // The callback's last call must hand back the open document, so the display returns to it
    // after printing.
    EXPECT_EQ(open, shown.back());
}

TEST(MultiVersionPrintingTest, RegeneratedVersionsHoldNewQuestionsAndTheOpenDocumentKeepsItsOwn)
{
    ArithmeticSheet sheet;
    const Snapshot before(sheet.document());
    MultiVersionPrinting printing(&sheet.document(), [](Document*) {});
    RecordingPdfDocument pdf;
    Choices choices;
    choices.versions = 3;
    choices.mode = MultiVersionPrinting::kRegenerate;
    ASSERT_TRUE(printing.ToPdf(pdf, choices));
    const std::vector<std::string> pages = PdfPages(pdf);
    // Answer sheets are not chosen here, and this test expects one page per version.
    ASSERT_EQ(3u, pages.size());
    EXPECT_NE(pages[0], pages[1]);
    EXPECT_NE(pages[1], pages[2]);
    EXPECT_NE(pages[0], pages[2]);
    // Regenerating must not touch the open document: it keeps the same question objects and
    // everything else the snapshot holds.
    EXPECT_TRUE(before == Snapshot(sheet.document()));
}

struct RestoreCase
{
    bool toPrinter;
    int mode;
    bool answersShown;
    bool saved;
    int spacing;
};

TEST(MultiVersionPrintingTest, TheOpenDocumentEndsExactlyAsItBegan)
{
    // The cases vary the output target, the mode, shown answers, the saved flag and the spacing,
    // so that each kind of state must be restored on each path.
    const RestoreCase cases[] = {
        {false, MultiVersionPrinting::kShuffle, false, true, 20},
        {false, MultiVersionPrinting::kRegenerate, true, false, 15},
        {true, MultiVersionPrinting::kShuffle, true, true, 15},
        {true, MultiVersionPrinting::kRegenerate, false, false, 20},
        {true, MultiVersionPrinting::kShuffle, false, false, 30},
    };
    for (const RestoreCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "printer " << c.toPrinter << " mode " << c.mode << " answers "
                                        << c.answersShown << " saved " << c.saved << " spacing " << c.spacing);
        ArithmeticSheet sheet(9);
        Document& open = sheet.document();
        open.SetHorizontalSpacing(c.spacing);
        open.ShowAnswers(c.answersShown);
        open.SetIsSaved(c.saved);
        // Lay the sheet out again after changing the spacing, so that the snapshot's page count
        // matches the new layout.
        open.SetLayout();
        const Snapshot before(open);

        FixedPrinterList printers({"Laser"});
        MultiVersionPrinting printing(&open, [](Document*) {});
        Choices choices;
        choices.versions = 4;
        choices.mode = c.mode;
        choices.answerSheets = true;
        if (c.toPrinter)
        {
            std::vector<Job> jobs;
            MemoryPrintJobRunner runner(&jobs);
            EXPECT_TRUE(printing.ToPrinter(runner, nullptr, "Laser", "Quiz", choices));
            // One job holds all versions, and a second job holds the answer sheets.
            EXPECT_EQ(2u, jobs.size());
        }
        else
        {
            RecordingPdfDocument pdf;
            EXPECT_TRUE(printing.ToPdf(pdf, choices));
        }
        EXPECT_TRUE(before == Snapshot(open));
        EXPECT_EQ(c.spacing, open.GetHorizontalSpacing());
        // The heading keeps version 4, although the printed versions carried higher numbers.
        EXPECT_EQ(4, open.GetHeading()->GetVersion());
    }
}

TEST(MultiVersionPrintingTest, PrinterGetsEveryPageOfEveryVersionThenTheAnswerSheets)
{
    // Seventy questions make each version span at least two pages, so page order across versions
    // can be checked.
    ArithmeticSheet sheet(70);
    Document& open = sheet.document();
    const int pagesPerVersion = open.GetNumPages();
    ASSERT_GE(pagesPerVersion, 2);
    std::vector<Job> jobs;
    MemoryPrintJobRunner runner(&jobs);
    FixedPrinterList printers({"Office Laser"});
    MultiVersionPrinting printing(&open, [](Document*) {});
    Choices choices;
    choices.versions = 3;
    choices.answerSheets = true;
    EXPECT_TRUE(printing.ToPrinter(runner, nullptr, "Office Laser", "Quiz", choices));

    ASSERT_EQ(2u, jobs.size());
    EXPECT_EQ("Quiz", jobs[0].title);
    EXPECT_EQ("Quiz-Answers", jobs[1].title);
    for (size_t j = 0; j < jobs.size(); ++j)
    {
        const Job& job = jobs[j];
        EXPECT_EQ("Office Laser", job.printer);
        EXPECT_FALSE(job.prompt);
        EXPECT_EQ(1, job.fromPage);
        // A single job covers every version: three times the pages of one version.
        EXPECT_EQ(3 * pagesPerVersion, job.toPage);
        ASSERT_EQ(static_cast<size_t>(3 * pagesPerVersion), job.pages.size());
        for (size_t p = 0; p < job.pages.size(); ++p)
        {
            // For example, with 2 pages per version, p = 3 belongs to version 4 + 3 / 2 = 5.
            const int version = 4 + static_cast<int>(p) / pagesPerVersion;
            // Only the first page of each version carries the version mark.
            if (p % static_cast<size_t>(pagesPerVersion) == 0)
                EXPECT_TRUE(Holds(job.pages[p].texts, "v." + std::to_string(version))) << j << " " << p;
            // Answers in red on the answer sheets only.
            EXPECT_EQ(j == 1, job.pages[p].hasRed) << j << " " << p;
        }
        // Saves each job's first page as an image so the output can be inspected by eye.
        job.pages.front().picture.SaveFile(TestSupport::LookDir() + wxString::Format("/multiversion-job%zu-first.png", j),
                                          wxBITMAP_TYPE_PNG);
    }
    // Each version shows its own questions: the first page of each differs.
    EXPECT_NE(jobs[0].pages[0].texts, jobs[0].pages[static_cast<size_t>(pagesPerVersion)].texts);
}

TEST(MultiVersionPrintingTest, AVersionLongerThanTheOpenDocumentLosesNoPage)
{
    // Two tall and two short items, two to a row: the tall ones side by side fit one page, a tall
    // one beside a short one twice does not.
    PrintedItems::Worksheets sheets;
    Document* open = sheets.Make({}, 1);
    for (const char* tag : {"T1", "T2", "s1", "s2"})
    {
        PrintedItems::Tagged* item = sheets.Item(tag);
        // A width of 370 puts two items in each row.
        item->SetWidth(370);
        item->SetHeight(tag[0] == 'T' ? 470 : 60);
        open->Add(item);
    }
    open->SetLayout();
    const int openPages = open->GetNumPages();
    ASSERT_EQ(1, openPages);
    // A seed whose shuffle spreads the items over more pages.
    std::uint32_t seed = 0;
    int longer = 0;
    // Tries seeds 1 to 199 and stops at the first whose shuffled layout needs more pages than the
    // open document.
    for (std::uint32_t s = 1; s < 200 && !longer; ++s)
    {
        Document trial(open);
        RandomSource::Seed(s);
        trial.Shuffle();
        trial.SetLayout();
        if (trial.GetNumPages() > openPages)
        {
            seed = s;
            longer = trial.GetNumPages();
        }
    }
    // Lay out the open document again after the trial runs, so that it prints from its own layout.
    open->SetLayout();
    ASSERT_NE(0u, seed);
    // Reseeding with the found seed makes the expected page count, openPages + longer, rest on the
    // second version laying out like the trial did.
    RandomSource::Seed(seed);
    std::vector<Job> jobs;
    MemoryPrintJobRunner runner(&jobs);
    FixedPrinterList printers({"Laser"});
    MultiVersionPrinting printing(open, [](Document*) {});
    Choices choices;
    choices.versions = 2;
    ASSERT_TRUE(printing.ToPrinter(runner, nullptr, "Laser", "Quiz", choices));
    ASSERT_EQ(1u, jobs.size());
    ASSERT_EQ(static_cast<size_t>(openPages + longer), jobs[0].pages.size());
    std::multiset<std::string> secondVersion;
    for (size_t p = static_cast<size_t>(openPages); p < jobs[0].pages.size(); ++p)
        for (const std::string& tag : Tags(jobs[0].pages[p].texts))
            secondVersion.insert(tag);
    // Every item must appear exactly once in the longer second version; none may be lost at a page
    // break.
    EXPECT_EQ((std::multiset<std::string>{"T1", "T2", "s1", "s2"}), secondVersion);
}

struct FailureCase
{
    PrintJobRunner::Outcome outcome;
    bool answerSheets;
    // Whether the printer is still there when printing starts.
    bool printerThere;
    // The number of error boxes expected. jobs is the number of jobs the runner must receive, and
    // named is text the message must contain.
    int messages;
    size_t jobs;
    const char* named;
};

// Answers a message box with OK and keeps its text.
class KeptMessage : public wxExpectModalBase<wxMessageDialog, KeptMessage>
{
public:
    explicit KeptMessage(wxString* text) : text(text) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ("Error Printing", dialog->GetTitle());
        *text = dialog->GetMessage();
        return wxID_OK;
    }

private:
    wxString* text;
};

TEST(MultiVersionPrintingTest, FailedJobsAreToldInOneMessageNamingEachAndACancelIsSilent)
{
    const FailureCase cases[] = {
        {PrintJobRunner::Outcome::kFailed, false, true, 1, 1, "\"Laser\" could not print this job:\n    Quiz"},
        {PrintJobRunner::Outcome::kFailed, true, true, 1, 2,
         "\"Laser\" could not print these jobs:\n    Quiz\n    Quiz-Answers"},
        {PrintJobRunner::Outcome::kNoPrinter, true, true, 1, 2, "\"Laser\" is not available any more"},
        // A printer gone since the options listed it gets no job at all.
        {PrintJobRunner::Outcome::kPrinted, true, false, 1, 0, "\"Laser\" is not available any more"},
        {PrintJobRunner::Outcome::kCancelled, true, true, 0, 2, ""},
    };
    for (const FailureCase& c : cases)
    {
        SCOPED_TRACE(c.named);
        // When printerThere is false, only "Office Laser" is listed, so "Laser" is missing when
        // printing starts and no job is sent.
        FixedPrinterList printers(c.printerThere ? std::vector<wxString>{"Office Laser", "Laser"}
                                                 : std::vector<wxString>{"Office Laser"});
        ArithmeticSheet sheet;
        const Snapshot before(sheet.document());
        std::vector<Job> jobs;
        MemoryPrintJobRunner runner(&jobs, c.outcome);
        MultiVersionPrinting printing(&sheet.document(), [](Document*) {});
        Choices choices;
        choices.versions = 2;
        choices.answerSheets = c.answerSheets;
        bool ok = true;
        wxString message;
        // A cancel must show no message, so no dialog is expected in that case.
        if (c.messages == 0)
            ok = printing.ToPrinter(runner, nullptr, "Laser", "Quiz", choices);
        else
            wxTEST_DIALOG(ok = printing.ToPrinter(runner, nullptr, "Laser", "Quiz", choices),
                          KeptMessage(&message).Describe("Error Printing"));
        // ToPrinter returns true only in the case that shows no message.
        EXPECT_EQ(c.messages == 0, ok);
        EXPECT_EQ(c.jobs, jobs.size());
        if (c.messages > 0)
        {
            // The kept message must itself begin with "Error Printing", the same words as the
            // dialog title.
            EXPECT_TRUE(message.StartsWith("Error Printing")) << message;
            EXPECT_NE(wxNOT_FOUND, message.Find(c.named)) << message;
        }
        // The open document must be fully restored after failures as well.
        EXPECT_TRUE(before == Snapshot(sheet.document()));
    }
}

TEST(MultiVersionPrintingTest, AFailingPdfDocumentStopsAndIsReported)
{
    ArithmeticSheet sheet;
    const Snapshot before(sheet.document());
    MultiVersionPrinting printing(&sheet.document(), [](Document*) {});
    RecordingPdfDocument pdf;
    // Sets failed to true on the recording PDF so that ToPdf must report failure.
    pdf.failed = true;
    Choices choices;
    choices.versions = 5;
    EXPECT_FALSE(printing.ToPdf(pdf, choices));
    // A failed PDF must still leave the open document exactly as it began.
    EXPECT_TRUE(before == Snapshot(sheet.document()));
}
}
