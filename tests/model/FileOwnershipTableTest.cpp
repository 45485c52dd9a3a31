#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <wx/filefn.h>
#include <grp.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "model/CairoPdfDocument.h"
#include "model/Document.h"
#include "model/SafeFileWriter.h"
#include "puzzles/WordListFile.h"
#include "quiz/CustomQuestion.h"
#include "quiz/QuestionDatabase.h"
#include "support/OtherUser.h"
#include "support/ProgramWriters.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

using Bytes = std::vector<unsigned char>;
using TestSupport::FilesIn;
using TestSupport::ReadAll;
using TestSupport::TempDir;
using TestSupport::WriteAll;

// Every writer of the program, on files of the teacher's own, of another user's and of root's,
// with one name and with two, in a folder that is sticky and open to everyone (as /tmp, owned by
// root) and in one open to everyone but not sticky. The teacher is a user of no privilege, in a
// process of its own; the other user makes its file and its second name in a process of its own.
// In the sticky folder a file of another user's (not the folder's owner) is never written: a save
// used to write into it in place when it had two names (its owner then read the teacher's work
// through the other name), an append wrote into it whatever its names, and a save onto one name
// was stopped by the system's rule for renames alone, with a bare "Operation not permitted".
// There a file of two names is not written in place either, whoever made them (anyone may give a
// file another name there, and reach through it whatever file it is): the teacher's own is
// replaced through the name saved to, and one the teacher may not replace (root's), or an append,
// is refused with the reason.
namespace
{
constexpr uid_t kTeacher = 4321;
constexpr gid_t kTeacherGroup = 4321;

using Writer = ProgramWriters::Writer;

// Runs the writer as the teacher in a process of its own; the reason of a failure comes back.
bool AsTeacher(const Writer& writer, const wxString& path, wxString& error)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::close(pipe[0]);
        if (::setgroups(0, nullptr) != 0 || ::setresgid(kTeacherGroup, kTeacherGroup, kTeacherGroup) != 0 ||
            ::setresuid(kTeacher, kTeacher, kTeacher) != 0)
            ::_exit(2);
        wxString reason;
        const bool ok = writer.write(path, reason);
        const std::string text = reason.utf8_string();
        if (::write(pipe[1], text.data(), text.size()) < 0)
            ::_exit(3);
        ::_exit(ok ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    error = wxString::FromUTF8(text.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
        throw std::runtime_error("the teacher's process failed");
    return WEXITSTATUS(status) == 0;
}

Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}
}

TEST(FileOwnershipTableTest, NoWriterWritesIntoAnotherUsersFileInAFolderOpenToEveryone)
{
    OtherUser other;
    if (!other.IsAvailable())
        GTEST_SKIP() << other.GetReason();
    const ProgramWriters all;
    enum Owner
    {
        TEACHER,
        OTHER,
        ROOT
    };
    const char* const ownerNames[] = {"the teacher's", "another user's", "root's"};
    for (const Writer& writer : all.All())
        for (const mode_t folderMode : {mode_t(01777), mode_t(0777)})
            for (const Owner owner : {TEACHER, OTHER, ROOT})
                for (const bool twoNames : {false, true})
                {
                    const std::string row = std::string(writer.name) + ", " + ownerNames[owner] + " file, " +
                                            (twoNames ? "two names" : "one name") + ", " +
                                            (folderMode == 01777 ? "sticky folder" : "plain folder");
                    SCOPED_TRACE(row);
                    TempDir dir;
                    ASSERT_EQ(0, ::chmod(dir.Path().fn_str(), 0755));
                    const wxString share = dir.File("share");
                    ASSERT_TRUE(wxMkdir(share));
                    ASSERT_EQ(0, ::chmod(share.fn_str(), folderMode));
                    const wxString path = share + "/answers";
                    const wxString second = share + "/.mine";
                    const wxString scratch = dir.File("old");
                    WriteAll(scratch, writer.old);
                    ASSERT_EQ(0, ::chmod(scratch.fn_str(), 0644));
                    const std::string make = "cp " + OtherUser::Quoted(scratch) + " " + OtherUser::Quoted(path) +
                                             " && chmod 666 " + OtherUser::Quoted(path) +
                                             (twoNames ? " && ln " + OtherUser::Quoted(path) + " " +
                                                             OtherUser::Quoted(second)
                                                       : std::string());
                    if (owner == OTHER)
                    {
                        ASSERT_TRUE(other.Run(make));
                    }
                    else
                    {
                        // Made here: a shell forked from this large process costs more than the row.
                        WriteAll(path, writer.old);
                        ASSERT_EQ(0, ::chmod(path.fn_str(), 0666));
                        if (twoNames)
                            ASSERT_EQ(0, ::link(path.fn_str(), second.fn_str()));
                        if (owner == TEACHER)
                            ASSERT_EQ(0, ::chown(path.fn_str(), kTeacher, kTeacherGroup));
                    }

                    wxString error;
                    const bool wrote = AsTeacher(writer, path, error);
                    const bool sticky = folderMode == 01777;
                    const bool append = writer.addsInPlace;
                    const bool refused = sticky && owner == OTHER;
                    // The folder's owner's file (root's, as in /tmp) may be written into, but the
                    // system lets no one else replace it there.
                    const bool notReplaced = sticky && owner == ROOT && !twoNames && !append;
                    const bool severalNames = sticky && twoNames && !refused && (owner == ROOT || append);
                    if (refused || notReplaced || severalNames)
                    {
                        EXPECT_FALSE(wrote);
                        if (refused)
                            EXPECT_EQ(path + " belongs to another user (nobody) and lies in a folder open to "
                                             "everyone; that user could read what is written into it.\nSuch a file "
                                             "is not written: nothing was written. Save under another name.",
                                      error);
                        else if (severalNames)
                            EXPECT_TRUE(error.StartsWith(path + " has more than one name and lies in a folder open "
                                                                "to everyone"))
                                << error;
                        else
                            EXPECT_EQ("Operation not permitted", error);
                        EXPECT_EQ(writer.old, ReadAll(path));
                        const std::vector<wxString> names =
                            twoNames ? std::vector<wxString>{".mine", "answers"} : std::vector<wxString>{"answers"};
                        EXPECT_EQ(names, FilesIn(share)) << "nothing is left beside it";
                        continue;
                    }
                    EXPECT_TRUE(wrote) << error;
                    EXPECT_NE(writer.old, ReadAll(path));
                    if (twoNames && sticky)
                        EXPECT_EQ(writer.old, ReadAll(second)) << "replaced through the name saved to";
                    else if (twoNames)
                        EXPECT_EQ(ReadAll(path), ReadAll(second)) << "both names show the one file";
                }
}

// The teacher's file of a class group (writable by the group, in the group's folder) is given a
// second name in a sticky folder open to everyone by another member (the system lets anyone who
// may write a file name it again); the teacher then saves to that name, as a document, a PDF or a
// list found there. Every writer used to write through it into the teacher's other file, a
// different document of hers, without a word. Now the name saved to is replaced (the file there is
// the teacher's own), or an append, which cannot replace, is refused with the reason: the other
// file stays as it was.
TEST(FileOwnershipTableTest, AnotherUsersSecondNameOfTheTeachersFileReachesNoOtherFileOfHers)
{
    OtherUser other;
    if (!other.IsAvailable())
        GTEST_SKIP() << other.GetReason();
    const ProgramWriters all;
    for (const Writer& writer : all.All())
    {
        SCOPED_TRACE(writer.name);
        TempDir dir;
        ASSERT_EQ(0, ::chmod(dir.Path().fn_str(), 0755));
        const wxString group = dir.File("group");
        const wxString share = dir.File("share");
        ASSERT_TRUE(wxMkdir(group));
        ASSERT_TRUE(wxMkdir(share));
        ASSERT_EQ(0, ::chown(group.fn_str(), kTeacher, other.Gid()));
        ASSERT_EQ(0, ::chmod(group.fn_str(), 02775));
        ASSERT_EQ(0, ::chmod(share.fn_str(), 01777));
        const wxString lesson = group + "/lesson";
        WriteAll(lesson, writer.old);
        ASSERT_EQ(0, ::chown(lesson.fn_str(), kTeacher, other.Gid()));
        ASSERT_EQ(0, ::chmod(lesson.fn_str(), 0664));
        const wxString path = share + "/d";
        ASSERT_TRUE(other.Run("ln " + OtherUser::Quoted(lesson) + " " + OtherUser::Quoted(path)));
        struct stat st{};
        ASSERT_EQ(0, ::stat(path.fn_str(), &st));
        ASSERT_EQ(2u, st.st_nlink);

        wxString error;
        const bool wrote = AsTeacher(writer, path, error);
        EXPECT_EQ(writer.old, ReadAll(lesson)) << "the teacher's other file is left as it was";
        if (writer.addsInPlace)
        {
            EXPECT_FALSE(wrote);
            EXPECT_TRUE(error.StartsWith(path + " has more than one name and lies in a folder open to everyone"))
                << error;
            EXPECT_EQ(writer.old, ReadAll(path));
        }
        else
        {
            EXPECT_TRUE(wrote) << error;
            EXPECT_NE(writer.old, ReadAll(path));
        }
        for (const wxString& name : FilesIn(share))
            EXPECT_FALSE(SafeFileWriter::IsTemporaryName(name)) << name;
    }
}

// A FAT file system (a USB stick) keeps no permissions: setting them fails (ENOSYS through FUSE).
// A file saved over there used to fail with "Function not implemented", though a new one saved.
TEST(FileOwnershipTableTest, AFileOnAFileSystemWithoutPermissionsIsSavedOver)
{
    TestSupport::FatFileSystem fat;
    if (!fat.IsMounted())
        GTEST_SKIP() << "no FAT file system can be mounted here: " << fat.GetReason();
    SampleDocuments::Owned owned;
    SampleDocuments::FillSample(owned);
    CairoPdfDocument pdf;
    ASSERT_TRUE(owned.document->ExportToPDF(&pdf));
    CustomQuestion question(TextQuestionFields().Text("Who wrote Hamlet?").Description("hamlet"), "Shakespeare.");
    const std::map<wxString, wxString> words = {{"otter", "swims"}};
    struct Row
    {
        const char* name;
        const char* file;
        std::function<bool(const wxString& path, wxString& error)> write;
    };
    const Row rows[] = {
        {"document", "week.swd",
         [&](const wxString& path, wxString& error) {
             return owned.document->SaveFile(path, &error, false) == DocumentBase::SAVE_DONE;
         }},
        {"PDF", "week.pdf", [&](const wxString& path, wxString& error) { return pdf.SaveAsFile(path, &error); }},
        {"word list", "words.swwl", [&](const wxString& path, wxString& error) { return WordListFile::Save(path, words, error); }},
        {"bank append", "bank.qdb",
         [&](const wxString& path, wxString& error) { return QuestionDatabase(path).Append(question, &error); }},
        {"bank rewrite", "bank.qdb",
         [&](const wxString& path, wxString& error) { return QuestionDatabase(path).Rewrite({&question}, &error); }},
        {"word database", "database.swwl",
         [&](const wxString& path, wxString& error) { return WordListFile::AppendToDatabase(path, words, {}, error); }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const wxString path = fat.File(row.file);
        wxString error;
        // A new file, then a file there saved over: an append adds to it, any other save replaces
        // what it held.
        EXPECT_TRUE(row.write(path, error)) << "a new file: " << error;
        const Bytes first = ReadAll(path);
        const bool append = std::string(row.name) == "bank append" || std::string(row.name) == "word database";
        const Bytes there = append ? first : Text("last week's bytes");
        // Made anew: the FUSE driver does not cut a file opened to be truncated, and a file so
        // written leaves its file system damaged.
        wxRemoveFile(path);
        WriteAll(path, there);
        EXPECT_TRUE(row.write(path, error)) << "saved over: " << error;
        if (append)
            EXPECT_GT(ReadAll(path).size(), there.size());
        else
            EXPECT_EQ(first, ReadAll(path));
        for (const wxString& name : FilesIn(fat.Path()))
            EXPECT_FALSE(SafeFileWriter::IsTemporaryName(name)) << name;
        wxRemoveFile(path);
    }
}
