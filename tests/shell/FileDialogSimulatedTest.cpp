// The program's file dialogs as a person answers them: the real GTK dialog, a full path typed
// into it. What the user typed wins over the folder the dialog happens to show.
#include <string>

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "model/Document.h"
#include "model/Heading.h"
#include "model/Label.h"
#include "shell/FrameCommandId.h"
#include "shell/LifecycleFixture.h"
#include "support/DesktopDriver.h"
#include "support/ModalDeadline.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"

namespace
{
const char kShownFolder[] = "/My Documents/Slatewise Documents";
// Well past the driver's own waits for the dialog to show and to close.
constexpr int kDeadline = DesktopDriver::kDialogDeadlineMilliseconds;

// A document titled title, saved at path.
void WriteDocument(const wxString& path, const wxString& title)
{
    Document document("", 1);
    document.SetProjID(PROJECT_MATH);
    document.AddHeading({title, "Math", ""});
    document.SetLayout();
    TestSupport::WriteAll(path, SampleDocuments::FileBytes(document));
}

// Types into the dialog titled title once it shows: the keys first (a shortcut), then the text,
// then Return. A dialog still there after a while is closed with Escape, so a test never hangs.
std::string AnswerDialog(const std::string& title, const std::string& keys, const std::string& text)
{
    std::string script = DesktopDriver::WaitForWindow(title);
    script += "xdotool windowfocus --sync $w; sleep 0.5; ";
    if (!keys.empty())
        script += "xdotool key --window $w " + keys + "; sleep 0.3; ";
    script += "xdotool type --delay 20 " + DesktopDriver::Quoted(text) + "; sleep 0.3; xdotool key Return; ";
    // Still open: the typing went astray.
    script += "wait_for_no_window " + DesktopDriver::Quoted("^" + title + "$") +
              " && exit 0; xdotool windowfocus $w key Escape; exit 4";
    return script;
}

class FileDialogSimulatedTest : public LifecycleFixture
{
protected:
    void SetUp() override
    {
        std::string why;
        if (!DesktopDriver::Available(&why))
            GTEST_SKIP() << why;
        LifecycleFixture::SetUp();
        wxGetEnv("USERPROFILE", &savedProfile);
        hadProfile = wxGetEnv("USERPROFILE", nullptr);
        wxSetEnv("USERPROFILE", profile.Path());
        shown = profile.Path() + kShownFolder;
        ASSERT_TRUE(wxFileName::Mkdir(shown, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        typed = profile.Path() + "/typed elsewhere";
        ASSERT_TRUE(wxFileName::Mkdir(typed, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        frame->Raise();
        TestSupport::LetPaint();
    }
    void TearDown() override
    {
        if (hadProfile)
            wxSetEnv("USERPROFILE", savedProfile);
        else
            wxUnsetEnv("USERPROFILE");
        LifecycleFixture::TearDown();
    }

    TestSupport::TempDir profile;
    wxString shown;
    wxString typed;
    wxString savedProfile;
    bool hadProfile = false;
};

TEST_F(FileDialogSimulatedTest, SaveAsWritesToTheTypedFolderAndLeavesTheShownOneAlone)
{
    wxTEST_DIALOG(Command(ID_NEW), wxExpectModal<NewWorksheetDialog>(NewProjectAnswer{1, "unit3"}));
    ASSERT_NE(nullptr, frame->GetDocument());
    // A file of the same name in the folder the dialog shows must stay as it is.
    const wxString bystander = shown + "/unit3.swd";
    TestSupport::WriteAll(bystander, {'o', 'l', 'd'});
    const wxString target = typed + "/unit3.swd";

    TestSupport::LetRealDialogsShow real({"wxFileDialog"});
    DesktopDriver driver(AnswerDialog("Save As", "ctrl+a", target.ToStdString()));
    ModalDeadline deadline(kDeadline);
    Command(ID_SAVE_AS);
    EXPECT_EQ(0, driver.Wait());
    wxYield();

    EXPECT_TRUE(wxFileExists(target));
    EXPECT_EQ((std::vector<unsigned char>{'o', 'l', 'd'}), TestSupport::ReadAll(bystander));
    EXPECT_EQ(target, frame->GetCurrentPath());
    EXPECT_TRUE(frame->GetDocument()->IsSaved());
}

TEST_F(FileDialogSimulatedTest, OpenReadsTheTypedPathNotTheShownFolder)
{
    WriteDocument(shown + "/unit3.swd", "Shown");
    WriteDocument(typed + "/unit3.swd", "Typed");

    TestSupport::LetRealDialogsShow real({"wxFileDialog"});
    // A "/" typed into the file list opens the field a path is typed in.
    DesktopDriver driver(AnswerDialog("Open", "", (typed + "/unit3.swd").ToStdString()));
    ModalDeadline deadline(kDeadline);
    Command(ID_OPEN);
    EXPECT_EQ(0, driver.Wait());
    wxYield();

    ASSERT_NE(nullptr, frame->GetDocument());
    EXPECT_EQ("Typed", frame->GetDocument()->GetHeading()->GetTitle());
    EXPECT_EQ(typed + "/unit3.swd", frame->GetCurrentPath());
}
}
