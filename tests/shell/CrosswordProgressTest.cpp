/*
 * Checks that a ProgressWindow made by ForCrossword shows a "Progress..." dialog while a crossword
 * is generated and removes it when the ProgressWindow is destroyed. The first test watches the
 * windows from inside the random source, which the generation calls as it runs. It also checks
 * that the top window is disabled meanwhile and enabled again afterwards. The second test drives
 * Report directly: no dialog exists before the first report, the range is at least one, and once
 * the bar reaches its range the dialog hides and stays hidden.
 */
#include "shell/ProgressWindow.h"

#include <cstdint>
#include <memory>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/progdlg.h>
#include <wx/toplevel.h>

#include "model/RandomSource.h"
#include "puzzles/CrosswordPuzzle.h"
#include "support/SampleWordLists.h"
#include "support/ShownProgress.h"

// A generation handed the crossword's window shows an application-modal dialog while it runs,
// gone with the window.
TEST(CrosswordProgressTest, ProgressDialogShowsApplicationModallyWhileGenerating)
{
    // One sighting of the shown dialog is enough, while a single sighting of an enabled top window
    // clears othersDisabled.
    bool sawDialog = false;
    bool othersDisabled = true;
    std::uint32_t state = 17;
    RandomSource::SetScript([&] {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* top = dynamic_cast<wxTopLevelWindow*>(window); top && top->GetTitle() == "Progress...")
                sawDialog = sawDialog || top->IsShown();
        if (wxWindow* host = wxTheApp->GetTopWindow())
            othersDisabled = othersDisabled && !host->IsEnabled();
        // A fixed multiply-and-add step; bits 16 to 30 are returned, so every draw lies in
        // 0..32767.
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFF);
    });
    const auto animals = SampleWordLists::Of({"camel", "dolphin", "elephant", "giraffe", "kangaroo", "koala", "lion",
                                              "monkey", "otter", "parrot", "penguin", "rabbit", "tiger", "turtle", "zebra"});
    std::unique_ptr<CrosswordPuzzle> puzzle;
    {
        // The inner scope ends the ProgressWindow right after generation, so the checks below see
        // the windows without it.
        ProgressWindow progress = ProgressWindow::ForCrossword();
        puzzle = std::make_unique<CrosswordPuzzle>(animals, CrosswordOptions().MinAttempts(10).MaxAttempts(100),
                                                   &progress);
    }
    // Cleared so later tests draw without this script.
    RandomSource::SetScript({});
    EXPECT_TRUE(sawDialog);
    EXPECT_TRUE(othersDisabled);
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* top = dynamic_cast<wxTopLevelWindow*>(window))
            EXPECT_NE("Progress...", top->GetTitle()) << "the progress dialog outlived the generation";
    if (wxWindow* host = wxTheApp->GetTopWindow())
        EXPECT_TRUE(host->IsEnabled());
}

// The dialog comes with the first report, with its range (at least one), follows the reports,
// hides itself at the end and takes no report after that; it goes with the progress.
TEST(CrosswordProgressTest, TheBarFollowsTheReportsUntilItHidesAtTheEnd)
{
    // A total of 0 checks that the range is raised to 1.
    for (int total : {0, 50})
    {
        SCOPED_TRACE(total);
        {
            ProgressWindow progress = ProgressWindow::ForCrossword();
            const auto report = [&progress](int done, int all) { progress.Report(done, all); };
            EXPECT_EQ(nullptr, ShownProgress());
            report(0, total);
            wxProgressDialog* dialog = ShownProgress();
            ASSERT_NE(nullptr, dialog);
            EXPECT_EQ("Progress...", dialog->GetTitle());
            EXPECT_EQ("Generating Puzzle...", dialog->GetMessage());
            const int range = total == 0 ? 1 : total;
            EXPECT_EQ(range, dialog->GetRange());
            EXPECT_TRUE(dialog->IsShown());
            if (total > 0)
            {
                report(20, total);
                EXPECT_EQ(20, dialog->GetValue());
            }
            // Reaching the range, e.g. 1 of 1 when total is 0, hides the dialog; the repeated
            // report must not show it again.
            report(range, range);
            EXPECT_FALSE(dialog->IsShown());
            report(range, range);
            EXPECT_FALSE(dialog->IsShown());
        }
        // Once the ProgressWindow is gone, no progress dialog is left.
        EXPECT_EQ(nullptr, ShownProgress());
    }
}
