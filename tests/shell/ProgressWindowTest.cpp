#include "shell/ProgressWindow.h"

#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/progdlg.h>

#include "kinds/algebra/Equation.h"
#include "kinds/basic/Arithmetic.h"
#include "model/Document.h"
#include "model/Page.h"
#include "model/RandomSource.h"
#include "support/ProgressListener.h"
#include "support/SampleDocuments.h"
#include "support/ShownProgress.h"

namespace
{
// The same math sheet every time it is made from the same seed: directions, integers and
// equations with fractions.
std::unique_ptr<Document> MathSheet()
{
    RandomSource::Seed(12);
    auto sheet = std::make_unique<Document>("sheet.swd", 1);
    sheet->SetProjID(PROJECT_MATH);
    sheet->AddHeading({"Review", "Math 7", ""});
    for (int run = 0; run < 4; ++run)
    {
        sheet->AddDirections(run % 2 ? "Solve." : "Add.");
        for (int i = 0; i < 8; ++i)
            sheet->Add(run % 2 ? static_cast<Question*>(new Equation(EquationOptions().Type(i % 6).Fractions(true)))
                               : new Arithmetic(ArithmeticOptions().Operation(i % 3).Min(10).Max(99)));
    }
    sheet->SetLayout();
    return sheet;
}
}

// The export's dialog comes with the page count, even for a document of no pages (a dialog
// refuses a maximum of 0), follows each page and goes with the progress.
TEST(ProgressWindowTest, ShowsEachPageAndGoesWhenDone)
{
    for (int pages : {0, 3})
    {
        SCOPED_TRACE(pages);
        {
            ProgressWindow progress("Exporting...");
            const auto report = [&progress](int done, int total) { progress.Report(done, total); };
            report(0, pages);
            wxProgressDialog* dialog = ShownProgress();
            ASSERT_NE(nullptr, dialog);
            EXPECT_EQ(pages == 0 ? 1 : pages, dialog->GetRange());
            EXPECT_EQ("Exporting...", dialog->GetMessage());
            for (int page = 1; page <= pages; ++page)
            {
                report(page, pages);
                EXPECT_EQ(page, dialog->GetValue());
            }
        }
        EXPECT_EQ(nullptr, ShownProgress());
    }
}

// A command that may be long shows nothing while it is short, and its progress, where it stands,
// once it has run for the time given; what it reports later moves the bar on.
TEST(ProgressWindowTest, ComesOnlyOnceTheCommandRanLong)
{
    {
        ProgressWindow quick("Regenerating...", std::chrono::hours(1));
        const auto report = [&quick](int done, int total) { quick.Report(done, total); };
        for (int done = 0; done <= 500; ++done)
            report(done, 500);
        EXPECT_EQ(nullptr, ShownProgress());
    }
    const auto started = std::chrono::steady_clock::now();
    ProgressWindow slow("Regenerating...", std::chrono::milliseconds(50));
    const auto report = [&slow](int done, int total) { slow.Report(done, total); };
    report(0, 2000);
    report(10, 2000);
    // Looked at only while the command is still short: a busy machine may take longer than that
    // to come here.
    if (std::chrono::steady_clock::now() - started < std::chrono::milliseconds(50))
        EXPECT_EQ(nullptr, ShownProgress());
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    report(700, 2000);
    wxProgressDialog* dialog = ShownProgress();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(2000, dialog->GetRange());
    EXPECT_EQ(700, dialog->GetValue());
    EXPECT_EQ("Regenerating...", dialog->GetMessage());
    report(1500, 2000);
    EXPECT_EQ(1500, dialog->GetValue());
}

// A regenerate that shows its progress gives the same sheet as one that does not, and the pages,
// still showing the items being replaced, may be drawn while the dialog lets them repaint.
TEST(ProgressWindowTest, ARegenerateShowsItsProgressAndGivesTheSameSheet)
{
    std::unique_ptr<Document> quiet = MathSheet();
    RandomSource::Seed(30);
    quiet->Regenerate();
    std::unique_ptr<Document> followed = MathSheet();
    RandomSource::Seed(30);
    int reports = 0;
    bool shown = true;
    {
        ProgressWindow progress("Regenerating...");
        wxBitmap canvas(Page::kWidth, Page::kHeight, 24);
        ProgressListener listener([&](int done, int total) {
            progress.Report(done, total);
            ++reports;
            shown = shown && ShownProgress() != nullptr;
            wxMemoryDC dc(canvas);
            followed->GetPage(1)->Draw(dc);
        });
        followed->Regenerate(&listener);
    }
    EXPECT_EQ(nullptr, ShownProgress());
    EXPECT_TRUE(shown);
    // One report as it starts, one for each item and one at the end.
    EXPECT_EQ(quiet->GetNumItems() + 2, reports);
    EXPECT_EQ(SampleDocuments::FileBytes(*quiet), SampleDocuments::FileBytes(*followed));
}

// A regenerate has one dialog, its document's: a crossword document's regenerate is its puzzle's
// generation and shows the puzzle's dialog at once; any other's shows the sheet's once it has run
// long.
TEST(ProgressWindowTest, ARegenerateHasTheOneDialogOfItsDocument)
{
    Document crossword("cross.swd", 1);
    crossword.SetProjID(PROJECT_CROSSWORD);
    {
        ProgressWindow progress = ProgressWindow::ForRegenerate(crossword);
        progress.Report(0, 10);
        wxProgressDialog* dialog = ShownProgress();
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ("Generating Puzzle...", dialog->GetMessage());
    }
    EXPECT_EQ(nullptr, ShownProgress());

    std::unique_ptr<Document> sheet = MathSheet();
    const auto started = std::chrono::steady_clock::now();
    ProgressWindow progress = ProgressWindow::ForRegenerate(*sheet);
    progress.Report(0, 10);
    if (std::chrono::steady_clock::now() - started < ProgressWindow::kLongCommand)
        EXPECT_EQ(nullptr, ShownProgress());
    std::this_thread::sleep_for(ProgressWindow::kLongCommand + std::chrono::milliseconds(100));
    progress.Report(5, 10);
    wxProgressDialog* dialog = ShownProgress();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("Regenerating...", dialog->GetMessage());
}
