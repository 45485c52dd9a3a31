#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/font.h>

#include "model/Document.h"
#include "model/Label.h"
#include "shell/FrameCommandId.h"
#include "shell/LifecycleFixture.h"
#include "shell/NewWorksheetDialog.h"
#include "support/FileClock.h"
#include "support/OtherUser.h"

using TestSupport::ReadAll;
using TestSupport::WriteAll;

namespace
{
// A teacher working in a folder shared with others, sticky and open to everyone (/tmp, a class
// share), where another user acts in a process of its own: the teacher's saves never write a file
// that user pointed them at, and see what that user changed.
class SharedFolderSaveTest : public LifecycleFixture
{
protected:
    void SetUp() override
    {
        LifecycleFixture::SetUp();
        ASSERT_EQ(0, ::chmod(folder.Path().fn_str(), 0755));
        ASSERT_TRUE(wxMkdir(share));
        ASSERT_EQ(0, ::chmod(share.fn_str(), 01777));
        ASSERT_TRUE(wxMkdir(home));
        WriteAll(victim, victimBytes);
    }

    void SaveAs(const wxString& path)
    {
        wxTEST_DIALOG(Command(ID_SAVE_AS), wxExpectModal<wxFileDialog>(path).Describe("Save As"));
        wxYield();
    }

    // A document of the other user's in the shared folder, open in the teacher's window and
    // changed there.
    void OpenTheirDocument()
    {
        NewWorksheet();
        SaveAs(document);
        Command(ID_CLOSE);
        ASSERT_EQ(0, ::chown(document.fn_str(), other.Uid(), other.Gid()));
        ASSERT_EQ(0, ::chmod(document.fn_str(), 0666));
        ASSERT_TRUE(frame->OpenFile(document));
        AddInstructions("Changed by the teacher.");
    }

    void CloseWithoutSaving()
    {
        if (frame->GetDocument() && !frame->GetDocument()->IsSaved())
        {
            wxTEST_DIALOG(Command(ID_CLOSE), MessageAnswer(wxNO, nullptr, nullptr));
        }
        else
        {
            Command(ID_CLOSE);
        }
        ASSERT_EQ(nullptr, frame->GetDocument());
    }

    // The link the other user plants: it names the teacher's own file.
    std::string PlantLink(const wxString& at) const
    {
        return "ln -s " + OtherUser::Quoted(victim) + " " + OtherUser::Quoted(at);
    }

    OtherUser other;
    const wxString share = folder.File("share");
    const wxString home = folder.File("home");
    const wxString victim = home + "/.bashrc";
    const wxString document = share + "/week1.swd";
    const std::vector<unsigned char> victimBytes = {'a', 'l', 'i', 'a', 's', ' ', 'l', 's', '\n'};
};

// The other user replaces their document by a link to a file of the teacher's before the save,
// changes it before the save, or plants the name the teacher saves a new file as. The save is refused, saying which link leads where, and the teacher's file keeps its bytes.
// Overwrite used to write the document over the link's target (the teacher's .bashrc here).
TEST_F(SharedFolderSaveTest, APlantedLinkIsRefusedOnSaveOverwriteAndSaveAs)
{
    if (!other.IsAvailable())
        GTEST_SKIP() << other.GetReason();
    const wxString reason = " is a symbolic link that another user put in a folder open to everyone; it leads to " +
                            victim + ".\nSuch a link is not followed: nothing was written.";
    {
        SCOPED_TRACE("planted before the save");
        OpenTheirDocument();
        ASSERT_TRUE(other.Run("rm " + OtherUser::Quoted(document) + " && " + PlantLink(document)));
        wxString message;
        wxTEST_DIALOG(Command(ID_SAVE), MessageAnswer(wxOK, &message, nullptr));
        EXPECT_EQ("Unable to save " + document + "\n" + document + reason, message);
        EXPECT_EQ(victimBytes, ReadAll(victim));
        EXPECT_FALSE(frame->GetDocument()->IsSaved());
        CloseWithoutSaving();
        ASSERT_EQ(0, ::unlink(document.fn_str()));
    }
    {
        // A link planted while the changed-on-disk question is shown would need the document to be
        // theirs; a file of theirs in this folder is never written, so the save is refused before
        // anything is asked or followed.
        SCOPED_TRACE("their changed document is refused before any question");
        OpenTheirDocument();
        ASSERT_TRUE(other.Run("printf more >> " + OtherUser::Quoted(document)));
        wxString refusal;
        wxTEST_DIALOG(Command(ID_SAVE), MessageAnswer(wxOK, &refusal, nullptr));
        EXPECT_TRUE(refusal.StartsWith("Unable to save " + document + "\n" + document + " belongs to another user"))
            << refusal;
        EXPECT_EQ(victimBytes, ReadAll(victim));
        EXPECT_FALSE(frame->GetDocument()->IsSaved());
        CloseWithoutSaving();
    }
    {
        SCOPED_TRACE("Save As onto a planted name");
        const wxString planted = share + "/handout.swd";
        ASSERT_TRUE(other.Run(PlantLink(planted)));
        NewWorksheet();
        wxString refusal;
        wxTEST_DIALOG(Command(ID_SAVE_AS), wxExpectModal<wxFileDialog>(planted).Describe("Save As"),
                      MessageAnswer(wxOK, &refusal, nullptr));
        wxYield();
        EXPECT_EQ("Unable to save " + planted + "\n" + planted + reason, refusal);
        EXPECT_EQ(victimBytes, ReadAll(victim));
        EXPECT_FALSE(frame->GetDocument()->IsSaved());
        EXPECT_NE(planted, frame->GetCurrentPath());
        CloseWithoutSaving();
    }
}

// Another program that rewrites the document in place with as many bytes and sets its
// modification time back is still seen: the save asks before it overwrites. Such a rewrite used
// to be overwritten without a word.
TEST_F(SharedFolderSaveTest, ASameSizeRewriteWithItsTimeSetBackIsAskedAbout)
{
    // The teacher's own document: one of another user's in this folder is refused before anything
    // is compared.
    NewWorksheet();
    SaveAs(document);
    Command(ID_CLOSE);
    ASSERT_TRUE(frame->OpenFile(document));
    AddInstructions("Changed by the teacher.");
    struct stat before{};
    ASSERT_EQ(0, ::stat(document.fn_str(), &before));
    FileClock::WaitToPass(document);
    char time[64];
    std::snprintf(time, sizeof time, "@%lld.%09ld", static_cast<long long>(before.st_mtim.tv_sec),
                  before.st_mtim.tv_nsec);
    // Four bytes of the name field's neighbourhood rewritten, the length and the time kept.
    const std::string rewrite = "printf XXXX | dd of=" + OtherUser::Quoted(document) +
                                " bs=1 seek=20 conv=notrunc status=none && touch -m -d " + time + " " +
                                OtherUser::Quoted(document);
    ASSERT_EQ(0, std::system(rewrite.c_str()));
    struct stat after{};
    ASSERT_EQ(0, ::stat(document.fn_str(), &after));
    ASSERT_EQ(before.st_size, after.st_size);
    ASSERT_EQ(before.st_mtim.tv_sec, after.st_mtim.tv_sec);
    ASSERT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
    const std::vector<unsigned char> theirs = ReadAll(document);

    wxString message;
    wxString caption;
    wxTEST_DIALOG(Command(ID_SAVE), MessageAnswer(wxCANCEL, &message, &caption));
    EXPECT_EQ("File changed on disk", caption);
    EXPECT_TRUE(message.StartsWith(document + " was changed on disk")) << message;
    EXPECT_EQ(theirs, ReadAll(document));
    CloseWithoutSaving();
}

// When the document's name has become a link since it was opened (the teacher's own, which a
// save follows), Overwrite would write the file the link names now: the question says which.
TEST_F(SharedFolderSaveTest, TheChangedOnDiskQuestionNamesWhereALinkNowLeads)
{
    const wxString first = home + "/first.swd";
    const wxString second = home + "/second.swd";
    const wxString link = share + "/current.swd";
    NewWorksheet();
    SaveAs(first);
    Command(ID_CLOSE);
    ASSERT_EQ(0, ::symlink(first.fn_str(), link.fn_str()));
    ASSERT_TRUE(frame->OpenFile(link));
    AddInstructions("Changed.");
    ASSERT_TRUE(wxCopyFile(first, second));
    ASSERT_EQ(0, ::unlink(link.fn_str()));
    ASSERT_EQ(0, ::symlink(second.fn_str(), link.fn_str()));

    wxString message;
    wxTEST_DIALOG(Command(ID_SAVE), MessageAnswer(wxCANCEL, &message, nullptr));
    EXPECT_NE(wxNOT_FOUND, message.Find("\nIt is now a symbolic link to " + second + ".\n")) << message;
    CloseWithoutSaving();
}
}
