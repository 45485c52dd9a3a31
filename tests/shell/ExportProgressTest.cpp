#include "shell/ExportProgress.h"

#include <gtest/gtest.h>
#include <wx/progdlg.h>

#include "support/ShownProgress.h"

// The dialog comes with the page count, even a document of no pages (a dialog refuses a maximum
// of 0), follows each page and goes with the progress.
TEST(ExportProgressTest, ShowsEachPageAndGoesWhenDone)
{
    for (int pages : {0, 3})
    {
        SCOPED_TRACE(pages);
        {
            ExportProgress progress;
            const auto report = progress.Report();
            report(0, pages);
            wxProgressDialog* dialog = ShownProgress();
            ASSERT_NE(nullptr, dialog);
            EXPECT_EQ(pages == 0 ? 1 : pages, dialog->GetRange());
            for (int page = 1; page <= pages; ++page)
            {
                report(page, pages);
                EXPECT_EQ(page, dialog->GetValue());
            }
        }
        EXPECT_EQ(nullptr, ShownProgress());
    }
}
