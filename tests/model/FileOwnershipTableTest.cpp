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
namespace
{
constexpr uid_t kTeacher = 4321;
constexpr gid_t kTeacherGroup = 4321;

struct Writer
{
    const char* name;
    Bytes old;   // what the file holds before
    // Writes the file at path; false with the reason.
    std::function<bool(const wxString& path, wxString& error)> write;
};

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

Bytes BankBytes(const char* description)
{
    TempDir dir;
    CustomQuestion question(TextQuestionFields().Text("Name a river.").Description(description), "The Nile.");
    QuestionDatabase(dir.File("bank.qdb")).Rewrite({&question});
    return ReadAll(dir.File("bank.qdb"));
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
    SampleDocuments::Owned owned;
    SampleDocuments::FillSample(owned);
    CairoPdfDocument pdf;
    ASSERT_TRUE(owned.document->ExportToPDF(&pdf));
    std::string pdfBytes;
    ASSERT_TRUE(pdf.SaveToBuffer(pdfBytes, nullptr));
    CustomQuestion question(TextQuestionFields().Text("Who wrote Hamlet?").Description("hamlet"), "Shakespeare.");
    const std::map<wxString, wxString> words = {{"otter", "swims"}, {"heron", "wades"}};
    const Bytes oldText = Text("\r\nzebra\tstriped\r\n");
    const std::vector<Writer> writers = {
        {"document", Text("old document"),
         [&](const wxString& path, wxString& error) {
             return owned.document->SaveFile(path, &error, false) == DocumentBase::SAVE_DONE;
         }},
        {"PDF", Text("%PDF-1.5 old"), [&](const wxString& path, wxString& error) { return pdf.SaveAsFile(path, &error); }},
        {"word list", oldText, [&](const wxString& path, wxString& error) { return WordListFile::Save(path, words, error); }},
        {"bank append", BankBytes("rivers"),
         [&](const wxString& path, wxString& error) { return QuestionDatabase(path).Append(question, &error); }},
        {"bank rewrite", BankBytes("rivers"),
         [&](const wxString& path, wxString& error) { return QuestionDatabase(path).Rewrite({&question}, &error); }},
        {"word database", oldText,
         [&](const wxString& path, wxString& error) { return WordListFile::AppendToDatabase(path, words, {}, error); }},
    };
    enum Owner
    {
        TEACHER,
        OTHER,
        ROOT
    };
    const char* const ownerNames[] = {"the teacher's", "another user's", "root's"};
    for (const Writer& writer : writers)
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
                    const bool refused = folderMode == 01777 && owner == OTHER;
                    // The folder's owner's file (root's, as in /tmp) may be written into, but the
                    // system lets no one else replace it there.
                    const bool notReplaced = folderMode == 01777 && owner == ROOT && !twoNames &&
                                             std::string(writer.name) != "bank append";
                    if (refused || notReplaced)
                    {
                        EXPECT_FALSE(wrote);
                        if (refused)
                            EXPECT_EQ(path + " belongs to another user (nobody) and lies in a folder open to "
                                             "everyone; that user could read what is written into it.\nSuch a file "
                                             "is not written: nothing was written. Save under another name.",
                                      error);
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
                    if (twoNames)
                        EXPECT_EQ(ReadAll(path), ReadAll(second)) << "both names show the one file";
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
