#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <wx/filefn.h>

#include "model/SafeFileWriter.h"
#include "puzzles/WordListFile.h"
#include "quiz/CustomQuestion.h"
#include "quiz/QuestionDatabase.h"
#include "support/ScopedWriteFaults.h"
#include "support/TestSupport.h"

using Bytes = std::vector<unsigned char>;
using TestSupport::ReadAll;
using TestSupport::WriteAll;

// A disk that fills in the middle of a copy into a file of two names, on a file system that cannot
// reserve room beforehand (ext2): the file holds part of the new version, and the save says where
// the complete one is kept (NAME.new-XXXXXX). That kept version used to be found by no open: the
// next open of either name read the mixed file ("Invalid file format"), and appends to it (the
// question bank's, the word database's) went through. Now every open finds it, from either name,
// appends wait until it is settled, and finishing the save gives both names the whole version.
TEST(FullDiskInPlaceTest, AVersionKeptAtAFullDiskIsOfferedFromEveryNameAndAppendsWait)
{
    TestSupport::Ext2FileSystem disk(2 * 1024 * 1024);
    if (!disk.IsMounted())
        GTEST_SKIP() << "no ext2 file system can be mounted here: " << disk.GetReason();
    ASSERT_TRUE(wxMkdir(disk.File("one")));
    ASSERT_TRUE(wxMkdir(disk.File("two")));
    const wxString path = disk.File("one/unit 6.swd");
    const wxString other = disk.File("two/unit 6 for Ann.swd");
    const Bytes old(4000, 'o');
    Bytes fresh(60000);
    for (size_t i = 0; i < fresh.size(); ++i)
        fresh[i] = static_cast<unsigned char>('a' + i % 23);
    WriteAll(path, old);
    ASSERT_EQ(0, ::link(path.fn_str(), other.fn_str()));
    // Room for the new version beside the file, not for the file to grow into as well.
    disk.Fill("filler", fresh.size() + 24 * 1024);

    wxString error;
    EXPECT_FALSE(SafeFileWriter::WriteFile(path, fresh.data(), fresh.size(), &error));
    const wxString said = "No space left on device\nThe file now holds part of the new version. The complete new "
                          "version is kept as ";
    ASSERT_TRUE(error.StartsWith(said + disk.File("one/unit 6.swd.new-"))) << error;
    const wxString kept = error.Mid(said.length()).BeforeLast('.');
    ASSERT_EQ(fresh, ReadAll(kept));
    const Bytes mixed = ReadAll(path);
    ASSERT_NE(old, mixed);
    ASSERT_NE(fresh, mixed);

    EXPECT_EQ(kept, SafeFileWriter::FindUnfinished(path));
    EXPECT_EQ(kept, SafeFileWriter::FindUnfinished(other));
    {
        SCOPED_TRACE("appends wait until the save is settled");
        CustomQuestion question(TextQuestionFields().Text("Name a moon.").Description("moons"), "Titan.");
        for (const wxString& name : {path, other})
        {
            wxString reason;
            EXPECT_FALSE(QuestionDatabase(name).Append(question, &reason));
            EXPECT_TRUE(reason.StartsWith("The last save of " + name + " did not finish")) << reason;
            reason.clear();
            EXPECT_FALSE(WordListFile::AppendToDatabase(name, {{"moon", "goes round"}}, {}, reason));
            EXPECT_TRUE(reason.StartsWith("The last save of " + name + " did not finish")) << reason;
        }
        EXPECT_EQ(mixed, ReadAll(path));
    }

    ASSERT_EQ(0, ::unlink(disk.File("filler").fn_str()));
    EXPECT_TRUE(SafeFileWriter::FinishUnfinished(other, kept, &error)) << error;
    EXPECT_EQ(fresh, ReadAll(path));
    EXPECT_EQ(fresh, ReadAll(other));
    EXPECT_FALSE(wxFileExists(kept));
    EXPECT_EQ("", SafeFileWriter::FindUnfinished(path));
    EXPECT_EQ("", SafeFileWriter::FindUnfinished(other));
}

// The disk fills just before the complete version kept beside a file of two names is marked as the
// file's (another program took the last blocks; marks take a block of their own on ext2). The mark
// failing was passed over: the copy went ahead with a version no other name could find, and the
// disk, full, stopped it part-way, so the file held part of each version and the other name opened
// as "Invalid file format". Now nothing is written in place when the version cannot be marked, as
// when the file itself cannot be: both names keep the old version whole, and the save says why.
TEST(FullDiskInPlaceTest, AKeptVersionThatCannotBeMarkedStopsTheSaveBeforeItsFirstByte)
{
    TestSupport::Ext2FileSystem disk(2 * 1024 * 1024);
    if (!disk.IsMounted())
        GTEST_SKIP() << "no ext2 file system can be mounted here: " << disk.GetReason();
    ASSERT_TRUE(wxMkdir(disk.File("one")));
    ASSERT_TRUE(wxMkdir(disk.File("two")));
    const wxString path = disk.File("one/unit 7.swd");
    const wxString other = disk.File("two/unit 7 for Ann.swd");
    const Bytes old(4000, 'o');
    const Bytes fresh(60000, 'n');
    WriteAll(path, old);
    ASSERT_EQ(0, ::link(path.fn_str(), other.fn_str()));

    SafeFileWriter::Faults faults;
    faults.atStep = [&disk](SafeFileWriter::Step step, const wxString&) {
        if (step != SafeFileWriter::STEP_IN_PLACE)
            return;
        disk.Fill("filler", 0);
        // The last blocks one at a time, which a single large file leaves.
        const Bytes block(1024, 'f');
        for (int n = 0; n < 4096; ++n)
        {
            const int fd = ::open(disk.File("filler " + std::to_string(n)).fn_str(), O_WRONLY | O_CREAT, 0600);
            const bool wrote = fd >= 0 && ::write(fd, block.data(), block.size()) == ssize_t(block.size());
            if (fd >= 0)
                ::close(fd);
            if (!wrote)
                break;
        }
    };
    wxString error;
    {
        ScopedWriteFaults full(faults);
        EXPECT_FALSE(SafeFileWriter::WriteFile(path, fresh.data(), fresh.size(), &error));
    }
    EXPECT_EQ("No space left on device", error);
    EXPECT_EQ(old, ReadAll(path));
    EXPECT_EQ(old, ReadAll(other));
    EXPECT_EQ(std::vector<wxString>{"unit 7.swd"}, TestSupport::FilesIn(disk.File("one")));
    EXPECT_EQ("", SafeFileWriter::FindUnfinished(path));
    EXPECT_EQ("", SafeFileWriter::FindUnfinished(other));
}
