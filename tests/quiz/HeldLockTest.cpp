#include <chrono>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "model/FileLock.h"
#include "model/SafeFileWriter.h"
#include "quiz/CustomQuestion.h"
#include "quiz/DatabaseDialog.h"
#include "quiz/QuestionDatabase.h"
#include "quiz/QuizTestSupport.h"
#include "quiz/TextQuestionDialogParts.h"
#include "support/HeldLock.h"
#include "support/ScopedWriteFaults.h"
#include "support/TestSupport.h"

using namespace QuizTestSupport;
using Bytes = std::vector<unsigned char>;

// Another program holds the question database's lock (a second window of the teacher's stuck in a
// long write, or another user's process that took a shared lock on a bank it may read): the
// program waits a few seconds at most, then says who holds the lock and lets the teacher try again
// or cancel, losing nothing either way. It used to wait in flock for as long as the lock was held,
// with the window frozen and no word. The holder here is a process of its own (HeldLock), which
// lets go after five seconds by itself: the old wait ended there, so the tests see it as too long.
namespace
{

class HeldLockTest : public ::testing::Test
{
protected:
    void SetUp() override { FileLock::SetWaitForTesting(300); }
    void TearDown() override
    {
        FileLock::SetWaitForTesting(-1);
        if (dialog)
            dialog->Destroy();
    }
    static wxString Holder(const HeldLock& lock)
    {
        return wxString::Format("Another program is using the file: slatewise_tests (process %d) of user root holds "
                                "its lock.",
                                static_cast<int>(lock.Pid()));
    }
    static double Seconds(std::chrono::steady_clock::time_point since)
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
    }
    void FileQuestions(std::initializer_list<const char*> descriptions)
    {
        std::vector<std::unique_ptr<Question>> owned;
        std::vector<Question*> questions;
        for (const char* d : descriptions)
        {
            owned.push_back(std::make_unique<CustomQuestion>(TextQuestionFields().Text("What?").Description(d), "This."));
            questions.push_back(owned.back().get());
        }
        ASSERT_TRUE(QuestionDatabase().Rewrite(questions));
    }
    std::vector<wxString> Filed()
    {
        std::vector<wxString> texts;
        for (const auto& q : DatabaseQuestions())
            texts.push_back(q->GetDescription());
        return texts;
    }

    TestSupport::TempWorkingDir folder;
    DatabaseDialog* dialog = nullptr;
};
}

TEST_F(HeldLockTest, ALockHeldElsewhereIsWaitedForAFewSecondsAndItsHolderNamed)
{
    FileQuestions({"rivers"});
    const wxString path = QuestionDatabase().GetPath();
    struct Case
    {
        const char* name;
        int held;
        FileLock::Mode wanted;
        bool busy;
    };
    for (const Case& c : {Case{"written elsewhere, read here", LOCK_EX, FileLock::SHARED, true},
                          Case{"read elsewhere, written here", LOCK_SH, FileLock::EXCLUSIVE, true},
                          Case{"read elsewhere, read here", LOCK_SH, FileLock::SHARED, false}})
    {
        SCOPED_TRACE(c.name);
        HeldLock held(path, c.held);
        const auto start = std::chrono::steady_clock::now();
        FileLock lock(path, c.wanted, O_RDONLY);
        EXPECT_LT(Seconds(start), 2.0);
        EXPECT_EQ(c.busy, lock.IsBusy());
        EXPECT_EQ(!c.busy, lock.IsLocked());
        if (c.busy)
            EXPECT_EQ(Holder(held), lock.GetError());
    }
}

TEST_F(HeldLockTest, FilingAQuestionAsksToTryAgainOrCancel)
{
    FileQuestions({"rivers"});
    wxDialog owner(wxTheApp->GetTopWindow(), wxID_ANY, "Open-Ended Question");
    for (const bool tryAgain : {false, true})
    {
        SCOPED_TRACE(tryAgain ? "tried again once the lock is free" : "cancelled");
        HeldLock held(QuestionDatabase().GetPath(), LOCK_EX);
        CustomQuestion question(TextQuestionFields().Text("Name a sea.").Description("seas"), "The Baltic.");
        wxString message;
        const auto start = std::chrono::steady_clock::now();
        wxTEST_DIALOG(TextQuestionDialogParts::FileInDatabase(&owner, question),
                      LockQuestion(tryAgain ? &held : nullptr, &message).Describe("the held lock"));
        EXPECT_LT(Seconds(start), 3.0);
        EXPECT_TRUE(message.Contains("holds its lock.")) << message;
        EXPECT_TRUE(message.Contains("If you cancel, the question still goes into the document")) << message;
        held.Release();
        EXPECT_EQ(tryAgain ? (std::vector<wxString>{"rivers", "seas"}) : std::vector<wxString>{"rivers"}, Filed());
    }
}

TEST_F(HeldLockTest, TheBankAsksWhenItOpensAndWhenItWritesBackAndLosesNothing)
{
    FileQuestions({"rivers", "lakes"});
    const wxString path = QuestionDatabase().GetPath();
    const Bytes before = TestSupport::ReadAll(path);
    {
        SCOPED_TRACE("opened while another program writes: cancelled, the bank is empty and writes nothing");
        HeldLock held(path, LOCK_EX);
        wxString message;
        wxTEST_DIALOG(dialog = new DatabaseDialog(wxTheApp->GetTopWindow()),
                      LockQuestion(nullptr, &message).Describe("the held lock at the read"));
        EXPECT_TRUE(message.StartsWith("Unable to read ")) << message;
        EXPECT_EQ(0u, dialog->GetBankSize());
        held.Release();
        TestSupport::ClickButton(dialog, DatabaseDialog::ID_OK);
        EXPECT_EQ(before, TestSupport::ReadAll(path));
        dialog->Destroy();
        dialog = nullptr;
    }
    {
        SCOPED_TRACE("tried again once the lock is free: the bank lists the file");
        HeldLock held(path, LOCK_EX);
        wxString message;
        wxTEST_DIALOG(dialog = new DatabaseDialog(wxTheApp->GetTopWindow()),
                      LockQuestion(&held, &message).Describe("the held lock at the read"));
        EXPECT_EQ(2u, dialog->GetBankSize());
    }
    {
        SCOPED_TRACE("written back while another program reads: cancelled, the bank stays open");
        dialog->GetBankList()->Select(0);
        TestSupport::ClickButton(dialog, DatabaseDialog::ID_REMOVE_DATA_LIST);
        HeldLock held(path, LOCK_SH);
        wxString message;
        dialog->SetReturnCode(0);
        wxTEST_DIALOG(TestSupport::ClickButton(dialog, DatabaseDialog::ID_OK),
                      LockQuestion(nullptr, &message).Describe("the held lock at the write"));
        EXPECT_TRUE(message.Contains("If you cancel, the bank stays open")) << message;
        EXPECT_EQ(0, dialog->GetReturnCode()) << "not ended";
        EXPECT_EQ(before, TestSupport::ReadAll(path));
        wxTEST_DIALOG(TestSupport::ClickButton(dialog, DatabaseDialog::ID_OK),
                      LockQuestion(&held, &message).Describe("the held lock at the write"));
        EXPECT_EQ(wxID_OK, dialog->GetReturnCode());
        EXPECT_EQ(std::vector<wxString>{"lakes"}, Filed());
    }
}

// A rewrite of a bank with a second name that stopped part-way left the file holding part of each
// version and the whole new version beside it: opening the bank offers to finish that save first.
// Finished, the bank lists the new version; cancelled, it opens empty and writes nothing back, so
// the file and the kept version stay as they were for the next open.
TEST_F(HeldLockTest, AnUnfinishedRewriteOfTheBankIsOfferedWhenTheBankOpens)
{
    for (const bool finish : {false, true})
    {
        SCOPED_TRACE(finish ? "finished" : "cancelled");
        FileQuestions({"rivers"});
        const wxString path = QuestionDatabase().GetPath();
        const wxString second = path + ".for the substitute";
        ::unlink(second.fn_str());
        ASSERT_EQ(0, ::link(path.fn_str(), second.fn_str()));
        {
            SafeFileWriter::Faults faults;
            faults.failInPlaceAfterBytes = 4096;
            ScopedWriteFaults active(faults);
            CustomQuestion lakes(TextQuestionFields().Text("Name a lake.").Description("lakes"), "Erie.");
            EXPECT_FALSE(QuestionDatabase().Rewrite(std::vector<Question*>(300, &lakes)));
        }
        // Told at once, the whole new version went where a file dialog shows it; a killed save
        // leaves it under its hidden name, which the next open finds.
        wxString kept;
        const wxFileName bank(path);
        for (const wxString& name : TestSupport::FilesIn(bank.GetPath()))
            if (name.StartsWith(bank.GetFullName() + ".new-"))
                kept = bank.GetPath() + "/" + name;
        ASSERT_FALSE(kept.empty());
        const wxString hidden = bank.GetPath() + "/." + bank.GetFullName() + ".slatewise-unfinished-AbC123";
        ASSERT_EQ(0, ::rename(kept.fn_str(), hidden.fn_str()));
        const Bytes whole = TestSupport::ReadAll(hidden);
        const Bytes mixed = TestSupport::ReadAll(path);
        ASSERT_NE(whole, mixed);

        wxTEST_DIALOG(dialog = new DatabaseDialog(wxTheApp->GetTopWindow()),
                      wxExpectModal<wxMessageDialog>(finish ? wxID_YES : wxID_CANCEL).Describe("the unfinished save"));
        EXPECT_EQ(finish, dialog->GetBankSize() > 0);
        if (finish)
        {
            EXPECT_EQ(whole, TestSupport::ReadAll(path));
            EXPECT_EQ(whole, TestSupport::ReadAll(second));
            EXPECT_FALSE(wxFileExists(hidden));
        }
        // Finished, the bank writes back its one question of each description.
        TestSupport::ClickButton(dialog, DatabaseDialog::ID_OK);
        dialog->Destroy();
        dialog = nullptr;
        if (finish)
        {
            EXPECT_EQ(TestSupport::ReadAll(path), TestSupport::ReadAll(second));
            EXPECT_EQ(std::vector<wxString>{"lakes"}, Filed());
        }
        else
        {
            EXPECT_EQ(mixed, TestSupport::ReadAll(path));
            EXPECT_EQ(whole, TestSupport::ReadAll(hidden));
            ::unlink(hidden.fn_str());
        }
        ::unlink(second.fn_str());
    }
}

// Closing the bank with OK or Cancel when nothing in it changed writes nothing, and so needs no
// lock: while another program held the file, it used to wait twice for it (a few seconds each) and
// then ask the teacher to try again a write that was never needed.
TEST_F(HeldLockTest, ClosingAnUnchangedBankWaitsForNoLockAndAsksNothing)
{
    FileQuestions({"rivers", "lakes"});
    const wxString path = QuestionDatabase().GetPath();
    const Bytes before = TestSupport::ReadAll(path);
    for (const int button : {int(DatabaseDialog::ID_OK), int(DatabaseDialog::ID_CANCEL)})
    {
        SCOPED_TRACE(button == DatabaseDialog::ID_OK ? "OK" : "Cancel");
        dialog = new DatabaseDialog(wxTheApp->GetTopWindow());
        ASSERT_EQ(2u, dialog->GetBankSize());
        HeldLock held(path, LOCK_EX);
        dialog->SetReturnCode(0);
        // Any question asked here fails the test (the fallback answer to an unexpected dialog).
        TestSupport::ClickButton(dialog, button);
        EXPECT_EQ(button == DatabaseDialog::ID_OK ? wxID_OK : wxID_CANCEL, dialog->GetReturnCode());
        held.Release();
        EXPECT_EQ(before, TestSupport::ReadAll(path));
        dialog->Destroy();
        dialog = nullptr;
    }
}

// A lock taken the shell's way (exec 9<FILE; flock 9) belongs to the shell, which keeps the file
// open, though the system lists the flock program, which took it for the shell and ended at once.
// The program used to name that process, which no longer exists; it names the living holder.
TEST_F(HeldLockTest, ALockTakenTheShellsWayNamesTheHolderThatLives)
{
    FileQuestions({"rivers"});
    const wxString path = QuestionDatabase().GetPath();
    int in[2], out[2];
    ASSERT_EQ(0, ::pipe(in));
    ASSERT_EQ(0, ::pipe(out));
    const pid_t shell = ::fork();
    ASSERT_GE(shell, 0);
    if (shell == 0)
    {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::close(in[1]);
        ::close(out[0]);
        const std::string file(path.fn_str());
        ::execl("/bin/sh", "sh", "-c", "exec 9<\"$0\"; flock 9 && echo held; read line", file.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    char said[8] = {};
    ASSERT_EQ(5, ::read(out[0], said, 5));
    ASSERT_EQ("held\n", std::string(said));
    FileLock lock(path, FileLock::EXCLUSIVE, O_RDONLY);
    EXPECT_TRUE(lock.IsBusy());
    EXPECT_EQ(wxString::Format("Another program is using the file: sh (process %d) of user root holds its lock.",
                               static_cast<int>(shell)),
              lock.GetError());
    ::close(in[1]);
    ::close(out[0]);
    ::waitpid(shell, nullptr, 0);
}
