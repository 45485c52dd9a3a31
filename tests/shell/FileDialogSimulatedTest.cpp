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
#include "platform/LoadedSymbol.h"
#include "shell/FrameCommandId.h"
#include "shell/LifecycleFixture.h"
#include "support/DesktopDriver.h"
#include "support/ModalDeadline.h"
#include "support/SampleDocuments.h"
#include "support/TestSupport.h"
#include "tests/shell/FrameDriver.h"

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
    document.AddHeading(title, "Math", "", 1, true, true);
    document.SetLayout();
    TestSupport::WriteAll(path, SampleDocuments::FileBytes(document));
}

// The name field of the GTK file dialog as it shows: its text and the part of it that is
// selected, looked at once the dialog shows, after which the dialog is cancelled.
class NameFieldLook : public wxTimer
{
public:
    NameFieldLook() { Start(100); }
    ~NameFieldLook() override { Stop(); }

    bool seen = false;
    wxString text;
    int selectedFrom = -1;
    int selectedTo = -1;

    void Notify() override
    {
        using LoadedSymbol::Look;
        struct GList
        {
            void* data;
            GList* next;
            GList* prev;
        };
        static const auto listToplevels = Look<GList* (*)()>("gtk_window_list_toplevels");
        static const auto freeList = Look<void (*)(GList*)>("g_list_free");
        static const auto typeNamed = Look<LoadedSymbol::TypeId (*)(const char*)>("g_type_from_name");
        static const auto isA = Look<int (*)(void*, LoadedSymbol::TypeId)>("g_type_check_instance_is_a");
        static const auto visible = Look<int (*)(void*)>("gtk_widget_get_visible");
        static const auto textOf = Look<const char* (*)(void*)>("gtk_entry_get_text");
        static const auto selection = Look<int (*)(void*, int*, int*)>("gtk_editable_get_selection_bounds");
        static const auto respond = Look<void (*)(void*, int)>("gtk_dialog_response");
        constexpr int kResponseCancel = -6; // GTK_RESPONSE_CANCEL
        if (seen || !listToplevels || !freeList || !typeNamed || !isA || !visible || !textOf || !selection || !respond)
            return;
        GList* windows = listToplevels();
        for (GList* node = windows; node && !seen; node = node->next)
        {
            if (!node->data || !isA(node->data, typeNamed("GtkFileChooserDialog")) || !visible(node->data))
                continue;
            void* field = Find(node->data, typeNamed("GtkFileChooserEntry"));
            int from = 0;
            int to = 0;
            // GTK selects the name once the field shows.
            if (!field || !selection(field, &from, &to))
                continue;
            text = wxString::FromUTF8(textOf(field));
            selectedFrom = from;
            selectedTo = to;
            seen = true;
            respond(node->data, kResponseCancel);
        }
        freeList(windows);
    }

private:
    // The first widget of the type inside the widget, internal children included.
    static void* Find(void* widget, LoadedSymbol::TypeId type)
    {
        using LoadedSymbol::Look;
        static const auto isA = Look<int (*)(void*, LoadedSymbol::TypeId)>("g_type_check_instance_is_a");
        static const auto containerType = Look<LoadedSymbol::TypeId (*)()>("gtk_container_get_type");
        static const auto forAll = Look<void (*)(void*, void (*)(void*, void*), void*)>("gtk_container_forall");
        struct Search
        {
            LoadedSymbol::TypeId type;
            void* found;
        } search{type, nullptr};
        if (isA(widget, type))
            return widget;
        if (!containerType || !forAll || !isA(widget, containerType()))
            return nullptr;
        forAll(
            widget,
            [](void* child, void* data) {
                auto* s = static_cast<Search*>(data);
                if (!s->found)
                    s->found = Find(child, s->type);
            },
            &search);
        return search.found;
    }
};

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
    DesktopDriver driver(DesktopDriver::AnswerDialog("Save As", "ctrl+a", target.ToStdString()));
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
    DesktopDriver driver(DesktopDriver::AnswerDialog("Open", "", (typed + "/unit3.swd").ToStdString()));
    ModalDeadline deadline(kDeadline);
    Command(ID_OPEN);
    EXPECT_EQ(0, driver.Wait());
    wxYield();

    ASSERT_NE(nullptr, frame->GetDocument());
    EXPECT_EQ("Typed", frame->GetDocument()->GetHeading()->GetTitle());
    EXPECT_EQ(typed + "/unit3.swd", frame->GetCurrentPath());
}
}

// Save As proposes the document's name with its extension: GTK selects a proposed name up to its
// last dot, so a title with a dot of its own ("Unit 3.2") is selected whole, and what the teacher
// types replaces all of it.
TEST_F(FileDialogSimulatedTest, SaveAsProposesTheNameWithItsExtensionSoItIsSelectedWhole)
{
    auto* document = new Document("", 1);
    document->SetProjID(PROJECT_MATH);
    document->AddHeading("Unit 3.2", "Math 7", "", 1, true, true);
    FrameDriver::OpenInFrame(*frame, document);

    TestSupport::LetRealDialogsShow real({"wxFileDialog"});
    NameFieldLook look;
    ModalDeadline deadline(kDeadline);
    Command(ID_SAVE_AS);
    wxYield();
    ASSERT_TRUE(look.seen) << "the name field was never seen selected";
    EXPECT_EQ("Math 7-Unit 3.2.swd", look.text);
    EXPECT_EQ(0, look.selectedFrom);
    EXPECT_EQ(static_cast<int>(wxString("Math 7-Unit 3.2").length()), look.selectedTo);
    // Cancelled: nothing was saved.
    EXPECT_TRUE(frame->GetDocument()->GetName().empty());
}
