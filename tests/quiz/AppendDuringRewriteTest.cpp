// An append that waits for the question database's lock while another program window rewrites
// the bank: the rewrite renames a new file over the path, so the lock the append was waiting for
// belongs to a file no longer there. The append checks, once it holds the lock, that the path
// still names the file it locked, and takes the lock again on the new one when not; a record
// written into the replaced file is gone for good.
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <wx/string.h>

#include "model/RecordWriter.h"
#include "model/SafeFileWriter.h"
#include "quiz/CustomQuestion.h"
#include "quiz/QuestionDatabase.h"
#include "support/TestSupport.h"

namespace
{
constexpr int kRewrites = 40;

// Whether a process waits for a lock on the file of that inode (the system lists such waiters
// with "->" in /proc/locks).
bool SomeoneWaitsToLock(ino_t inode)
{
    std::ifstream locks("/proc/locks");
    const std::string onInode = ":" + std::to_string(inode) + " ";
    std::string line;
    while (std::getline(locks, line))
        if (line.find("->") != std::string::npos && line.find(onInode) != std::string::npos)
            return true;
    return false;
}

// The other window: rewrites the bank kRewrites times. Each rewrite, holding the lock with its new
// file whole beside the old one, tells the test, then waits until the test's append waits for that
// lock before it renames; so every append meets a rewrite at its worst moment, with no timing
// guessed; the next rewrite starts once that append is done. Runs in a child process; its exit
// status says how it went.
[[noreturn]] void RewriteAgainAndAgain(const wxString& path, int tell, int appended)
{
    SafeFileWriter::Faults faults;
    faults.atStep = [tell](SafeFileWriter::Step step, const wxString& target) {
        if (step != SafeFileWriter::STEP_COMMITTING)
            return;
        struct stat st;
        if (::stat(target.fn_str(), &st) != 0 || ::write(tell, "r", 1) != 1)
            _exit(3);
        for (int waited = 0; !SomeoneWaitsToLock(st.st_ino); ++waited)
        {
            // Half a minute: the append never came.
            if (waited > 30000)
                _exit(4);
            ::usleep(1000);
        }
    };
    SafeFileWriter::SetFaultsForTesting(faults);
    for (int i = 0; i < kRewrites; ++i)
    {
        char done = 0;
        if (i > 0 && ::read(appended, &done, 1) != 1)
            _exit(5);
        // As a bank that opened before the file had any record: everything in the file now is
        // kept, written anew under the lock.
        RecordWriter none;
        const QuestionDatabase::Snapshot openedEmpty;
        wxString error;
        if (!QuestionDatabase(path).RewriteRecords(none, &error, &openedEmpty))
            _exit(1);
    }
    _exit(0);
}
}

TEST(AppendDuringRewriteTest, AnAppendWhileAnotherProcessRewritesTheBankKeepsAllItsQuestions)
{
    TestSupport::TempDir dir;
    const QuestionDatabase database(dir.File("question_database.qdb"));
    CustomQuestion question(TextQuestionFields().Text("What?").Description("there before"), "This.");
    ASSERT_TRUE(database.Append(question));
    std::vector<wxString> expected{"there before"};

    int told[2];
    int appended[2];
    ASSERT_EQ(0, ::pipe(told));
    ASSERT_EQ(0, ::pipe(appended));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ::close(told[0]);
        ::close(appended[1]);
        RewriteAgainAndAgain(database.GetPath(), told[1], appended[0]);
    }
    ::close(told[1]);
    ::close(appended[0]);
    for (int i = 0; i < kRewrites; ++i)
    {
        char rewriting = 0;
        if (::read(told[0], &rewriting, 1) != 1)
            break;
        question.SetDescription(wxString::Format("appended during rewrite %d", i));
        wxString error;
        EXPECT_TRUE(database.Append(question, &error)) << error;
        expected.push_back(question.GetDescription());
        if (::write(appended[1], "a", 1) != 1)
            break;
    }
    ::close(told[0]);
    ::close(appended[1]);
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status)) << status;
    ASSERT_EQ(0, WEXITSTATUS(status)) << "the rewrites did not all run";

    std::vector<std::unique_ptr<Question>> read;
    ASSERT_EQ(QuestionDatabase::READ_COMPLETE, database.Read(read));
    std::vector<wxString> filed;
    for (const auto& kept : read)
        filed.push_back(kept->GetDescription());
    EXPECT_EQ(expected, filed);
    EXPECT_EQ(static_cast<size_t>(kRewrites + 1), filed.size());
}
