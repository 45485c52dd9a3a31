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
#include "support/ScopedWriteFaults.h"
#include "support/TestSupport.h"

using namespace QuizTestSupport;
using Bytes = std::vector<unsigned char>;

// Another program holds the question database's lock (a second window of the teacher's stuck in a
// long write, or another user's process that took a shared lock on a bank it may read): the
// program waits a few seconds at most, then says who holds the lock and lets the teacher try again
// or cancel, losing nothing either way. It used to wait in flock for as long as the lock was held,
// with the window frozen and no word. The holder here is a process of its own, which lets go
// after five seconds by itself: the old wait ended there, so the tests see it as too long.
namespace
{
class HeldLock
{
public:
    HeldLock(const wxString& path, int operation)
    {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            throw std::runtime_error("pipe failed");
        child = ::fork();
        if (child == 0)
        {
            ::close(ready[0]);
            ::close(release[1]);
            const int fd = ::open(path.fn_str(), O_RDONLY | O_CREAT, 0600);
            if (fd < 0 || ::flock(fd, operation) != 0)
                ::_exit(2);
            const char byte = 'H';
            if (::write(ready[1], &byte, 1) != 1)
                ::_exit(3);
            pollfd wait{release[0], POLLIN, 0};
            ::poll(&wait, 1, 5000);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        char byte = 0;
        if (::read(ready[0], &byte, 1) != 1)
            throw std::runtime_error("the lock could not be taken");
        ::close(ready[0]);
    }
    ~HeldLock() { Release(); }
    void Release()
    {
        if (child <= 0)
            return;
        ::close(release[1]);
        ::waitpid(child, nullptr, 0);
        child = 0;
    }
    pid_t Pid() const { return child; }

private:
    int release[2] = {-1, -1};
    pid_t child = 0;
};

// Answers the question about a held lock: lets the holder go and tries again, or cancels.
struct LockQuestion : wxExpectModalBase<wxMessageDialog, LockQuestion>
{
    LockQuestion(HeldLock* letGo, wxString* message) : letGo(letGo), message(message) {}
    int OnInvoked(wxMessageDialog* box) const override
    {
        *message = box->GetMessage();
        if (!letGo)
            return wxID_NO;
        letGo->Release();
        return wxID_YES;
    }
    HeldLock* letGo;
    wxString* message;
};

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
