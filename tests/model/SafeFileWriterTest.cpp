#include <gtest/gtest.h>

#include <acl/libacl.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "model/FileIdentity.h"
#include "model/SafeFileWriter.h"
#include "support/BeforeLock.h"
#include "support/FileClock.h"
#include "support/OtherUser.h"
#include "support/ScopedWriteFaults.h"
#include "support/StoppedSave.h"
#include "support/SystemCallLog.h"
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
        SCOPED_TRACE("part copied, beside a file the user named doc.swd.new");
        TempDir dir;
        WriteAll(dir.File("doc.swd"), kOld);
        ASSERT_EQ(0, ::chmod(dir.File("doc.swd").fn_str(), 0640));
        ASSERT_EQ(0, ::link(dir.File("doc.swd").fn_str(), dir.File("other.swd").fn_str()));
        const Bytes theirs = {'n', 'o', 't', 'e', 's'};
        WriteAll(dir.File("doc.swd.new"), theirs);
        SafeFileWriter::Faults faults;
        faults.failInPlaceAfterBytes = 4;
        ScopedWriteFaults active(faults);
        wxString error;
        EXPECT_FALSE(Save(dir.File("doc.swd"), kNew, &error));
        EXPECT_EQ(theirs, ReadAll(dir.File("doc.swd.new"))) << "a file of the user's is never replaced";
        const wxString said = "The complete new version is kept as ";
        ASSERT_NE(wxNOT_FOUND, error.Find(said)) << error;
        const wxString kept = error.Mid(error.Find(said) + said.length()).BeforeLast('.');
        EXPECT_TRUE(kept.StartsWith(dir.File("doc.swd.new-"))) << kept;
        EXPECT_EQ(kNew, ReadAll(kept));
        EXPECT_EQ(0640u, StatOf(kept).st_mode & 07777) << "as private as the document";
        EXPECT_EQ(4u, FilesIn(dir.Path()).size());
    }
    {
        SCOPED_TRACE("part copied, then no room: the reason is the real one");
        TempDir dir;
        WriteAll(dir.File("doc.swd"), kOld);
        ASSERT_EQ(0, ::link(dir.File("doc.swd").fn_str(), dir.File("other.swd").fn_str()));
        SafeFileWriter::Faults faults;
        faults.failInPlaceAfterBytes = 4;
        faults.failInPlaceError = ENOSPC;
        ScopedWriteFaults active(faults);
        wxString error;
        EXPECT_FALSE(Save(dir.File("doc.swd"), kNew, &error));
        EXPECT_TRUE(error.StartsWith("No space left on device\nThe file now holds part of the new version. The "
                                     "complete new version is kept as " +
                                     dir.File("doc.swd.new-")))
            << error;
    }
    {
        SCOPED_TRACE("a failure part-way that passes: the copy is made again and nothing is left mixed");
        TempDir dir;
        WriteAll(dir.File("doc.swd"), kOld);
        ASSERT_EQ(0, ::link(dir.File("doc.swd").fn_str(), dir.File("other.swd").fn_str()));
        SafeFileWriter::Faults faults;
        faults.failInPlaceAfterBytes = 4;
        faults.failInPlaceAttempts = 1;
        ScopedWriteFaults active(faults);
        wxString error;
        EXPECT_TRUE(Save(dir.File("doc.swd"), kNew, &error)) << error;
        EXPECT_EQ(kNew, ReadAll(dir.File("other.swd")));
        EXPECT_EQ((std::vector<wxString>{"doc.swd", "other.swd"}), FilesIn(dir.Path()));
    }
}

// A temporary file a killed save left is removed at the next save to its folder, whatever the file
// saved, wherever it cannot hold the only whole version: beside a file of one name or of several
// (a copy in place begins only once the complete version has a name of its own, which is no
// temporary file's). Beside a file that is gone it stays, and so does the temporary file of a save
// that is still running (another window's, which holds its lock). Beside a file of several names
// they used to stay for ever, a whole document's size each; and one older than the program was
// removed though a save of another window still wrote it.
TEST(SafeFileWriterTest, StrayTemporaryFilesGoOnceTheyCannotHoldTheOnlyWholeVersion)
{
    struct Case
    {
        const char* name;
        bool secondName;    // the file has a second name
        bool fileGone;      // the file was removed since
        bool running;       // the save that made it still runs
        bool removed;
    };
    const Case cases[] = {
        {"beside a file of one name", false, false, false, true},
        {"beside a file of two names", true, false, false, true},
        {"beside a file that is gone", false, true, false, false},
        {"of a save another window still runs", false, false, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const wxString target = dir.File("doc.swd");
        WriteAll(target, kOld);
        if (c.secondName)
            ASSERT_EQ(0, ::link(target.fn_str(), dir.File("for Ann.swd").fn_str()));
        // A process killed between its writes and its rename leaves its temporary file behind; one
        // still running waits to be let go.
        int ready[2], letGo[2];
        ASSERT_EQ(0, ::pipe(ready));
        ASSERT_EQ(0, ::pipe(letGo));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            ::close(ready[0]);
            ::close(letGo[1]);
            SafeFileWriter writer(target);
            const bool wrote = writer.Write(kNew.data(), kNew.size());
            const char byte = wrote ? 'W' : 'F';
            if (::write(ready[1], &byte, 1) != 1)
                _exit(3);
            char go = 0;
            if (c.running && ::read(letGo[0], &go, 1) != 1)
                _exit(3);
            _exit(0);
        }
        ::close(ready[1]);
        ::close(letGo[0]);
        char byte = 0;
        ASSERT_EQ(1, ::read(ready[0], &byte, 1));
        ASSERT_EQ('W', byte);
        ::close(ready[0]);
        if (!c.running)
            ASSERT_EQ(child, waitpid(child, nullptr, 0));
        std::vector<wxString> left;
        for (const wxString& name : FilesIn(dir.Path()))
            if (SafeFileWriter::IsTemporaryName(name))
                left.push_back(name);
        ASSERT_EQ(1u, left.size());
        const wxString killed = dir.File(left[0]);
        EXPECT_EQ(kNew, ReadAll(killed));
        if (c.fileGone)
            ASSERT_TRUE(wxRemoveFile(target));
        // Made long ago, as by an earlier run; a hidden file of another program stays.
        Age(killed, 3600);
        WriteAll(dir.File(".notes.txt.ABCDEF"), kOld);
        Age(dir.File(".notes.txt.ABCDEF"), 3600);
        ASSERT_TRUE(Save(dir.File("week3.swd"), kNew));
        EXPECT_EQ(!c.removed, wxFileExists(killed));
        EXPECT_TRUE(wxFileExists(dir.File(".notes.txt.ABCDEF")));
        if (c.running)
        {
            // Killed after all: the next save takes its file away.
            const char go = 'G';
            ASSERT_EQ(1, ::write(letGo[1], &go, 1));
            ASSERT_EQ(child, waitpid(child, nullptr, 0));
            ASSERT_TRUE(Save(dir.File("week3.swd"), kNew));
            EXPECT_FALSE(wxFileExists(killed));
        }
        ::close(letGo[1]);
    }
}

// Two programs save into one folder at the same moment. Each save first clears the temporary files
// of saves that no longer run, told by their free lock; but a save's temporary file is made before
// its lock is taken, and another save coming between the two took it for a left-over and removed
// it: the first save then failed ("No such file or directory"), the document unsaved though nothing
// was wrong. Now a save whose temporary file went meanwhile makes another, and saves.
TEST(SafeFileWriterTest, ASaveWhoseTemporaryFileAnotherSaveTookForALeftOverStillSaves)
{
    for (const bool twoNames : {false, true})
    {
        SCOPED_TRACE(twoNames ? "a file of two names" : "a file of one name");
        TempDir dir;
        const wxString target = dir.File("doc.swd");
        const wxString other = dir.File("week2.swd");
        WriteAll(target, kOld);
        if (twoNames)
            ASSERT_EQ(0, ::link(target.fn_str(), dir.File("for Ann.swd").fn_str()));
        bool otherSaved = false;
        BeforeLock between(".slatewise-save-", [&] {
            const pid_t child = fork();
            if (child == 0)
                _exit(Save(other, kNew) ? 0 : 1);
            int status = 0;
            otherSaved = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                         WEXITSTATUS(status) == 0;
        });
        wxString error;
        EXPECT_TRUE(Save(target, kNew, &error)) << error;
        ASSERT_TRUE(between.HasRun());
        EXPECT_TRUE(otherSaved);
        EXPECT_EQ(kNew, ReadAll(target));
        EXPECT_EQ(kNew, ReadAll(other));
        if (twoNames)
            EXPECT_EQ(kNew, ReadAll(dir.File("for Ann.swd")));
        for (const wxString& name : FilesIn(dir.Path()))
            EXPECT_FALSE(SafeFileWriter::IsTemporaryName(name)) << name;
    }
}

namespace
{
// The complete versions kept in the folder by saves stopped part-way.
std::vector<wxString> KeptIn(const wxString& folder)
{
    std::vector<wxString> kept;
    for (const wxString& name : FilesIn(folder))
        if (name.Contains(".slatewise-unfinished-"))
            kept.push_back(folder + "/" + name);
    return kept;
}

// Saves the bytes to the file (of several names), stopped as a crash would stop it once the
// complete version is kept beside the file and before its first old byte is overwritten; the path
// of that kept version.
wxString StopInTheCopy(const wxString& path, const Bytes& bytes)
{
    const wxString folder = wxFileName(path).GetPath();
    const std::vector<wxString> before = KeptIn(folder);
    if (!SaveStoppedInTheCopy(path, bytes))
        return wxString();
    for (const wxString& kept : KeptIn(folder))
        if (std::find(before.begin(), before.end(), kept) == before.end())
            return kept;
    return wxString();
}
}

// A save into a file of two names that was stopped part-way keeps the complete new version
// beside the file. Once a later save leaves that very file whole (in place, or replacing it when
// it has one name left), the kept version is stale and goes, also when both were done within one
// tick of the clock; one kept for another file of the folder stays, and so does one that a save of
// another window is still copying from (it holds the kept version's lock). Meanwhile an append (as
// the question bank's) is refused: it would add to a file holding part of each version.
TEST(SafeFileWriterTest, AKeptVersionGoesOnceItsOwnFileIsWholeAgain)
{
    const Bytes kNewer = {'n', 'e', 'w', 'e', 'r'};
    struct Case
    {
        const char* name;
        bool otherNameRemoved;   // before the later save, which then replaces the file
        bool otherFile;          // the save stopped was of another file of the folder
        bool stillCopying;       // another window's save still copies from the kept version
        bool removed;
    };
    const Case cases[] = {
        {"saved again in place", false, false, false, true},
        {"its other name removed, then saved again by a rename", true, false, false, true},
        {"kept for another file of the folder", false, true, false, false},
        {"another window's save still copies from it", false, false, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const wxString target = dir.File("doc.swd");
        const wxString second = dir.File("doc for Ann.swd");
        const wxString quiz = dir.File("quiz.swd");
        for (const wxString& file : {target, quiz})
        {
            WriteAll(file, kOld);
            ASSERT_EQ(0, ::link(file.fn_str(), (file + ".second").fn_str()));
        }
        ASSERT_EQ(0, ::rename((target + ".second").fn_str(), second.fn_str()));
        const wxString stopped = c.otherFile ? quiz : target;
        const wxString kept = StopInTheCopy(stopped, kNew);
        ASSERT_FALSE(kept.empty());
        ASSERT_EQ(kNew, ReadAll(kept));
        if (c.otherNameRemoved)
            ASSERT_EQ(0, ::unlink(second.fn_str()));
        if (!c.otherFile)
        {
            wxString error;
            EXPECT_FALSE(SafeFileWriter::AppendToFile(target, "x", 1, 1000, &error));
            EXPECT_TRUE(error.StartsWith("The last save of " + target + " did not finish")) << error;
            EXPECT_EQ(kOld, ReadAll(target));
        }
        const int copying = c.stillCopying ? ::open(kept.fn_str(), O_RDONLY | O_CLOEXEC) : -1;
        if (c.stillCopying)
            ASSERT_EQ(0, ::flock(copying, LOCK_EX));
        wxString error;
        EXPECT_TRUE(Save(target, kNewer, &error)) << error;
        EXPECT_EQ(kNewer, ReadAll(target));
        if (!c.otherNameRemoved)
            EXPECT_EQ(kNewer, ReadAll(second));
        EXPECT_EQ(c.removed, !wxFileExists(kept));
        if (copying >= 0)
        {
            // Done, that save leaves the kept version to the next.
            ::close(copying);
            EXPECT_TRUE(Save(target, kNew, &error)) << error;
            EXPECT_FALSE(wxFileExists(kept));
        }
        if (c.otherFile)
            EXPECT_EQ(kept, SafeFileWriter::FindUnfinished(quiz));
    }
}

// A path as long as the system takes (4,095 bytes) saves, over a file of one name and of two: the
// temporary file's name is longer than the file's, and used to make its path too long ("File name
// too long") for any path within its 23 bytes of the limit.
TEST(SafeFileWriterTest, APathAsLongAsTheSystemTakesSaves)
{
    TempDir dir;
    wxString folder = dir.Path();
    const size_t limit = PATH_MAX - 1;
    // Folders of 200 bytes down to where one more would leave no room for the file's name.
    while (folder.length() + 1 + 201 + 1 + 30 < limit)
    {
        folder += "/" + wxString('f', 200);
        ASSERT_TRUE(wxMkdir(folder)) << folder.length();
    }
    for (const bool twoNames : {false, true})
    {
        SCOPED_TRACE(twoNames ? "two names" : "one name");
        const wxString path = folder + "/" + wxString(twoNames ? 'b' : 'a', limit - folder.length() - 1);
        ASSERT_EQ(limit, path.length());
        WriteAll(path, kOld);
        ASSERT_EQ(kOld, ReadAll(path));
        if (twoNames)
            ASSERT_EQ(0, ::link(path.fn_str(), (folder + "/other").fn_str()));
        wxString error;
        EXPECT_TRUE(Save(path, kNew, &error)) << error;
        EXPECT_EQ(kNew, ReadAll(path));
        if (twoNames)
            EXPECT_EQ(kNew, ReadAll(folder + "/other"));
        for (const wxString& name : FilesIn(folder))
            EXPECT_FALSE(SafeFileWriter::IsTemporaryName(name)) << name;
    }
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

// Anything but a regular file at the target is refused with what it is, and stays as it was: a
// save used to replace it by a regular file and report success.
TEST(SafeFileWriterTest, ATargetThatIsNoRegularFileIsRefusedWithWhatItIs)
{
    struct Case
    {
        const char* name;
        // Makes the special file at path; false when this machine cannot.
        bool (*make)(const wxString& path);
        mode_t kind;
        const char* error;
    };
    const Case cases[] = {
        {"a named pipe", [](const wxString& path) { return ::mkfifo(path.fn_str(), 0644) == 0; }, S_IFIFO,
         "It is a named pipe (FIFO), not a regular file."},
        {"a character device",
         [](const wxString& path) { return ::mknod(path.fn_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }, S_IFCHR,
         "It is a character device, not a regular file."},
        {"a socket",
         [](const wxString& path) {
             const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::snprintf(address.sun_path, sizeof address.sun_path, "%s", static_cast<const char*>(path.fn_str()));
             const bool bound = ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
             ::close(s);
             return bound;
         },
         S_IFSOCK, "It is a socket, not a regular file."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const wxString path = dir.File("doc.swd");
        if (!c.make(path))
        {
            std::printf("skipped \"%s\": it cannot be made here (%s)\n", c.name, std::strerror(errno));
            continue;
        }
        // Through a link as well: the file it names is what counts.
        ASSERT_EQ(0, ::symlink("doc.swd", dir.File("link.swd").fn_str()));
        for (const wxString& target : {path, dir.File("link.swd")})
        {
            wxString error;
            EXPECT_FALSE(Save(target, kNew, &error));
            EXPECT_EQ(c.error, error);
            EXPECT_EQ(c.kind, LinkStatOf(path).st_mode & S_IFMT);
        }
        EXPECT_EQ((std::vector<wxString>{"doc.swd", "link.swd"}), FilesIn(dir.Path()));
    }
}

// A file with an access list and attributes keeps both, and its group is not given the mask's
// rights: after one save, the group used to gain write and the list and the attribute were gone.
TEST(SafeFileWriterTest, AnAccessListAndUserAttributesSurviveASave)
{
    TempDir dir;
    const wxString path = dir.File("doc.swd");
    WriteAll(path, kOld);
    const char* const listText = "user::rw-,user:nobody:rw-,group::r--,mask::rw-,other::---";
    acl_t list = acl_from_text(listText);
    ASSERT_NE(nullptr, list);
    const int listed = acl_set_file(path.fn_str(), ACL_TYPE_ACCESS, list);
    acl_free(list);
    if (listed != 0)
        GTEST_SKIP() << "the file system takes no access lists: " << std::strerror(errno);
    const std::string note = "week 3, second draft";
    if (::setxattr(path.fn_str(), "user.note", note.data(), note.size(), 0) != 0)
        GTEST_SKIP() << "the file system takes no user attributes: " << std::strerror(errno);
    const std::string tag = "\x01\xFF binary";
    ASSERT_EQ(0, ::setxattr(path.fn_str(), "user.tag", tag.data(), tag.size(), 0));
    const mode_t before = StatOf(path).st_mode & 07777;
    ASSERT_EQ(0660u, before) << "the group bits show the mask";

    wxString error;
    ASSERT_TRUE(Save(path, kNew, &error)) << error;
    EXPECT_EQ(kNew, ReadAll(path));
    EXPECT_NE(StatOf(path).st_ino, 0u);

    acl_t kept = acl_get_file(path.fn_str(), ACL_TYPE_ACCESS);
    ASSERT_NE(nullptr, kept);
    char* keptText = acl_to_any_text(kept, nullptr, ',', 0);
    EXPECT_STREQ(listText, keptText);
    acl_free(keptText);
    acl_free(kept);
    EXPECT_EQ(before, StatOf(path).st_mode & 07777);

    char value[64] = {};
    const ssize_t got = ::getxattr(path.fn_str(), "user.note", value, sizeof value);
    ASSERT_GE(got, 0) << std::strerror(errno);
    EXPECT_EQ(note, std::string(value, static_cast<size_t>(got)));
    const ssize_t gotTag = ::getxattr(path.fn_str(), "user.tag", value, sizeof value);
    ASSERT_GE(gotTag, 0) << std::strerror(errno);
    EXPECT_EQ(tag, std::string(value, static_cast<size_t>(gotTag)));
}

// New files get what every program gives them: all permissions but those the umask takes. The
// temporary file is made for its owner alone, and a save that forgot to widen it would leave every
// new document private.
TEST(SafeFileWriterTest, ANewFileGetsTheUsualPermissionsWhateverTheUmask)
{
    for (const mode_t mask : {mode_t(022), mode_t(077), mode_t(002)})
    {
        SCOPED_TRACE(mask);
        TempDir dir;
        const mode_t previous = ::umask(mask);
        wxString error;
        const bool saved = Save(dir.File("new.swd"), kNew, &error);
        ::umask(previous);
        ASSERT_TRUE(saved) << error;
        EXPECT_EQ(0666 & ~mask, StatOf(dir.File("new.swd")).st_mode & 07777);
    }
}

// The document remembers its file as it read or wrote it; a file replaced or rewritten by another
// program since, before or while the save runs, is left as that program wrote it.
TEST(SafeFileWriterTest, AFileChangedOnDiskSinceItWasReadIsNotOverwritten)
{
    const Bytes theirs = {'t', 'h', 'e', 'i', 'r', 's'};
    struct Case
    {
        const char* name;
        bool twoNames;
        // What another program does between the read and the save (before), or at a step of the
        // save; the step is ignored for before.
        void (*change)(const wxString& path);
        bool during;
        SafeFileWriter::Step step;
    };
    auto replace = [](const wxString& path) {
        const wxString other = path + ".other";
        WriteAll(other, {'t', 'h', 'e', 'i', 'r', 's'});
        ASSERT_EQ(0, ::rename(other.fn_str(), path.fn_str()));
    };
    // The same file with other bytes, as an editor writing in place leaves it.
    auto rewrite = [](const wxString& path) { WriteAll(path, {'t', 'h', 'e', 'i', 'r', 's'}); };
    const Case cases[] = {
        {"replaced before the save", false, replace, false, SafeFileWriter::STEP_CHECKED},
        {"rewritten in place before the save", false, rewrite, false, SafeFileWriter::STEP_CHECKED},
        {"replaced under one of its two names", true, replace, false, SafeFileWriter::STEP_CHECKED},
        {"replaced as the save begins", false, replace, true, SafeFileWriter::STEP_CHECKED},
        {"replaced just before the rename", false, replace, true, SafeFileWriter::STEP_COMMITTING},
        {"rewritten just before the rename", false, rewrite, true, SafeFileWriter::STEP_COMMITTING},
        {"replaced before the copy into a file of two names", true, replace, true, SafeFileWriter::STEP_COMMITTING},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const wxString path = dir.File("doc.swd");
        WriteAll(path, kOld);
        if (c.twoNames)
            ASSERT_EQ(0, ::link(path.fn_str(), dir.File("other-name.swd").fn_str()));
        const FileIdentity read = FileIdentity::OfPath(path);
        SafeFileWriter::Faults faults;
        if (c.during)
        {
            faults.atStep = [&c](SafeFileWriter::Step step, const wxString& target) {
                if (step == c.step)
                    c.change(target);
            };
        }
        else
        {
            c.change(path);
        }
        ScopedWriteFaults active(faults);
        {
            SafeFileWriter writer(path, &read);
            const bool saved = writer.Write(kNew.data(), kNew.size()) && writer.Commit();
            EXPECT_FALSE(saved);
            EXPECT_TRUE(writer.IsChangedOnDisk());
            EXPECT_EQ("The file was changed on disk by another program since it was read.", writer.GetError());
        }
        EXPECT_EQ(theirs, ReadAll(path));
        if (c.twoNames)
            EXPECT_EQ(c.change == +replace ? kOld : theirs, ReadAll(dir.File("other-name.swd")));
        for (const wxString& name : FilesIn(dir.Path()))
            EXPECT_FALSE(SafeFileWriter::IsTemporaryName(name)) << name;
    }
}

// A file that another program removed since it was read loses nothing to the save.
TEST(SafeFileWriterTest, AFileRemovedSinceItWasReadIsWrittenAgain)
{
    TempDir dir;
    const wxString path = dir.File("doc.swd");
    WriteAll(path, kOld);
    const FileIdentity read = FileIdentity::OfPath(path);
    ASSERT_TRUE(wxRemoveFile(path));
    SafeFileWriter writer(path, &read);
    ASSERT_TRUE(writer.Write(kNew.data(), kNew.size()) && writer.Commit()) << writer.GetError();
    EXPECT_EQ(kNew, ReadAll(path));
    EXPECT_EQ(FileIdentity::OfPath(path), writer.GetWrittenIdentity());
}

// The copy into a file with two names writes into the file it checked: a symbolic link another
// user swaps in at that moment (it could name any file the teacher may write) is not followed,
// and another file put there is not overwritten.
TEST(SafeFileWriterTest, TheWriteInPlaceFollowsNoLinkSwappedInAndWritesNoOtherFile)
{
    struct Case
    {
        const char* name;
        bool link;   // a link to the victim; otherwise the victim itself is moved there
        const char* error;
        bool changed;
    };
    const Case cases[] = {
        {"a link swapped in", true, "The file was replaced by a symbolic link while it was saved; nothing was written.",
         false},
        {"another file swapped in", false, "The file was changed on disk by another program since it was read.", true},
    };
    const Bytes victimBytes = {'v', 'i', 'c', 't', 'i', 'm'};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const wxString path = dir.File("doc.swd");
        WriteAll(path, kOld);
        ASSERT_EQ(0, ::link(path.fn_str(), dir.File("other-name.swd").fn_str()));
        const wxString victim = dir.File("victim.txt");
        WriteAll(victim, victimBytes);
        SafeFileWriter::Faults faults;
        faults.atStep = [&](SafeFileWriter::Step step, const wxString& target) {
            if (step != SafeFileWriter::STEP_IN_PLACE)
                return;
            const wxString swapped = target + ".swap";
            if (c.link)
                ASSERT_EQ(0, ::symlink(victim.fn_str(), swapped.fn_str()));
            else
                ASSERT_EQ(0, ::link(victim.fn_str(), swapped.fn_str()));
            ASSERT_EQ(0, ::rename(swapped.fn_str(), target.fn_str()));
        };
        ScopedWriteFaults active(faults);
        SafeFileWriter writer(path);
        EXPECT_FALSE(writer.Write(kNew.data(), kNew.size()) && writer.Commit());
        EXPECT_EQ(c.error, writer.GetError());
        EXPECT_EQ(c.changed, writer.IsChangedOnDisk());
        EXPECT_EQ(victimBytes, ReadAll(victim));
        EXPECT_EQ(kOld, ReadAll(dir.File("other-name.swd")));
    }
}

// The new content reaches the disk before the rename puts it in the old file's place, and the
// rename reaches it after: without the first, a crash soon after a save could leave an empty file
// where the document was. The calls are recorded as the system sees them.
TEST(SafeFileWriterTest, TheNewContentIsOnTheDiskBeforeTheRenameAndTheRenameAfter)
{
    TempDir dir;
    const wxString path = dir.File("doc.swd");
    WriteAll(path, kOld);
    SystemCallLog log;
    wxString error;
    ASSERT_TRUE(Save(path, kNew, &error)) << error;
    const std::vector<SystemCallLog::Call> calls = log.Calls();

    const ino_t saved = StatOf(path).st_ino;
    const ino_t folder = StatOf(dir.Path()).st_ino;
    auto find = [&](auto matches) {
        return std::find_if(calls.begin(), calls.end(), matches) - calls.begin();
    };
    const auto contentSynced = find([&](const SystemCallLog::Call& call) {
        return call.name == "fsync" && call.inode == saved;
    });
    const auto renamed = find([&](const SystemCallLog::Call& call) {
        return call.name == "rename" && call.to == std::string(path.fn_str());
    });
    const auto folderSynced = find([&](const SystemCallLog::Call& call) {
        return call.name == "fsync" && call.inode == folder;
    });
    const auto none = static_cast<std::ptrdiff_t>(calls.size());
    ASSERT_LT(renamed, none) << "the new file takes the old one's place by a rename";
    EXPECT_LT(contentSynced, renamed) << "the content is on the disk before the rename";
    EXPECT_LT(renamed, folderSynced);
    EXPECT_LT(folderSynced, none) << "the rename is on the disk afterwards";
}

// Into a file of several names the new content is copied in place, and only once the complete
// version has a name of its own on the disk: the kept name is made, the folder flushed so that the
// name survives a crash, and only then is the first old byte overwritten. Without the flush, a
// power cut in the copy could leave the file mixed and the kept name never written; no kill of
// the process shows that, as the system keeps every name a killed process made, so the order of
// the calls is checked as the system sees them.
TEST(SafeFileWriterTest, TheKeptNameIsOnTheDiskBeforeTheFirstByteIsCopiedInPlace)
{
    TempDir one, two;
    const wxString path = one.File("doc.swd");
    WriteAll(path, kOld);
    ASSERT_EQ(0, ::link(path.fn_str(), two.File("other.swd").fn_str()));
    const Bytes longer(200000, 'n');
    SystemCallLog log;
    wxString error;
    ASSERT_TRUE(Save(path, longer, &error)) << error;
    const std::vector<SystemCallLog::Call> calls = log.Calls();
    const ino_t file = StatOf(path).st_ino;
    const ino_t folder = StatOf(one.Path()).st_ino;
    auto find = [&](size_t from, auto matches) {
        return std::find_if(calls.begin() + static_cast<std::ptrdiff_t>(std::min(from, calls.size())), calls.end(),
                            matches) -
               calls.begin();
    };
    const auto none = static_cast<std::ptrdiff_t>(calls.size());
    const auto kept = find(0, [&](const SystemCallLog::Call& call) {
        return call.name == "link" && call.to.find(".slatewise-unfinished-") != std::string::npos;
    });
    ASSERT_LT(kept, none) << "the complete version takes a name of its own";
    const auto folderSynced = find(static_cast<size_t>(kept), [&](const SystemCallLog::Call& call) {
        return call.name == "fsync" && call.inode == folder;
    });
    const auto firstWrite = find(0, [&](const SystemCallLog::Call& call) {
        return call.name == "pwrite" && call.inode == file;
    });
    ASSERT_LT(firstWrite, none) << "the file is written in place";
    EXPECT_LT(kept, firstWrite);
    EXPECT_LT(folderSynced, firstWrite) << "the kept name is on the disk before the first old byte goes";
    EXPECT_EQ(longer, ReadAll(two.File("other.swd")));
}

// Another program that rewrites the file in place with as many bytes and sets its modification
// time back leaves the length, the inode and the modification time as the document read them; the
// change time, which no program can set back, still tells. Such a file used to be overwritten
// without a question.
TEST(SafeFileWriterTest, ASameSizeRewriteWithItsTimeSetBackIsSeen)
{
    TempDir dir;
    const wxString path = dir.File("doc.swd");
    WriteAll(path, kOld);
    const FileIdentity read = FileIdentity::OfPath(path);
    const struct stat before = StatOf(path);
    FileClock::WaitToPass(path);
    const Bytes theirs = {'T', 'H', 'E', 'I', 'R'};
    ASSERT_EQ(kOld.size(), theirs.size());
    const int fd = ::open(path.fn_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(static_cast<ssize_t>(theirs.size()), ::pwrite(fd, theirs.data(), theirs.size(), 0));
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(0, ::futimens(fd, times));
    ::close(fd);
    const struct stat after = StatOf(path);
    ASSERT_EQ(before.st_ino, after.st_ino);
    ASSERT_EQ(before.st_size, after.st_size);
    ASSERT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
    ASSERT_EQ(before.st_mtim.tv_sec, after.st_mtim.tv_sec);

    SafeFileWriter writer(path, &read);
    EXPECT_FALSE(writer.Write(kNew.data(), kNew.size()) && writer.Commit());
    EXPECT_TRUE(writer.IsChangedOnDisk());
    EXPECT_EQ(theirs, ReadAll(path));
}

// A link in a folder that is sticky and open to everyone (/tmp, a class share) is followed only
// when it is the teacher's own or the folder owner's, as the system does with
// fs.protected_symlinks on; that setting is off for the test, so the rule checked is the
// program's. Another user's link used to be followed: a save wrote the document over whatever
// file of the teacher's it named. The other user plants the links in a process of its own.
TEST(SafeFileWriterTest, ALinkInASharedFolderIsFollowedOnlyWhenTheSystemWouldFollowIt)
{
    OtherUser other;
    if (!other.IsAvailable())
        GTEST_SKIP() << other.GetReason();
    enum Owner
    {
        TEACHER,
        OTHER
    };
    struct Case
    {
        const char* name;
        mode_t folderMode;
        Owner folderOwner;
        Owner linkOwner;
        bool linkToFolder;   // the link names the teacher's folder, the path goes on below it
        bool append;         // written by an append rather than a whole save
        bool followed;
    };
    const Case cases[] = {
        {"another user's link in a shared sticky folder", 01777, TEACHER, OTHER, false, false, false},
        {"the same, appended to", 01777, TEACHER, OTHER, false, true, false},
        {"another user's link to a folder on the way", 01777, TEACHER, OTHER, true, false, false},
        {"the teacher's own link there", 01777, TEACHER, TEACHER, false, false, true},
        {"a link of the folder's owner", 01777, OTHER, OTHER, false, false, true},
        {"another user's link in a folder open to all but not sticky", 0777, TEACHER, OTHER, false, false, true},
    };
    const Bytes victimBytes = {'e', 'x', 'p', 'o', 'r', 't', ' ', 'P', 'S', '1'};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ASSERT_EQ(0, ::chmod(dir.Path().fn_str(), 0755));
        const wxString home = dir.File("home");
        ASSERT_TRUE(wxMkdir(home));
        const wxString victim = home + "/.bashrc";
        WriteAll(victim, victimBytes);
        const wxString share = dir.File("share");
        ASSERT_TRUE(wxMkdir(share));
        ASSERT_EQ(0, ::chmod(share.fn_str(), c.folderMode));
        if (c.folderOwner == OTHER)
            ASSERT_EQ(0, ::chown(share.fn_str(), other.Uid(), other.Gid()));
        const wxString link = share + (c.linkToFolder ? "/docs" : "/doc.swd");
        const wxString target = c.linkToFolder ? home : victim;
        if (c.linkOwner == OTHER)
            ASSERT_TRUE(other.Run("ln -s " + OtherUser::Quoted(target) + " " + OtherUser::Quoted(link)));
        else
            ASSERT_EQ(0, ::symlink(target.fn_str(), link.fn_str()));
        ASSERT_EQ(c.linkOwner == OTHER ? other.Uid() : ::geteuid(), LinkStatOf(link).st_uid);
        const wxString saved = c.linkToFolder ? link + "/.bashrc" : link;

        wxString error;
        const bool wrote = c.append ? SafeFileWriter::AppendToFile(saved, kNew.data(), kNew.size(), 1000, &error)
                                    : Save(saved, kNew, &error);
        EXPECT_TRUE(S_ISLNK(LinkStatOf(link).st_mode));
        if (c.followed)
        {
            EXPECT_TRUE(wrote) << error;
            EXPECT_EQ(kNew, ReadAll(victim));
            continue;
        }
        EXPECT_FALSE(wrote);
        EXPECT_EQ(victimBytes, ReadAll(victim)) << "the teacher's file is left as it was";
        EXPECT_EQ(link + " is a symbolic link that another user put in a folder open to everyone; it leads to " +
                      target + ".\nSuch a link is not followed: nothing was written.",
                  error);
        EXPECT_EQ((std::vector<wxString>{".bashrc"}), FilesIn(home));
    }
}
