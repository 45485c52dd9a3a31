#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>
#include <vector>
#include <wx/filefn.h>

#include "model/SafeFileWriter.h"
#include "support/ScopedWriteFaults.h"
#include "support/TestSupport.h"

using Bytes = std::vector<unsigned char>;
using TestSupport::ReadAll;
using TestSupport::TempDir;
using TestSupport::WriteAll;

// A document of two names in two folders, d1/t.swd and d2/u.swd. A save of N1 through d1/t.swd
// meets a full disk in the middle of its copy into the file: the file holds part of each version,
// and N1 is kept beside it under a name the teacher is told (t.swd.new-XXXXXX), which the next
// open of either name offers to finish. While that question is up in one window, another window
// saves N2 whole through d2/u.swd; the told copy of N1 stays where the teacher was told it is.
// "Finish Saving" in the first window must then refuse, whichever name it was opened by: N1 over
// the file would throw N2 away. No test saw this refusal: taken out, every test still passed.
TEST(KeptVersionTest, FinishingIsRefusedOnceTheFileWasSavedAgainThroughAnyName)
{
    const Bytes old(3000, 'o');
    const Bytes n1(5000, '1');
    const Bytes n2(4000, '2');
    for (const bool openedByTheOtherName : {false, true})
    {
        SCOPED_TRACE(openedByTheOtherName ? "offered through d2/u.swd" : "offered through d1/t.swd");
        TempDir d1, d2;
        const wxString t = d1.File("t.swd");
        const wxString u = d2.File("u.swd");
        WriteAll(t, old);
        ASSERT_EQ(0, ::link(t.fn_str(), u.fn_str()));
        wxString error;
        {
            SafeFileWriter::Faults faults;
            faults.failInPlaceAfterBytes = 1000;
            faults.failInPlaceError = ENOSPC;
            ScopedWriteFaults full(faults);
            ASSERT_FALSE(SafeFileWriter::WriteFile(t, n1.data(), n1.size(), &error));
        }
        const wxString opened = openedByTheOtherName ? u : t;
        const wxString kept = SafeFileWriter::FindUnfinished(opened);
        ASSERT_FALSE(kept.empty()) << error;
        ASSERT_EQ(n1, ReadAll(kept));

        ASSERT_TRUE(SafeFileWriter::WriteFile(u, n2.data(), n2.size(), &error)) << error;
        ASSERT_EQ(n2, ReadAll(t));

        EXPECT_FALSE(SafeFileWriter::FinishUnfinished(opened, kept, &error));
        EXPECT_EQ("The file was saved again since that save stopped: it holds a later version than the one kept, "
                  "which is not copied over it.",
                  error);
        EXPECT_EQ(n2, ReadAll(t));
        EXPECT_EQ(n2, ReadAll(u));
        EXPECT_EQ(n1, ReadAll(kept)) << "the copy the teacher was told of stays";
        EXPECT_EQ("", SafeFileWriter::FindUnfinished(t));
        EXPECT_EQ("", SafeFileWriter::FindUnfinished(u));
    }
}
