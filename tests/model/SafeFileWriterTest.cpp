#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <wx/dir.h>
#include <wx/filefn.h>

#include "model/SafeFileWriter.h"
#include "support/ScopedWriteFaults.h"
#include "support/TestSupport.h"

using Bytes = std::vector<unsigned char>;
using TestSupport::FilesIn;
using TestSupport::ReadAll;
using TestSupport::TempDir;
using TestSupport::WriteAll;

namespace
{
const Bytes kOld = {'o', 'l', 'd', 0x01, 0xFF};
const Bytes kNew = {'n', 'e', 'w', ' ', 'c', 'o', 'n', 't', 'e', 'n', 't', 0x01};

// A user and group id no file of the test machine belongs to.
constexpr uid_t kOtherUser = 12345;
constexpr gid_t kOtherGroup = 12346;

struct stat StatOf(const wxString& path)
{
    struct stat st{};
    EXPECT_EQ(0, ::stat(path.fn_str(), &st)) << path;
    return st;
}

struct stat LinkStatOf(const wxString& path)
{
    struct stat st{};
    EXPECT_EQ(0, ::lstat(path.fn_str(), &st)) << path;
    return st;
}

bool Save(const wxString& path, const Bytes& bytes, wxString* error = nullptr)
{
    return SafeFileWriter::WriteFile(path, bytes.data(), bytes.size(), error);
}

// Sets a file's modification time some seconds before now.
void Age(const wxString& path, int seconds)
{
    struct timeval times[2];
    gettimeofday(&times[0], nullptr);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(0, ::utimes(path.fn_str(), times));
}
}

// Each case prepares the folder, saves kNew to "doc.swd" and checks what the user's files are
// afterwards. The tests run as root in CI, where permissions are no obstacle: each case says what
// it needs and is skipped, with its reason, only where it cannot be made.
TEST(SafeFileWriterTest, TheUsersFileStaysWhatItWas)
{
    const bool root = geteuid() == 0;
    struct Case
    {
        const char* name;
        void (*prepare)(const TempDir& dir);
        void (*check)(const TempDir& dir);
        const char* error;   // nullptr: the save succeeds
        bool needsRoot;
    };
    const Case cases[] = {
        {"a symbolic link is followed and stays a link",
         [](const TempDir& dir) {
             ASSERT_TRUE(wxMkdir(dir.File("synced")));
             WriteAll(dir.File("synced/real.swd"), kOld);
             ASSERT_EQ(0, ::symlink(dir.File("synced/real.swd").fn_str(), dir.File("doc.swd").fn_str()));
         },
         [](const TempDir& dir) {
             EXPECT_TRUE(S_ISLNK(LinkStatOf(dir.File("doc.swd")).st_mode));
             EXPECT_EQ(kNew, ReadAll(dir.File("synced/real.swd")));
             EXPECT_EQ(std::vector<wxString>{"real.swd"}, FilesIn(dir.File("synced")));
         },
         nullptr, false},
        {"a relative link through a second link",
         [](const TempDir& dir) {
             ASSERT_TRUE(wxMkdir(dir.File("a")));
             ASSERT_TRUE(wxMkdir(dir.File("b")));
             WriteAll(dir.File("b/real.swd"), kOld);
             ASSERT_EQ(0, ::symlink("../b/real.swd", dir.File("a/middle.swd").fn_str()));
             ASSERT_EQ(0, ::symlink("a/middle.swd", dir.File("doc.swd").fn_str()));
         },
         [](const TempDir& dir) {
             EXPECT_TRUE(S_ISLNK(LinkStatOf(dir.File("doc.swd")).st_mode));
             EXPECT_TRUE(S_ISLNK(LinkStatOf(dir.File("a/middle.swd")).st_mode));
             EXPECT_EQ(kNew, ReadAll(dir.File("b/real.swd")));
         },
         nullptr, false},
        {"a link to a file not there yet makes that file",
         [](const TempDir& dir) { ASSERT_EQ(0, ::symlink("later.swd", dir.File("doc.swd").fn_str())); },
         [](const TempDir& dir) {
             EXPECT_TRUE(S_ISLNK(LinkStatOf(dir.File("doc.swd")).st_mode));
             EXPECT_EQ(kNew, ReadAll(dir.File("later.swd")));
         },
         nullptr, false},
        {"a private file stays private",
         [](const TempDir& dir) {
             WriteAll(dir.File("doc.swd"), kOld);
             ASSERT_EQ(0, ::chmod(dir.File("doc.swd").fn_str(), 0600));
         },
         [](const TempDir& dir) { EXPECT_EQ(0600u, StatOf(dir.File("doc.swd")).st_mode & 07777); },
         nullptr, false},
        {"a group-writable file keeps its mode",
         [](const TempDir& dir) {
             WriteAll(dir.File("doc.swd"), kOld);
             ASSERT_EQ(0, ::chmod(dir.File("doc.swd").fn_str(), 0664));
         },
         [](const TempDir& dir) { EXPECT_EQ(0664u, StatOf(dir.File("doc.swd")).st_mode & 07777); },
         nullptr, false},
        {"a read-only file is refused, for its owner and for root alike",
         [](const TempDir& dir) {
             WriteAll(dir.File("doc.swd"), kOld);
             ASSERT_EQ(0, ::chmod(dir.File("doc.swd").fn_str(), 0444));
         },
         [](const TempDir& dir) {
             EXPECT_EQ(kOld, ReadAll(dir.File("doc.swd")));
             EXPECT_EQ(0444u, StatOf(dir.File("doc.swd")).st_mode & 07777);
         },
         "The file is read-only.", false},
        {"another user's file keeps its owner and group",
         [](const TempDir& dir) {
             WriteAll(dir.File("doc.swd"), kOld);
             ASSERT_EQ(0, ::chown(dir.File("doc.swd").fn_str(), kOtherUser, kOtherGroup));
             ASSERT_EQ(0, ::chmod(dir.File("doc.swd").fn_str(), 0640));
         },
         [](const TempDir& dir) {
             const struct stat st = StatOf(dir.File("doc.swd"));
             EXPECT_EQ(kOtherUser, st.st_uid);
             EXPECT_EQ(kOtherGroup, st.st_gid);
             EXPECT_EQ(0640u, st.st_mode & 07777);
         },
         nullptr, true},
        {"a file with two names is written in place, so both show the new bytes",
         [](const TempDir& dir) {
             WriteAll(dir.File("doc.swd"), kOld);
             ASSERT_EQ(0, ::link(dir.File("doc.swd").fn_str(), dir.File("other-name.swd").fn_str()));
         },
         [](const TempDir& dir) {
             EXPECT_EQ(kNew, ReadAll(dir.File("other-name.swd")));
             const struct stat a = StatOf(dir.File("doc.swd"));
             const struct stat b = StatOf(dir.File("other-name.swd"));
             EXPECT_EQ(a.st_ino, b.st_ino);
             EXPECT_EQ(2u, a.st_nlink);
         },
         nullptr, false},
        {"a shorter save to a file with two names leaves no old tail",
         [](const TempDir& dir) {
             WriteAll(dir.File("doc.swd"), Bytes(5000, 'x'));
             ASSERT_EQ(0, ::link(dir.File("doc.swd").fn_str(), dir.File("other-name.swd").fn_str()));
         },
         [](const TempDir& dir) { EXPECT_EQ(kNew, ReadAll(dir.File("other-name.swd"))); }, nullptr, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && !root)
        {
            std::printf("skipped \"%s\": only root can give a file to another user\n", c.name);
            continue;
        }
        TempDir dir;
        c.prepare(dir);
        wxString error;
        const bool saved = Save(dir.File("doc.swd"), kNew, &error);
        if (c.error)
        {
            EXPECT_FALSE(saved);
            EXPECT_EQ(c.error, error);
        }
        else
        {
            EXPECT_TRUE(saved) << error;
            EXPECT_EQ(kNew, ReadAll(dir.File("doc.swd")));
        }
        c.check(dir);
        for (const wxString& name : FilesIn(dir.Path()))
            EXPECT_FALSE(SafeFileWriter::IsTemporaryName(name)) << name;
    }
}

TEST(SafeFileWriterTest, AFileTheUserMayNotWriteIsRefusedWithTheReason)
{
    if (geteuid() == 0)
    {
        // Root may write any file with a write permission bit: save as another user, into a
        // folder open to everyone, a file only root may write.
        TempDir dir;
        const wxString path = dir.File("doc.swd");
        WriteAll(path, kOld);
        ASSERT_EQ(0, ::chmod(path.fn_str(), 0644));
        ASSERT_EQ(0, ::chmod(dir.Path().fn_str(), 0777));
        ASSERT_EQ(0, ::seteuid(kOtherUser));
        wxString error;
        const bool saved = Save(path, kNew, &error);
        ASSERT_EQ(0, ::seteuid(0));
        EXPECT_FALSE(saved);
        EXPECT_EQ("Permission denied", error);
        EXPECT_EQ(kOld, ReadAll(path));
        return;
    }
    TempDir dir;
    const wxString path = dir.File("doc.swd");
    WriteAll(path, kOld);
    ASSERT_EQ(0, ::chmod(path.fn_str(), 0464));
    wxString error;
    EXPECT_FALSE(Save(path, kNew, &error));
    EXPECT_EQ("Permission denied", error);
    EXPECT_EQ(kOld, ReadAll(path));
}

// The copy into a file with several names overwrites the old bytes; it starts only once the new
// content is whole beside it, and a failure part-way keeps that content.
TEST(SafeFileWriterTest, AFailedWriteInPlaceLosesNeitherVersion)
{
    {
        SCOPED_TRACE("nothing copied yet");
        TempDir dir;
        WriteAll(dir.File("doc.swd"), kOld);
        ASSERT_EQ(0, ::link(dir.File("doc.swd").fn_str(), dir.File("other.swd").fn_str()));
        SafeFileWriter::Faults faults;
        faults.failInPlaceAfterBytes = 0;
        ScopedWriteFaults active(faults);
        wxString error;
        EXPECT_FALSE(Save(dir.File("doc.swd"), kNew, &error));
        EXPECT_EQ("Input/output error", error);
        EXPECT_EQ(kOld, ReadAll(dir.File("other.swd")));
        EXPECT_EQ((std::vector<wxString>{"doc.swd", "other.swd"}), FilesIn(dir.Path()));
    }
    {
        SCOPED_TRACE("part copied");
        TempDir dir;
        WriteAll(dir.File("doc.swd"), kOld);
        ASSERT_EQ(0, ::link(dir.File("doc.swd").fn_str(), dir.File("other.swd").fn_str()));
        SafeFileWriter::Faults faults;
        faults.failInPlaceAfterBytes = 4;
        ScopedWriteFaults active(faults);
        wxString error;
        EXPECT_FALSE(Save(dir.File("doc.swd"), kNew, &error));
        EXPECT_NE(wxNOT_FOUND, error.Find(dir.File("doc.swd.new"))) << error;
        EXPECT_EQ(kNew, ReadAll(dir.File("doc.swd.new")));
    }
}

TEST(SafeFileWriterTest, StrayTemporaryFilesOfEarlierRunsGoAtTheNextSaveToTheirFolder)
{
    TempDir dir;
    const wxString target = dir.File("doc.swd");
    WriteAll(target, kOld);
    // A process killed between its writes and its rename leaves its temporary file behind.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        SafeFileWriter writer(target);
        const bool wrote = writer.Write(kNew.data(), kNew.size());
        _exit(wrote ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::vector<wxString> left;
    for (const wxString& name : FilesIn(dir.Path()))
        if (SafeFileWriter::IsTemporaryName(name))
            left.push_back(name);
    ASSERT_EQ(1u, left.size());
    const wxString killed = dir.File(left[0]);
    EXPECT_EQ(kNew, ReadAll(killed));

    // Another running window may be saving right now: a file newer than this run stays.
    ASSERT_TRUE(Save(dir.File("week2.swd"), kNew));
    EXPECT_TRUE(wxFileExists(killed));

    // Left by an earlier run (older than this one), it goes at the next save to that folder,
    // whatever the file saved; a hidden file of another program stays.
    Age(killed, 3600);
    WriteAll(dir.File(".notes.txt.ABCDEF"), kOld);
    Age(dir.File(".notes.txt.ABCDEF"), 3600);
    ASSERT_TRUE(Save(dir.File("week3.swd"), kNew));
    EXPECT_FALSE(wxFileExists(killed));
    EXPECT_EQ((std::vector<wxString>{".notes.txt.ABCDEF", "doc.swd", "week2.swd", "week3.swd"}), FilesIn(dir.Path()));
}

TEST(SafeFileWriterTest, AppendAddsInOneWriteAndCutsAShortWriteBack)
{
    TempDir dir;
    const wxString path = dir.File("list.qdb");
    wxString error;
    ASSERT_TRUE(SafeFileWriter::AppendToFile(path, kOld.data(), kOld.size(), 1000, &error)) << error;
    ASSERT_TRUE(SafeFileWriter::AppendToFile(path, kNew.data(), kNew.size(), 1000, &error)) << error;
    Bytes both = kOld;
    both.insert(both.end(), kNew.begin(), kNew.end());
    EXPECT_EQ(both, ReadAll(path));

    {
        SafeFileWriter::Faults faults;
        faults.failAfterBytes = 3;
        ScopedWriteFaults active(faults);
        EXPECT_FALSE(SafeFileWriter::AppendToFile(path, kNew.data(), kNew.size(), 1000, &error));
        EXPECT_EQ("No space left on device", error);
        EXPECT_EQ(both, ReadAll(path)) << "the three bytes written are cut off again";
    }
    EXPECT_FALSE(SafeFileWriter::AppendToFile(path, kNew.data(), kNew.size(), both.size() + kNew.size() - 1, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(both, ReadAll(path)) << "a file is not grown beyond its largest size";
}

// A full disk, for real: a file with two names is not touched when the room for its new content
// cannot be had, though the new content itself fitted beside it.
TEST(SafeFileWriterTest, AFileWithTwoNamesKeepsItsBytesWhenTheDiskIsFull)
{
    TempDir dir;
    TestSupport::SmallFileSystem small(dir.Path(), 256 * 1024);
    if (!small.IsMounted())
        GTEST_SKIP() << "a small file system cannot be mounted here: " << small.GetReason();
    WriteAll(dir.File("doc.swd"), kOld);
    ASSERT_EQ(0, ::link(dir.File("doc.swd").fn_str(), dir.File("other.swd").fn_str()));
    // Room for the temporary file's two pages, none for the old file to grow into.
    small.Fill("filler", 8192);
    const Bytes longer(6000, 'n');
    wxString error;
    EXPECT_FALSE(Save(dir.File("doc.swd"), longer, &error));
    EXPECT_EQ("No space left on device", error);
    EXPECT_EQ(kOld, ReadAll(dir.File("doc.swd")));
    EXPECT_EQ(kOld, ReadAll(dir.File("other.swd")));
    EXPECT_EQ((std::vector<wxString>{"doc.swd", "filler", "other.swd"}), FilesIn(dir.Path()));
}
