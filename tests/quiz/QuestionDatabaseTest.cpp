/*
 * Exercises QuestionDatabase, a file of question records that sits in the working folder each
 * fixture makes. Append adds one record at the end, and File wraps an append in a Report for a
 * dialog. Read parses records up to the first one that is not a whole bank question and reports
 * how the read ended. Rewrite and WriteBank replace the whole file. A Snapshot filled by Read and
 * passed to Rewrite lets the rewrite keep records appended since the read and refuse a file
 * replaced in between, while ScopedWriteFaults injects write failures.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "model/Heading.h"
#include "model/Label.h"
#include "model/RecordReader.h"
#include "model/RecordWriter.h"
#include "model/SafeFileWriter.h"
#include "model/TextMeasure.h"
#include "quiz/CustomQuestion.h"
#include "quiz/QuestionDatabase.h"
#include "quiz/TypedQuestionText.h"
#include "support/ScopedWriteFaults.h"
#include "support/TestSupport.h"

using TestSupport::FilesIn;
using TestSupport::ReadAll;
using TestSupport::WriteAll;

namespace
{
using Bytes = std::vector<unsigned char>;

// Open-ended questions whose description names them.
std::unique_ptr<Question> Item(const wxString& text)
{
    // Builds an open-ended question asking "What is text?" with text as its description, so Texts
    // can name each question read back.
    return std::make_unique<CustomQuestion>(TextQuestionFields().Text("What is " + text + "?").Description(text),
                                            "the answer");
}

Bytes Record(Question& question)
{
    // Save must succeed for the bytes to be a valid record; a failure is reported here, and
    // whatever the writer holds is still returned.
    RecordWriter writer;
    EXPECT_TRUE(question.Save(writer));
    return writer.GetBytes();
}

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The four bytes that a record's kind id takes, written the way RecordWriter writes any number;
// used to plant invalid or foreign kind ids.
Bytes Int32(std::int32_t value)
{
    RecordWriter writer;
    writer.WriteInt32(value);
    return writer.GetBytes();
}

std::vector<wxString> Texts(const std::vector<std::unique_ptr<Question>>& questions)
{
    std::vector<wxString> texts;
    for (const auto& q : questions)
        texts.push_back(q->GetDescription());
    return texts;
}

class QuestionDatabaseTest : public ::testing::Test
{
protected:
    // Reads the whole bank, expecting no damage, and returns the descriptions in file order.
    std::vector<wxString> Filed()
    {
        std::vector<std::unique_ptr<Question>> read;
        EXPECT_EQ(QuestionDatabase::READ_COMPLETE, database.Read(read));
        return Texts(read);
    }

    // folder is declared first, so it is built before database and destroyed after it.
    TestSupport::TempWorkingDir folder;
    QuestionDatabase database;
};
}

TEST_F(QuestionDatabaseTest, LivesInTheUsersDataFolderUnderItsName)
{
    EXPECT_EQ(folder.File("question_database.qdb"), database.GetPath());
    auto first = Item("first");
    ASSERT_TRUE(database.Append(*first));
    EXPECT_TRUE(wxFileName::FileExists(folder.File("question_database.qdb")));
}

TEST_F(QuestionDatabaseTest, AppendsFollowTheBytesAlreadyThereAndReadBackInOrder)
{
    auto first = Item("first");
    auto second = Item("second");
    std::vector<std::unique_ptr<Question>> read;
    // Before any append there is no file: Read reports READ_NO_FILE and adds nothing.
    EXPECT_EQ(QuestionDatabase::READ_NO_FILE, database.Read(read));
    EXPECT_TRUE(read.empty());

    ASSERT_TRUE(database.Append(*first));
    // The file holds nothing but the records back to back, with no header, so one append equals
    // exactly one Save's bytes.
    EXPECT_EQ(Record(*first), ReadAll(database.GetPath())) << "a missing file is created";
    ASSERT_TRUE(database.Append(*second));
    EXPECT_EQ(Join({Record(*first), Record(*second)}), ReadAll(database.GetPath()));

    EXPECT_EQ(QuestionDatabase::READ_COMPLETE, database.Read(read));
    EXPECT_EQ((std::vector<wxString>{"first", "second"}), Texts(read));
}

// Every question the program says it added is listed by the bank. After a record the bank cannot
// read, an appended question used to vanish: the bank listed none of them and its next rewrite
// dropped them. The file as it was is now kept aside, byte for byte, and cut to what reads.
TEST_F(QuestionDatabaseTest, AnAppendAfterAnUnreadableRecordIsListed)
{
    auto a = Item("alpha");
    auto b = Item("beta");
    Heading heading;
    const Bytes alpha = Record(*a);
    const Bytes beta = Record(*b);
    struct Case
    {
        const char* name;
        Bytes bytes;
        std::vector<wxString> readable;
    };
    // Each case is a whole alpha followed by bytes where Read stops: a kind id followed by bytes
    // that do not make its record, a kind id beyond the known kinds, a heading record, beta
    // missing its last byte, and bytes with nothing readable from the very start.
    const Case cases[] = {
        {"a damaged record", Join({alpha, Int32(17), {'x', 0x01}}), {"alpha"}},
        {"a kind id out of range", Join({alpha, Int32(99), beta}), {"alpha"}},
        {"a record of another kind", Join({alpha, Record(heading), beta}), {"alpha"}},
        {"a record cut short", Join({alpha, Bytes(beta.begin(), beta.end() - 1)}), {"alpha"}},
        {"nothing readable", {0x13, 0x00, 0x00, 0x00, 'x', 0x01, 0xFF}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Empties the folder, so a backup left by the previous case does not push this case's copy
        // to another name.
        for (const wxString& name : FilesIn(folder.Path()))
            wxRemoveFile(folder.File(name));
        WriteAll(database.GetPath(), c.bytes);
        auto added = Item("added");
        wxString error;
        wxString notice;
        // Append takes optional outputs for an error and a notice; here it succeeds after cutting
        // the file back to its whole records.
        ASSERT_TRUE(database.Append(*added, &error, &notice)) << error;
        const wxString backup = folder.File("question_database.qdb.bak");
        EXPECT_TRUE(notice.Contains(backup)) << notice;
        // The backup keeps the planted bytes, including the part that was cut from the bank.
        EXPECT_EQ(c.bytes, ReadAll(backup)) << "the file as it was";
        std::vector<wxString> listed = c.readable;
        listed.push_back("added");
        // The bank lists the readable records followed by the new one, so nothing after the damage
        // hides it.
        EXPECT_EQ(listed, Filed());

        // The next append finds the file whole.
        auto more = Item("more");
        notice.clear();
        ASSERT_TRUE(database.Append(*more, &error, &notice)) << error;
        // The previous append cut the file to whole records, so this one neither copies nor warns.
        EXPECT_TRUE(notice.empty()) << notice;
        listed.push_back("more");
        EXPECT_EQ(listed, Filed());
    }

    // An append reads only what came after the part it last found whole; the same file changed
    // in place before that point is read whole again.
    WriteAll(database.GetPath(), {});
    auto x = Item("x");
    // Two appends to the emptied file, so the database has found a whole part to resume from.
    ASSERT_TRUE(database.Append(*x));
    ASSERT_TRUE(database.Append(*x));
    const ino_t inode = [&] {
        struct stat st{};
        ::stat(database.GetPath().fn_str(), &st);
        return st.st_ino;
    }();
    // The damage lies after alpha, inside the bytes the two earlier appends had already found
    // whole.
    const Bytes changed = Join({alpha, Int32(99), beta, beta, beta});
    WriteAll(database.GetPath(), changed);
    struct stat st{};
    ASSERT_EQ(0, ::stat(database.GetPath().fn_str(), &st));
    // WriteAll kept the same inode, so only the content, not the file's identity, shows that the
    // earlier part changed.
    ASSERT_EQ(inode, st.st_ino) << "changed in place";
    wxString notice;
    ASSERT_TRUE(database.Append(*x, nullptr, &notice));
    EXPECT_FALSE(notice.empty());
    // The file was read again from its start: alpha stays, everything from the bad kind id on is
    // cut, and x follows.
    EXPECT_EQ((std::vector<wxString>{"alpha", "x"}), Filed());

    // Through a question dialog's filing, the user is told.
    WriteAll(database.GetPath(), Join({alpha, Int32(99)}));
    auto told = Item("told");
    // File returns a Report with done, a caption and a message; here the message says how many
    // questions survived: one.
    const QuestionDatabase::Report filed = database.File(*told);
    EXPECT_TRUE(filed.done);
    EXPECT_EQ("Question Database", filed.caption);
    EXPECT_TRUE(filed.message.StartsWith("Only the first 1 questions of ")) << filed.message;
    EXPECT_EQ((std::vector<wxString>{"alpha", "told"}), Filed());

    // When the copy cannot be made, nothing is cut and nothing appended.
    const Bytes damaged = Join({alpha, Int32(99)});
    WriteAll(database.GetPath(), damaged);
    // FailAfter(0) fails the first write, so the backup copy cannot be made. These faults stay
    // active to the end of the test.
    ScopedWriteFaults active(ScopedWriteFaults::FailAfter(0));
    wxString error;
    EXPECT_FALSE(database.Append(*told, &error));
    EXPECT_EQ("No space left on device", error);
    EXPECT_EQ(damaged, ReadAll(database.GetPath()));
}

TEST_F(QuestionDatabaseTest, ReadingStopsQuietlyAtTheFirstRecordThatIsNotWhole)
{
    auto a = Item("alpha");
    auto b = Item("beta");
    const Bytes whole = Join({Record(*a), Record(*b)});
    const Bytes third = Record(*Item("gamma"));
    // Records the program writes elsewhere (a document's heading and labels) read whole, but a
    // bank question of that kind would break the document it is added to.
    Label label("Instructions", Question::DefaultFont(), wxSize(770, 30));
    Heading heading;
    struct Case
    {
        const char* name;
        Bytes bytes;
        QuestionDatabase::ReadResult result;
        size_t read;
    };
    // 0 and 21 are refused as kind ids, and a negative id at the very start reads nothing. Heading
    // and label records read whole, yet they stop the read, so in the label case beta after it is
    // not listed.
    const Case cases[] = {
        {"zero bytes", {}, QuestionDatabase::READ_COMPLETE, 0},
        {"whole records", whole, QuestionDatabase::READ_COMPLETE, 2},
        {"two bytes of a kind id", Join({whole, {0x08, 0x00}}), QuestionDatabase::READ_DAMAGED_TAIL, 2},
        {"kind id 0", Join({whole, Int32(0), third}), QuestionDatabase::READ_DAMAGED_TAIL, 2},
        {"kind id 21", Join({whole, Int32(21), third}), QuestionDatabase::READ_DAMAGED_TAIL, 2},
        {"negative kind id", Join({Int32(-8), whole}), QuestionDatabase::READ_DAMAGED_TAIL, 0},
        {"a whole heading record", Join({whole, Record(heading), third}), QuestionDatabase::READ_DAMAGED_TAIL, 2},
        {"a whole label record", Join({Record(*a), Record(label), Record(*b)}), QuestionDatabase::READ_DAMAGED_TAIL,
         1},
        {"head cut inside a number", Join({whole, Bytes(third.begin(), third.begin() + 10)}),
         QuestionDatabase::READ_DAMAGED_TAIL, 2},
        {"text without its terminator", Join({whole, Bytes(third.begin(), third.end() - 1)}),
         QuestionDatabase::READ_DAMAGED_TAIL, 2},
        {"first record cut short", Bytes(whole.begin(), whole.begin() + 30), QuestionDatabase::READ_DAMAGED_TAIL, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteAll(database.GetPath(), c.bytes);
        std::vector<std::unique_ptr<Question>> read;
        QuestionDatabase::Snapshot snapshot;
        // Read also fills the snapshot, whose readQuestions counts the whole questions it read.
        EXPECT_EQ(c.result, database.Read(read, nullptr, &snapshot));
        EXPECT_EQ(c.read, snapshot.readQuestions);
        ASSERT_EQ(c.read, read.size());
        const std::vector<wxString> expected = {"alpha", "beta"};
        // The questions before the stop are alpha then beta, so the expected list is the first
        // c.read of those names.
        EXPECT_EQ(std::vector<wxString>(expected.begin(), expected.begin() + static_cast<long>(c.read)), Texts(read));
    }
}

TEST_F(QuestionDatabaseTest, EveryPrefixOfTheFileReadsTheWholeRecordsWithinIt)
{
    auto a = Item("alpha");
    auto b = Item("beta with a longer text");
    const Bytes first = Record(*a);
    const Bytes all = Join({first, Record(*b)});
    // Every length from 0 to the full size is tried, so the records are cut at every byte.
    for (size_t length = 0; length <= all.size(); ++length)
    {
        // Exactly sized copies, so a read past the end is caught by the address sanitizer.
        std::unique_ptr<unsigned char[]> exact(new unsigned char[length ? length : 1]);
        std::copy(all.begin(), all.begin() + static_cast<long>(length), exact.get());
        RecordReader reader(exact.get(), length);
        std::vector<std::unique_ptr<Question>> read;
        // ReadRecords keeps every whole question and returns whether the reader ended exactly on a
        // record boundary.
        const bool whole = QuestionDatabase::ReadRecords(reader, read);
        // With first.size() = N, a length below N reads none, a length from N to one short of the
        // full size reads alpha, and only the full length reads both.
        const size_t expected = length == all.size() ? 2 : (length >= first.size() ? 1 : 0);
        EXPECT_EQ(expected, read.size()) << length;
        EXPECT_EQ(length == 0 || length == first.size() || length == all.size(), whole) << length;
    }
}

TEST_F(QuestionDatabaseTest, AFailedAppendReportsAndLeavesTheFileAsItWas)
{
    auto kept = Item("kept");
    ASSERT_TRUE(database.Append(*kept));
    const Bytes before = ReadAll(database.GetPath());

    auto next = Item("next");
    {
        // A short write: the bytes that went out are cut off again.
        SafeFileWriter::Faults faults;
        // Three bytes go out, then the write fails as it would on a full disk.
        faults.failAfterBytes = 3;
        ScopedWriteFaults active(faults);
        wxString reason;
        EXPECT_FALSE(database.Append(*next, &reason));
        EXPECT_EQ("No space left on device", reason);
        // The three written bytes were removed, so the file is what it was before the append.
        EXPECT_EQ(before, ReadAll(database.GetPath()));
        // Under the same faults, File reports failure with the caption Error, and its message ends
        // with the reason on its own line.
        const QuestionDatabase::Report filed = database.File(*next);
        EXPECT_FALSE(filed.done);
        EXPECT_EQ("Error", filed.caption);
        EXPECT_TRUE(filed.message.StartsWith("Unable to save ")) << filed.message;
        EXPECT_TRUE(filed.message.EndsWith("\nNo space left on device")) << filed.message;
    }
    EXPECT_EQ(before, ReadAll(database.GetPath()));
    // No temporary file or backup is left in the folder.
    EXPECT_EQ(std::vector<wxString>{"question_database.qdb"}, FilesIn(folder.Path())) << "nothing is left behind";
}

TEST_F(QuestionDatabaseTest, AFileThatCannotBeLoadedIsNeitherReadNorReplaced)
{
    // A folder of that name stands for a file that is there but cannot be read.
    ASSERT_TRUE(wxMkdir(database.GetPath()));
    std::vector<std::unique_ptr<Question>> read;
    wxString reason;
    // Unlike READ_NO_FILE, READ_FAILED means the path exists but cannot be read, and a reason is
    // given.
    EXPECT_EQ(QuestionDatabase::READ_FAILED, database.Read(read, &reason));
    EXPECT_FALSE(reason.empty());
    auto item = Item("new");
    // Append refuses rather than replace what it could not read, and the folder stays where it
    // was.
    EXPECT_FALSE(database.Append(*item));
    EXPECT_TRUE(wxFileName::DirExists(database.GetPath()));
}

TEST_F(QuestionDatabaseTest, RewriteReplacesTheFileOrLeavesItWhole)
{
    auto a = Item("alpha");
    auto b = Item("beta");
    auto c = Item("gamma");
    ASSERT_TRUE(database.Append(*a));
    ASSERT_TRUE(database.Append(*b));
    const Bytes before = ReadAll(database.GetPath());

    {
        SafeFileWriter::Faults faults;
        // The new content is written but the final rename fails, so the file keeps its old bytes.
        faults.failRename = true;
        ScopedWriteFaults active(faults);
        // As the bank writes back a question taken in.
        std::vector<QuestionDatabase::Entry> takenIn(1);
        const QuestionDatabase::Report written = database.WriteBank({}, takenIn, {c.get()}, nullptr);
        EXPECT_FALSE(written.done);
        EXPECT_EQ("Error", written.caption);
        EXPECT_TRUE(written.message.StartsWith("Unable to save ")) << written.message;
    }
    EXPECT_EQ(before, ReadAll(database.GetPath()));

    // Rewrite writes exactly the given questions in the order given, c before a.
    ASSERT_TRUE(database.Rewrite({c.get(), a.get()}));
    EXPECT_EQ(Join({Record(*c), Record(*a)}), ReadAll(database.GetPath()));
    // An empty list leaves an empty file rather than no file.
    ASSERT_TRUE(database.Rewrite({}));
    EXPECT_TRUE(wxFileName::FileExists(database.GetPath()));
    EXPECT_TRUE(ReadAll(database.GetPath()).empty());
}

// Two program windows adding questions at the same time: each append is one write under the
// file's lock, so none overwrites another's.
TEST_F(QuestionDatabaseTest, TwoProcessesAppendingAtOnceKeepEveryQuestion)
{
    constexpr int kEach = 200;
    // One question, filed under a new description each time (measuring a question is slow).
    auto question = Item("");
    // Both start together once both exist.
    int go[2];
    // The pipe is a start gate: each child blocks reading one byte until the parent writes, so
    // both start appending together.
    ASSERT_EQ(0, pipe(go));
    pid_t children[2];
    for (int p = 0; p < 2; ++p)
    {
        // Each child runs on its own copy of the fixture, the database object and the question,
        // all aimed at the same file on disk.
        children[p] = fork();
        ASSERT_GE(children[p], 0);
        if (children[p] == 0)
        {
            close(go[1]);
            char start;
            // A read that returns no byte ends the child with status 2.
            if (read(go[0], &start, 1) != 1)
                _exit(2);
            int failed = 0;
            for (int i = 0; i < kEach; ++i)
            {
                question->SetDescription(wxString::Format("process %d question %d", p, i));
                // The description changes with every append, so each record can be told apart
                // afterward; any failure makes the child exit with 1.
                failed += !database.Append(*question);
            }
            // _exit ends the child without running exit handlers or the destructors of its copied
            // objects.
            _exit(failed ? 1 : 0);
        }
    }
    close(go[0]);
    // One byte per child, each read by one child.
    ASSERT_EQ(2, write(go[1], "gg", 2));
    close(go[1]);
    for (pid_t child : children)
    {
        int status = 0;
        ASSERT_EQ(child, waitpid(child, &status, 0));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    const std::vector<wxString> filed = Filed();
    // 400 records in all: no append was lost or overwritten.
    EXPECT_EQ(2u * kEach, filed.size());
    // Each process's questions in the order it appended them.
    for (int p = 0; p < 2; ++p)
    {
        std::vector<wxString> own;
        for (const wxString& text : filed)
            if (text.StartsWith(wxString::Format("process %d ", p)))
                own.push_back(text);
        ASSERT_EQ(static_cast<size_t>(kEach), own.size());
        for (int i = 0; i < kEach; ++i)
            EXPECT_EQ(wxString::Format("process %d question %d", p, i), own[static_cast<size_t>(i)]);
    }
}

// The bank rewrites what it read; records other windows appended meanwhile are kept after it,
// and a file replaced meanwhile is not overwritten.
TEST_F(QuestionDatabaseTest, ARewriteKeepsWhatWasAppendedSinceTheRead)
{
    auto a = Item("alpha");
    auto b = Item("beta");
    auto c = Item("gamma");
    ASSERT_TRUE(database.Append(*a));
    ASSERT_TRUE(database.Append(*b));
    std::vector<std::unique_ptr<Question>> read;
    QuestionDatabase::Snapshot snapshot;
    ASSERT_EQ(QuestionDatabase::READ_COMPLETE, database.Read(read, nullptr, &snapshot));
    // gamma is appended after the snapshot, as another window would append it.
    ASSERT_TRUE(database.Append(*c));
    // Only beta is passed, so alpha is dropped, and gamma, appended after the read, is kept after
    // beta.
    ASSERT_TRUE(database.Rewrite({read[1].get()}, nullptr, &snapshot)) << "alpha removed in the bank";
    EXPECT_EQ(Join({Record(*b), Record(*c)}), ReadAll(database.GetPath()));

    // No file when the bank opened: everything in it now was appended since.
    ASSERT_TRUE(wxRemoveFile(database.GetPath()));
    // A snapshot taken with no file counts everything later in the file as appended since, so a
    // rewrite of nothing keeps alpha.
    QuestionDatabase::Snapshot none;
    ASSERT_EQ(QuestionDatabase::READ_NO_FILE, database.Read(read, nullptr, &none));
    ASSERT_TRUE(database.Append(*a));
    ASSERT_TRUE(database.Rewrite({}, nullptr, &none));
    EXPECT_EQ(Record(*a), ReadAll(database.GetPath()));

    // Another bank rewrote the file in between: it is left as that bank wrote it.
    ASSERT_EQ(QuestionDatabase::READ_COMPLETE, database.Read(read, nullptr, &snapshot));
    // A rewrite without a snapshot stands for another bank replacing the file.
    ASSERT_TRUE(database.Rewrite({b.get()}));
    wxString reason;
    // The stale snapshot no longer matches the replaced file, so this rewrite fails with a reason
    // and leaves beta in place.
    EXPECT_FALSE(database.Rewrite({c.get()}, &reason, &snapshot));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(Record(*b), ReadAll(database.GetPath()));
}

TEST_F(QuestionDatabaseTest, AFileThatDidNotReadWholeIsCopiedByteForByteBeforeItIsRewritten)
{
    auto a = Item("alpha");
    auto b = Item("beta");
    // 2 is planted where a kind id goes, followed by beta's bytes, so Read stops after alpha.
    const Bytes damaged = Join({Record(*a), Int32(2), Record(*b)});
    WriteAll(database.GetPath(), damaged);
    std::vector<std::unique_ptr<Question>> read;
    QuestionDatabase::Snapshot snapshot;
    ASSERT_EQ(QuestionDatabase::READ_DAMAGED_TAIL, database.Read(read, nullptr, &snapshot));
    // BackupPath names where the copy will go before any copy is made.
    EXPECT_EQ(folder.File("question_database.qdb.bak"), database.BackupPath());
    ASSERT_TRUE(database.Rewrite({read[0].get()}, nullptr, &snapshot));
    EXPECT_EQ(Record(*a), ReadAll(database.GetPath()));
    // ReadAll resolves the bare name in the current folder, which is the fixture's folder.
    EXPECT_EQ(damaged, ReadAll("question_database.qdb.bak"));

    // An earlier copy is never overwritten.
    WriteAll(database.GetPath(), damaged);
    ASSERT_EQ(QuestionDatabase::READ_DAMAGED_TAIL, database.Read(read, nullptr, &snapshot));
    // The .bak name is taken, so the next copy gets .2.bak.
    EXPECT_EQ(folder.File("question_database.qdb.2.bak"), database.BackupPath());
    ASSERT_TRUE(database.Rewrite({}, nullptr, &snapshot));
    EXPECT_EQ(damaged, ReadAll("question_database.qdb.2.bak"));
    EXPECT_EQ(damaged, ReadAll("question_database.qdb.bak"));

    // When the copy cannot be made, the file is not rewritten.
    WriteAll(database.GetPath(), damaged);
    ASSERT_EQ(QuestionDatabase::READ_DAMAGED_TAIL, database.Read(read, nullptr, &snapshot));
    SafeFileWriter::Faults faults;
    // failAfterBytes 0 fails the copy before any of its bytes is written.
    faults.failAfterBytes = 0;
    ScopedWriteFaults active(faults);
    wxString reason;
    EXPECT_FALSE(database.Rewrite({}, &reason, &snapshot));
    EXPECT_EQ("No space left on device", reason);
    EXPECT_EQ(damaged, ReadAll(database.GetPath()));
}

TEST_F(QuestionDatabaseTest, ReadOnlyLinkedAndPrivateFilesStayWhatTheyWere)
{
    auto a = Item("alpha");
    auto b = Item("beta");
    {
        SCOPED_TRACE("read-only");
        ASSERT_TRUE(database.Append(*a));
        ASSERT_EQ(0, chmod(database.GetPath().fn_str(), 0444));
        wxString reason;
        EXPECT_FALSE(database.Append(*b, &reason));
        EXPECT_EQ("The file is read-only.", reason);
        EXPECT_FALSE(database.Rewrite({b.get()}, &reason));
        EXPECT_EQ("The file is read-only.", reason);
        EXPECT_EQ(Record(*a), ReadAll(database.GetPath()));
        struct stat st;
        ASSERT_EQ(0, stat(database.GetPath().fn_str(), &st));
        // The mode stays 0444: neither call replaced the file with a writable one.
        EXPECT_EQ(0444u, st.st_mode & 07777);
        const QuestionDatabase::Report filed = database.File(*b);
        EXPECT_FALSE(filed.done);
        EXPECT_TRUE(filed.message.EndsWith("\nThe file is read-only.")) << filed.message;
        // Write permission is restored so the file can be removed for the next part.
        ASSERT_EQ(0, chmod(database.GetPath().fn_str(), 0644));
        ASSERT_TRUE(wxRemoveFile(database.GetPath()));
    }
    {
        SCOPED_TRACE("link");
        ASSERT_TRUE(wxMkdir("shared"));
        // The bank's path becomes a link to a file that does not exist yet; the first append
        // creates the target through the link.
        ASSERT_EQ(0, symlink("shared/questions.qdb", database.GetPath().fn_str()));
        ASSERT_TRUE(database.Append(*a));
        ASSERT_TRUE(database.Append(*b));
        EXPECT_EQ(Join({Record(*a), Record(*b)}), ReadAll("shared/questions.qdb"));
        std::vector<std::unique_ptr<Question>> read;
        QuestionDatabase::Snapshot snapshot;
        ASSERT_EQ(QuestionDatabase::READ_COMPLETE, database.Read(read, nullptr, &snapshot));
        ASSERT_TRUE(database.Rewrite({read[1].get()}, nullptr, &snapshot));
        EXPECT_EQ(Record(*b), ReadAll("shared/questions.qdb"));
        struct stat st;
        ASSERT_EQ(0, lstat(database.GetPath().fn_str(), &st));
        // lstat looks at the link itself, which the rewrite must not turn into a plain file.
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays a link";
        ASSERT_TRUE(wxRemoveFile(database.GetPath()));
    }
    {
        SCOPED_TRACE("private");
        ASSERT_TRUE(database.Append(*a));
        ASSERT_EQ(0, chmod(database.GetPath().fn_str(), 0600));
        ASSERT_TRUE(database.Append(*b));
        ASSERT_TRUE(database.Rewrite({b.get()}));
        struct stat st;
        ASSERT_EQ(0, stat(database.GetPath().fn_str(), &st));
        // Owner-only permissions set between the appends survive both the append and the rewrite.
        EXPECT_EQ(0600u, st.st_mode & 07777);
    }
}

TEST_F(QuestionDatabaseTest, AFileLargerThanAnyTheProgramWritesIsRefusedByItsSize)
{
    auto a = Item("alpha");
    ASSERT_TRUE(database.Append(*a));
    // A sparse file: its length alone is large.
    ASSERT_EQ(0, truncate(database.GetPath().fn_str(), static_cast<off_t>(QuestionDatabase::kMaxFileBytes) + 1));
    std::vector<std::unique_ptr<Question>> read;
    wxString reason;
    EXPECT_EQ(QuestionDatabase::READ_FAILED, database.Read(read, &reason));
    EXPECT_TRUE(read.empty());
    EXPECT_NE(wxNOT_FOUND, reason.Find("larger than 256 MB")) << reason;

    // An append never makes such a file.
    ASSERT_EQ(0, truncate(database.GetPath().fn_str(), static_cast<off_t>(QuestionDatabase::kMaxFileBytes) - 10));
    EXPECT_FALSE(database.Append(*a, &reason));
    // The file keeps its length, so nothing was appended.
    EXPECT_EQ(static_cast<off_t>(QuestionDatabase::kMaxFileBytes) - 10,
              static_cast<off_t>(wxFileName::GetSize(database.GetPath()).GetValue()));
}

// What the typed-question dialogs let a teacher enter, the database takes and gives back; a
// question beyond what the reader takes is refused when it is written, not stored to hide
// every question after it.
TEST_F(QuestionDatabaseTest, QuestionsAtTheEntryLimitsReadBackAndLargerOnesAreRefused)
{
    // Measured as the screen fonts measure, but quickly.
    TextMeasure::FixedMetrics fixed(10, 19);
    // kMaxTextLength is the longest text the typed-question dialogs let a teacher enter.
    const size_t limit = TypedQuestionText::kMaxTextLength;
    // The tallest answer: a line for every character. Three bytes a character in the file.
    const wxString breaks('\n', limit);
    // U+20AC takes three bytes in UTF-8, so the description holds three times limit bytes.
    const wxString euros(wxUniChar(0x20AC), limit);
    CustomQuestion tallest(TextQuestionFields().Text("Explain.").Description(euros), breaks);
    // Even with one line for every character, the height stays under half of kMaxRecordedSize.
    EXPECT_LT(tallest.GetHeight(), Question::kMaxRecordedSize / 2);
    wxString reason;
    ASSERT_TRUE(database.Append(tallest, &reason)) << reason;
    std::vector<std::unique_ptr<Question>> read;
    ASSERT_EQ(QuestionDatabase::READ_COMPLETE, database.Read(read));
    ASSERT_EQ(1u, read.size());
    EXPECT_EQ(breaks, static_cast<CustomQuestion*>(read[0].get())->GetAnswer());
    EXPECT_EQ(euros, read[0]->GetDescription());
    // The height read back equals the height measured when the question was built.
    EXPECT_EQ(tallest.GetHeight(), read[0]->GetHeight());

    // Past those limits (an answer of 45,000 lines measures over a million pixels; a pasted
    // description over a million bytes), nothing is filed.
    const Bytes before = ReadAll(database.GetPath());
    CustomQuestion tall(TextQuestionFields().Text("Tall").Description("tall"), "answer");
    // One pixel past the recorded limit.
    tall.SetHeight(Question::kMaxRecordedSize + 1);
    CustomQuestion wordy(
        TextQuestionFields().Text("Wordy").Description(wxString('d', RecordReader::kDefaultTextLimit + 1)), "answer");
    for (Question* question : {static_cast<Question*>(&tall), static_cast<Question*>(&wordy)})
    {
        EXPECT_FALSE(database.Append(*question, &reason));
        EXPECT_EQ("The question is larger than the question database can hold.", reason);
        RecordWriter writer;
        // Save itself refuses, so the same limit also keeps a document that holds such a question
        // from being saved.
        EXPECT_FALSE(question->Save(writer)) << "a document holding it is not saved either";
    }
    EXPECT_EQ(before, ReadAll(database.GetPath()));
}

TEST(QuestionDatabaseDescription, TheTypedDescriptionOrElseTheMainTextAsTyped)
{
    struct Case
    {
        const char* typed;
        const char* mainText;
        const char* filed;
    };
    // DescriptionFor returns the typed description whenever it is non-empty, even if it is only
    // spaces. Otherwise it returns the main text unchanged, newlines and trailing spaces included,
    // and two empty texts give an empty one.
    const Case cases[] = {
        {"Fractions", "What is 1/2?", "Fractions"},
        {"", "What is\n1/2?  ", "What is\n1/2?  "},
        {"   ", "What is 1/2?", "   "},
        {"", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wxString(c.filed), QuestionDatabase::DescriptionFor(c.typed, c.mainText)) << c.typed;
}
