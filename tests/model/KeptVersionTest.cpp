#include <gtest/gtest.h>

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "model/SafeFileWriter.h"
#include "support/ScopedWriteFaults.h"
#include "support/TestSupport.h"

using Bytes = std::vector<unsigned char>;
using TestSupport::FilesIn;
using TestSupport::NoAttributesFileSystem;
using TestSupport::ReadAll;
using TestSupport::TempDir;
using TestSupport::TempWorkingDir;
using TestSupport::WriteAll;

namespace
{
// How a save of N1 into a file of two names stops in the middle of its copy.
enum class Stop
{
    KILLED,    // the process ends: N1 stays under its hidden kept name
    DISK_FULL  // the save fails and tells the teacher where N1 is kept (NAME.new-XXXXXX)
};

// Saves the bytes to the path and stops it that way once 1,000 bytes of the copy are written;
// true when it stopped there.
bool SaveStoppedPartWay(const wxString& path, const Bytes& bytes, Stop stop)
{
    SafeFileWriter::Faults faults;
    if (stop == Stop::DISK_FULL)
    {
        faults.failInPlaceAfterBytes = 1000;
        faults.failInPlaceError = ENOSPC;
        ScopedWriteFaults full(faults);
        wxString error;
        return !SafeFileWriter::WriteFile(path, bytes.data(), bytes.size(), &error) &&
               error.Contains("The complete new version is kept as");
    }
    const pid_t child = ::fork();
    if (child == 0)
    {
        faults.endInPlaceAfterBytes = 1000;
        SafeFileWriter::SetFaultsForTesting(faults);
        SafeFileWriter::WriteFile(path, bytes.data(), bytes.size(), nullptr);
        ::_exit(1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 9;
}
}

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

// On a file system that keeps no attributes and has hard links (bindfs --xattr-none here; NFS
// version 3 alike), with the user's state folder (and so its record) in a folder of the test's.
class KeptVersionWithoutAttributesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!plain.IsMounted())
            GTEST_SKIP() << "no file system without attributes can be mounted here: " << plain.GetReason();
    }
    // d1/t.swd holding the old version, with a second name d2/u.swd, in folders of their own.
    void MakeTwoNames(const wxString& tag)
    {
        d1 = plain.File("d1" + tag);
        d2 = plain.File("d2" + tag);
        ASSERT_TRUE(wxMkdir(d1) && wxMkdir(d2));
        t = d1 + "/t.swd";
        u = d2 + "/u.swd";
        WriteAll(t, old);
        ASSERT_EQ(0, ::link(t.fn_str(), u.fn_str()));
    }

    const TempWorkingDir home;
    const NoAttributesFileSystem plain;
    const Bytes old = Bytes(3000, 'o');
    const Bytes n1 = Bytes(5000, '1');
    const Bytes n2 = Bytes(4000, '2');
    wxString d1, d2, t, u;
};

// The file cannot carry the mark of the save that kept N1, so N1 was found only beside the name it
// was saved through, offered while its bytes differed from the file's, and "Finish Saving" from
// d1/t.swd put N1 over N2 saved since through d2/u.swd. The user's record in the state folder now
// carries the marks: N1 is offered from both names while the file holds what its stopped copy
// left, finished from either, and never offered or finished once N2 is saved.
TEST_F(KeptVersionWithoutAttributesTest, AKeptVersionIsOfferedFromEveryNameAndNeverFinishedOverALaterSave)
{
    int row = 0;
    for (const Stop stop : {Stop::KILLED, Stop::DISK_FULL})
        for (const bool laterSave : {true, false})
        {
            SCOPED_TRACE(wxString::Format("%s, then %s", stop == Stop::KILLED ? "killed" : "disk full",
                                          laterSave ? "N2 saved through d2/u.swd" : "finished from d2/u.swd"));
            ASSERT_NO_FATAL_FAILURE(MakeTwoNames(wxString::Format("-%d", row++)));
            ASSERT_TRUE(SaveStoppedPartWay(t, n1, stop));
            const Bytes mixed = ReadAll(t);
            ASSERT_NE(old, mixed);
            ASSERT_NE(n1, mixed);

            const wxString kept = SafeFileWriter::FindUnfinished(t);
            ASSERT_TRUE(kept.StartsWith(d1 + "/")) << kept;
            EXPECT_EQ(n1, ReadAll(kept));
            EXPECT_EQ(kept, SafeFileWriter::FindUnfinished(u)) << "offered from the other name";
            wxString error;
            if (!laterSave)
            {
                ASSERT_TRUE(SafeFileWriter::FinishUnfinished(u, kept, &error)) << error;
                EXPECT_EQ(n1, ReadAll(t));
                EXPECT_EQ(n1, ReadAll(u));
                EXPECT_EQ("", SafeFileWriter::FindUnfinished(t));
                EXPECT_EQ("", SafeFileWriter::FindUnfinished(u));
                continue;
            }
            ASSERT_TRUE(SafeFileWriter::WriteFile(u, n2.data(), n2.size(), &error)) << error;
            ASSERT_EQ(n2, ReadAll(t));
            for (const wxString& opened : {t, u})
            {
                SCOPED_TRACE(opened);
                wxString setAside;
                EXPECT_EQ("", SafeFileWriter::FindUnfinished(opened, &setAside));
                EXPECT_EQ("", setAside);
                EXPECT_FALSE(SafeFileWriter::FinishUnfinished(opened, kept, &error));
                EXPECT_EQ(n2, ReadAll(t));
                EXPECT_EQ(n2, ReadAll(u));
            }
            if (stop == Stop::KILLED)
                EXPECT_EQ(std::vector<wxString>{"t.swd"}, FilesIn(d1)) << "the superseded hidden copy goes";
            else
                EXPECT_EQ(n1, ReadAll(kept)) << "the copy the teacher was told of stays";
        }
}

// Where N1 cannot be told older or newer than the file, it is neither offered to finish nor
// removed: at the open it is kept under a name a file dialog shows, beside the name it was saved
// through, and that name is given to be told to the teacher, once. So it is when the record names
// the save that kept N1 but the file was changed since by other means (another program wrote N2
// into it through d2/u.swd, or another user's program, whose record is its own), and when the
// record has lost the save (the state folder emptied, or another one named).
TEST_F(KeptVersionWithoutAttributesTest, AVersionThatCannotBeToldOlderIsKeptAsideAndTold)
{
    int row = 0;
    for (const bool recordLost : {false, true})
    {
        SCOPED_TRACE(recordLost ? "the record lost" : "N2 written by another program");
        ASSERT_NO_FATAL_FAILURE(MakeTwoNames(wxString::Format("-%d", row++)));
        ASSERT_TRUE(SaveStoppedPartWay(t, n1, Stop::KILLED));
        ASSERT_FALSE(SafeFileWriter::FindUnfinished(u).empty());
        wxString state;
        if (recordLost)
            ASSERT_TRUE(wxGetEnv("XDG_STATE_HOME", &state) && wxFileName::Rmdir(state, wxPATH_RMDIR_RECURSIVE));
        else
            WriteAll(u, n2);
        const Bytes now = ReadAll(t);

        wxString setAside;
        EXPECT_EQ("", SafeFileWriter::FindUnfinished(t, &setAside));
        ASSERT_TRUE(setAside.StartsWith(d1 + "/t.swd.new-")) << "not told: " << setAside;
        EXPECT_EQ(n1, ReadAll(setAside)) << "the kept version stays whole";
        for (const wxString& opened : {t, u})
        {
            SCOPED_TRACE(opened);
            wxString again;
            EXPECT_EQ("", SafeFileWriter::FindUnfinished(opened, &again));
            EXPECT_EQ("", again) << "told once";
            wxString error;
            EXPECT_FALSE(SafeFileWriter::FinishUnfinished(opened, setAside, &error));
            EXPECT_EQ(now, ReadAll(opened));
        }
        EXPECT_EQ(n1, ReadAll(setAside));
        EXPECT_EQ(2u, FilesIn(d1).size());
    }
}

// Without attributes and without a state folder the record can be kept in (its place is a file),
// a stopped copy into a file of two names could be found from no name and told from no later
// save: nothing is written, and the teacher is told why.
TEST_F(KeptVersionWithoutAttributesTest, NoCopyInPlaceIsMadeWhereTheRecordCannotBeKept)
{
    ASSERT_NO_FATAL_FAILURE(MakeTwoNames(""));
    wxString state;
    ASSERT_TRUE(wxGetEnv("XDG_STATE_HOME", &state));
    const wxString blocked = home.File("not a folder");
    WriteAll(blocked, Bytes(1, 'x'));
    ASSERT_TRUE(wxSetEnv("XDG_STATE_HOME", blocked));
    wxString error;
    const bool saved = SafeFileWriter::WriteFile(u, n1.data(), n1.size(), &error);
    wxSetEnv("XDG_STATE_HOME", state);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(error.Contains("keeps no attributes") && error.Contains(blocked + "/slatewise") &&
                error.Contains("Nothing was written."))
        << error;
    EXPECT_EQ(old, ReadAll(t));
    EXPECT_EQ(old, ReadAll(u));
    EXPECT_EQ(std::vector<wxString>{"t.swd"}, FilesIn(d1));
    EXPECT_EQ(std::vector<wxString>{"u.swd"}, FilesIn(d2));
}
