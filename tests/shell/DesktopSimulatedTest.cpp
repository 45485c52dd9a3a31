// The program at a desktop as a teacher meets it: a window manager (openbox) on the display, keys
// and clicks sent to the display from outside the program (xdotool), the real GTK dialogs and the
// desktop's own opener of web pages. What is checked is what the desktop shows: which windows are
// mapped, which tooltips are up, where typed keys land, which file a dialog writes.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/dialog.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/print.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include "model/Document.h"
#include "model/Label.h"
#include "platform/LoadedSymbol.h"
#include "platform/ShownWindow.h"
#include "shell/FrameCommandId.h"
#include "shell/HeadingDialog.h"
#include "shell/MainFrame.h"
#include "shell/PrintingCommands.h"
#include "shell/SpacingDialog.h"
#include "shell/TopicChooser.h"
#include "shell/TopicCommands.h"
#include "shell/TopicList.h"
#include "shell/TopicTable.h"
#include "shell/WorksheetCreator.h"
#include "support/DesktopDriver.h"
#include "support/DialogWithKeyboard.h"
#include "support/FakeOpener.h"
#include "support/ModalDeadline.h"
#include "support/PrivatePrintServer.h"
#include "support/ShownGeometry.h"
#include "support/TestSupport.h"
#include "tests/shell/DesktopFixture.h"
#include "tests/shell/FrameDriver.h"
#include "widgets/TextBox.h"
#include "widgets/TextInputBox.h"

namespace
{
// Well past the scripts' own waits, so a test fails instead of waiting for ever.
constexpr int kDeadlineMilliseconds = DesktopDriver::kDialogDeadlineMilliseconds;

// Counts the program's message boxes for the scope and answers them with OK.
class MessageBoxes : public wxModalDialogHook
{
public:
    MessageBoxes() { Register(); }
    ~MessageBoxes() override { Unregister(); }
    std::vector<wxString> shown;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (!dialog->IsKindOf(wxCLASSINFO(wxMessageDialog)))
            return wxID_NONE;
        shown.push_back(static_cast<wxMessageDialog*>(dialog)->GetMessage());
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

// The shell words that wait for a window of the title to be mapped and put its id in $w; the
// script ends with status 3 when none comes.
std::string WaitForWindow(const std::string& title)
{
    return DesktopDriver::WaitForWindow(title);
}

// Shell words that press Escape in the window $w until no window of the title shows: on a busy
// machine the first key may come before the window takes keys.
std::string CloseByEscape(const std::string& title)
{
    return "for i in $(seq 20); do visible_window " + DesktopDriver::Quoted("^" + title + "$") +
           " >/dev/null || break; xdotool windowfocus --sync $w key Escape 2>/dev/null; sleep 0.5; done; ";
}

// The middle of the tool on the screen, where GTK put it; (-1, -1) when GTK does not show it.
// Asked of GTK: found by moving the pointer along the bar and listening for the tool it entered,
// it lags behind the pointer on a busy machine.
wxPoint ToolMiddle(wxToolBar& bar, int id)
{
    const wxRect tool = ShownGeometry::ToolOnScreen(bar, id);
    return tool.IsEmpty() ? wxPoint(-1, -1) : wxPoint(tool.x + tool.width / 2, tool.y + tool.height / 2);
}

// Shell words that move the pointer onto the point (from beside it, so GTK sees it arrive).
std::string PointAt(const wxPoint& at)
{
    return "xdotool mousemove " + std::to_string(at.x - 2) + " " + std::to_string(at.y) +
           "; sleep 0.2; xdotool mousemove " + std::to_string(at.x) + " " + std::to_string(at.y) + "; ";
}

// Shell words that tell whether a tooltip window is mapped on the display (status 0) or not.
const char kTooltipShown[] =
    "tooltip_shown() { for t in $(xwininfo -root -children | sed -n 's/^ *\\(0x[0-9a-f]*\\) .*/\\1/p'); do "
    "xprop -id $t _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP && "
    "xwininfo -id $t | grep -q IsViewable && return 0; done; return 1; }; ";

// Shell words that wait for a tooltip to show, for half a minute at most (then status 4).
const char kWaitForTooltip[] =
    "end=$(($(date +%s) + 30)); until tooltip_shown; do [ $(date +%s) -lt $end ] || exit 4; sleep 0.1; done; ";

class DesktopSimulatedTest : public DesktopFixture
{
protected:
    void SetUp() override
    {
        wxGetEnv("USERPROFILE", &savedProfile);
        hadProfile = wxGetEnv("USERPROFILE", nullptr);
        wxSetEnv("USERPROFILE", profile.Path());
        DesktopFixture::SetUp();
    }
    void TearDown() override
    {
        DesktopFixture::TearDown();
        if (hadProfile)
            wxSetEnv("USERPROFILE", savedProfile);
        else
            wxUnsetEnv("USERPROFILE");
    }

    // Whether the display shows a window of the program titled title.
    static bool Mapped(const wxString& title) { return DesktopDriver::Shows(title.ToStdString()); }

    // Runs the shell script while the program goes on (a dialog it opens is answered, or the
    // test fails at the deadline); the script's exit status.
    static int RunBeside(const std::string& script)
    {
        DesktopDriver driver(script);
        ModalDeadline deadline(kDeadlineMilliseconds);
        std::atomic<bool> finished{false};
        std::thread waiter([&]() {
            driver.Wait();
            finished = true;
        });
        RunUntil([&]() { return finished.load(); }, kDeadlineMilliseconds);
        waiter.join();
        return driver.Wait() / 256;
    }

    // The main window's toolbar, a document open so that every tool is enabled.
    wxToolBar& ToolBarOverADocument()
    {
        Open(PROJECT_MATH, "Unit 3");
        wxToolBar* bar = frame->GetToolBar();
        if (!bar)
            throw std::runtime_error("the main window shows no toolbar");
        return *bar;
    }

    // A tool and the window it opens: each kind of window a tool opens, the toolkit's file
    // chooser and print dialog (modal, closed with Escape) and the program's preview and its
    // spacing tool window (closed by the program).
    struct ToolWindow
    {
        int tool;
        const char* opens;
        // The toolkit's dialog the test lets show for real; empty for the program's own window.
        const char* realDialog;
        // Null for a modal dialog, closed with Escape.
        std::function<void()> close;
    };
    std::vector<ToolWindow> ToolWindows()
    {
        return {
            {ID_SAVE_AS, "Save As", "wxFileDialog", nullptr},
            {ID_PRINT, "Print", "wxGtkPrintDialog", nullptr},
            {ID_PRINT_PREVIEW, "Print Preview - Slatewise 1.0", "", [this]() { frame->GetPrinting().ClosePreview(); }},
            {ID_DOCUMENT_SPACING, "Page Spacing", "",
             []() {
                 for (wxWindow* window : wxTopLevelWindows)
                     if (auto* spacing = dynamic_cast<SpacingDialog*>(window); spacing && spacing->IsShown())
                         TestSupport::ClickButton(spacing, SpacingDialog::kOkId);
             }},
        };
    }
    static void CloseToolWindow(const ToolWindow& window)
    {
        if (window.close)
            window.close();
        wxYield();
    }

    TestSupport::TempDir profile;
    wxString savedProfile;
    bool hadProfile = false;
};

// The desktop's opener of web pages, an xdg-open of the test's own, which the program's own way
// of opening pages runs (FakeOpener puts it in place of any a test had set).
using DesktopOpener = FakeOpener;
}

TEST_F(DesktopSimulatedTest, HelpThatCannotBeShownSaysSoAndLeavesTheWindowsAsTheyWere)
{
    const wxString title = frame->GetTitle();
    ASSERT_TRUE(RunUntil([&]() { return Mapped(title); }, 60000)) << "the main window is on the display";
    {
        DesktopOpener opener(3);
        MessageBoxes messages;
        Command(ID_HELP);
        // The opener's status is waited for without stopping the program.
        EXPECT_TRUE(RunUntil([&]() { return !messages.shown.empty(); }, 60000)) << "no message";
        ASSERT_EQ(1u, messages.shown.size());
        EXPECT_EQ("The help page could not be opened: " + frame->HelpPagePath() + "\n\nxdg-open ended with exit status 3.",
                  messages.shown[0]);
        RunUntil([]() { return false; }, 500);
        EXPECT_FALSE(frame->IsIconized());
        EXPECT_TRUE(Mapped(title)) << "the main window is still on the display";
    }
    {
        // A browser that shows the page: the program makes way for it, and says nothing.
        DesktopOpener opener(0);
        MessageBoxes messages;
        Command(ID_HELP);
        EXPECT_TRUE(RunUntil([&]() { return !Mapped(title); }, 60000)) << "the main window was not minimised";
        EXPECT_TRUE(messages.shown.empty());
    }
}

// On a busy desktop the opener answers only after the program's wait: the window makes way for
// the browser then, and comes back with the message should the opener fail after all.
TEST_F(DesktopSimulatedTest, HelpWithASlowOpenerBringsTheWindowBackOnlyWhenItFails)
{
    const wxString title = frame->GetTitle();
    ASSERT_TRUE(RunUntil([&]() { return Mapped(title); }, 60000)) << "the main window is on the display";
    // The opener ends once the window was seen to make way.
    const OpenerEnds late = OpenerEnds::WhenReleased;
    {
        DesktopOpener opener(3, late);
        MessageBoxes messages;
        Command(ID_HELP);
        EXPECT_TRUE(RunUntil([&]() { return !Mapped(title); }, 60000)) << "not minimised while the opener ran";
        EXPECT_TRUE(messages.shown.empty()) << "a message before the opener failed";
        opener.Release();
        EXPECT_TRUE(RunUntil([&]() { return !messages.shown.empty(); }, 60000)) << "no message";
        ASSERT_EQ(1u, messages.shown.size());
        EXPECT_EQ("The help page could not be opened: " + frame->HelpPagePath() + "\n\nxdg-open ended with exit status 3.",
                  messages.shown[0]);
        EXPECT_TRUE(RunUntil([&]() { return Mapped(title) && !frame->IsIconized(); }, 60000))
            << "the main window did not come back";
    }
    {
        DesktopOpener opener(0, late);
        MessageBoxes messages;
        Command(ID_HELP);
        EXPECT_TRUE(RunUntil([&]() { return !Mapped(title); }, 60000)) << "not minimised while the opener ran";
        opener.Release();
        ASSERT_TRUE(RunUntil([&]() { return opener.Ended(); }, 60000));
        wxYield();
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_FALSE(Mapped(title)) << "the browser's page was covered again";
    }
}

namespace
{
// Where the window manager puts the program's real message box: looked at while it shows, until
// it has stood still for a moment, then answered with OK.
class MessagePlacement : public wxTimer
{
public:
    explicit MessagePlacement(MainFrame& frame) : frame(frame) { Start(50); }
    ~MessagePlacement() override { Stop(); }

    bool placed = false;
    wxRect message;
    wxRect window;

    void Notify() override
    {
        using LoadedSymbol::Look;
        struct GList
        {
            void* data;
            GList* next;
            GList* prev;
        };
        struct Rectangle
        {
            int x, y, width, height;
        };
        static const auto listToplevels = Look<GList* (*)()>("gtk_window_list_toplevels");
        static const auto freeList = Look<void (*)(GList*)>("g_list_free");
        static const auto messageType = Look<LoadedSymbol::TypeId (*)()>("gtk_message_dialog_get_type");
        static const auto isA = Look<int (*)(void*, LoadedSymbol::TypeId)>("g_type_check_instance_is_a");
        static const auto gdkWindowOf = Look<void* (*)(void*)>("gtk_widget_get_window");
        static const auto viewable = Look<int (*)(void*)>("gdk_window_is_viewable");
        static const auto extents = Look<void (*)(void*, Rectangle*)>("gdk_window_get_frame_extents");
        static const auto respond = Look<void (*)(void*, int)>("gtk_dialog_response");
        constexpr int kResponseOk = -5; // GTK_RESPONSE_OK
        if (placed || !listToplevels || !freeList || !messageType || !isA || !gdkWindowOf || !viewable || !extents ||
            !respond)
            return;
        GList* windows = listToplevels();
        for (GList* node = windows; node; node = node->next)
        {
            void* shown = node->data && isA(node->data, messageType()) ? gdkWindowOf(node->data) : nullptr;
            if (!shown || !viewable(shown))
                continue;
            Rectangle frameOf{};
            extents(shown, &frameOf);
            const wxRect now(frameOf.x, frameOf.y, frameOf.width, frameOf.height);
            // The window manager may still be placing it.
            still = now == message ? still + 1 : 0;
            message = now;
            if (still < 4)
                continue;
            window = ShownWindow::FrameRect(frame);
            placed = true;
            respond(node->data, kResponseOk);
            break;
        }
        freeList(windows);
    }

private:
    MainFrame& frame;
    int still = 0;
};
}

// Keeps what the program's message boxes say and lets them show.
class ShownMessages : public wxModalDialogHook
{
public:
    ShownMessages() { Register(); }
    ~ShownMessages() override { Unregister(); }
    std::vector<wxString> shown;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* message = dynamic_cast<wxMessageDialog*>(dialog))
            shown.push_back(message->GetMessage());
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

// The message that help could not be opened comes up over the main window as it is on the screen,
// whole and centred on it, also when the window had made way for the browser (minimised) and
// comes back for the message; it says why, in the opener's words.
TEST_F(DesktopSimulatedTest, HelpFailureIsToldInsideTheScreenCentredOnTheWindow)
{
    const wxString title = frame->GetTitle();
    ASSERT_TRUE(RunUntil([&]() { return Mapped(title); }, 60000)) << "the main window is on the display";
    const wxRect screen(wxPoint(0, 0), wxGetDisplaySize());
    for (OpenerEnds ends : {OpenerEnds::AtOnce, OpenerEnds::WhenReleased})
    {
        SCOPED_TRACE(ends == OpenerEnds::AtOnce ? "the opener fails at once" : "the opener fails after the wait");
        DesktopOpener opener(3, ends, "xdg-open: no method available for opening the page");
        TestSupport::LetRealDialogsShow real({"wxMessageDialog"});
        ShownMessages messages;
        MessagePlacement look(*frame);
        Command(ID_HELP);
        // A late opener fails once the window has made way for the browser.
        if (ends == OpenerEnds::WhenReleased)
        {
            EXPECT_TRUE(RunUntil([&]() { return !Mapped(title); }, 60000)) << "not minimised while the opener ran";
            opener.Release();
        }
        ASSERT_TRUE(RunUntil([&]() { return look.placed; }, 60000)) << "no message on the screen";
        RunUntil([]() { return false; }, 200);
        ASSERT_EQ(1u, messages.shown.size());
        EXPECT_TRUE(messages.shown[0].EndsWith("xdg-open ended with exit status 3:\nxdg-open: no method available "
                                               "for opening the page"))
            << messages.shown[0];
        EXPECT_TRUE(screen.Contains(look.message))
            << "the message at " << look.message.x << "," << look.message.y << " " << look.message.width << "x"
            << look.message.height << " on a screen of " << screen.width << "x" << screen.height;
        const wxPoint offCentre = (look.message.GetTopLeft() + look.message.GetSize() / 2) -
                                  (look.window.GetTopLeft() + look.window.GetSize() / 2);
        // The window manager centres the message's frame, its title bar included.
        EXPECT_LE(std::abs(offCentre.x), 4) << "the message is off the window's centre";
        EXPECT_LE(std::abs(offCentre.y), 30) << "the message is off the window's centre";
        RunUntil([&]() { return opener.Ended(); }, 60000);
    }
}

TEST_F(DesktopSimulatedTest, ThePdfIsNamedAfterTheDocument)
{
    const wxString folder = profile.Path() + "/My Documents";
    ASSERT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    struct Case
    {
        const char* name;
        const char* title;
        const char* pdf;
    };
    // A saved document by its file's name; a new one by its title, made fit for a file name.
    for (const Case& c : {Case{"w1.swd", "Math Worksheet", "w1.pdf"}, Case{"", "Unit 3/4", "Unit 3-4.pdf"}})
    {
        SCOPED_TRACE(c.pdf);
        Open(PROJECT_MATH, c.title)->SetName(c.name);
        TestSupport::LetRealDialogsShow real({"wxFileDialog"});
        // The name the dialog proposes, taken as it stands.
        DesktopDriver driver(WaitForWindow("Export To PDF") + "xdotool windowfocus --sync $w; sleep 0.5; "
                                                              "xdotool key Return; sleep 0.5");
        ModalDeadline deadline(kDeadlineMilliseconds);
        Command(ID_EXPORT_PDF);
        EXPECT_EQ(0, driver.Wait());
        wxYield();
        EXPECT_EQ(std::vector<wxString>{c.pdf}, TestSupport::FilesIn(folder));
        wxRemoveFile(folder + "/" + c.pdf);
        frame->CloseCurrentFile();
    }
}

// Printed from the preview through the real print dialog, the job reaches the queue under the
// job title, as a job printed with the Print command does: GTK names it "<program> job #N"
// unless told otherwise.
TEST_F(DesktopSimulatedTest, AJobPrintedFromThePreviewReachesTheQueueUnderItsTitle)
{
    std::string why;
    PrivatePrintServer* server = PrivatePrintServer::Shared(&why);
    if (!server)
        GTEST_SKIP() << "No private print scheduler: " << why;
    Open(PROJECT_MATH, "Unit 3/4");
    Command(ID_PRINT_PREVIEW);
    wxPreviewFrame* preview = frame->GetPrinting().GetPreviewFrame();
    ASSERT_NE(nullptr, preview);
    ASSERT_TRUE(RunUntil([&]() { return Mapped(preview->GetTitle()); }, 10000));
    const size_t before = server->Written().size();
    {
        TestSupport::LetRealDialogsShow real({"wxGtkPrintDialog"});
        // The default queue is the test's accepting one: the dialog prints to it as it opens.
        DesktopDriver driver(WaitForWindow("Print") +
                             "sleep 1; xdotool windowfocus --sync $w key Return; sleep 2; "
                             "xdotool search --onlyvisible --name '^Print$' >/dev/null 2>&1 && "
                             "xdotool windowfocus --sync $w key alt+p; exit 0");
        ModalDeadline deadline(kDeadlineMilliseconds);
        MessageBoxes messages;
        TestSupport::ClickButton(preview, wxID_PREVIEW_PRINT);
        EXPECT_EQ(0, driver.Wait());
        EXPECT_TRUE(messages.shown.empty()) << messages.shown[0];
    }
    const std::vector<PrivatePrintServer::Output> written = server->WaitForWritten(before + 1);
    ASSERT_EQ(before + 1, written.size());
    EXPECT_EQ("Unit 3-4", written.back().title);
    EXPECT_EQ("Unit 3-4", server->JobTitles(PrivatePrintServer::kAccepting).back());
}

TEST_F(DesktopSimulatedTest, TheInstructionsTakeTheFirstKeysTyped)
{
    Document* document = Open(PROJECT_TEST, "Quiz");
    TestSupport::LetRealDialogsShow real({"TextInputBox"});
    // Typed at once, as the dialog opens: no click first.
    const std::string typed = "Answer every question.";
    std::atomic<bool> typing{true};
    DesktopDriver driver(WaitForWindow("Enter Instructions") + "sleep 0.5; xdotool type --delay 30 " +
                         DesktopDriver::Quoted(typed) + "; sleep 0.5");
    // Once the keys are in, OK is pressed from inside: when the box holds as many characters as
    // were typed, or, keys lost, 20 s after the typing ended (on a busy machine the last keys
    // still wait in the display's queue when the typing program is done).
    wxTimer done;
    std::chrono::steady_clock::time_point typingEnded{};
    done.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (typing)
            return;
        if (typingEnded == std::chrono::steady_clock::time_point{})
            typingEnded = std::chrono::steady_clock::now();
        const bool waitedLongEnough = std::chrono::steady_clock::now() - typingEnded > std::chrono::seconds(20);
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* box = dynamic_cast<TextInputBox*>(window); box && box->IsModal())
                if (waitedLongEnough || box->GetTextUnformatted().length() >= typed.size())
                    TestSupport::ClickButton(box, TextInputBox::kOkId);
    });
    done.Start(200);
    std::thread waiter([&]() {
        driver.Wait();
        typing = false;
    });
    ModalDeadline deadline(kDeadlineMilliseconds);
    TopicList* list = frame->GetTopicPanel()->GetTopicList();
    const TopicRow& row = TopicTable::Rows(PROJECT_TEST).front();
    ASSERT_STREQ("New Instructions/Directions", row.label);
    row.route(list->GetCommands(), row);
    waiter.join();
    done.Stop();

    ASSERT_EQ(2, document->GetNumItems()) << "no instructions were added";
    const Question* label = document->GetQuestion(2);
    ASSERT_EQ(QT_LABEL, label->GetQuestionType());
    // The whole text, every word plain: the first blank did not switch bold on.
    EXPECT_EQ(typed, static_cast<const Label*>(label)->GetText().ToStdString());
}

TEST_F(DesktopSimulatedTest, ATooltipIsGoneBeforeTheWindowItsToolOpened)
{
    wxToolBar& bar = ToolBarOverADocument();
    for (const ToolWindow& c : ToolWindows())
    {
        SCOPED_TRACE(c.opens);
        const wxPoint at = ToolMiddle(bar, c.tool);
        ASSERT_GE(at.x, 0);
        TestSupport::LetRealDialogsShow real({c.realDialog});
        // Rest the pointer on the tool until its tooltip shows, click, and look once the window
        // the tool opened is up. Status 5: the tooltip is still shown over it; 4: no tooltip came.
        const std::string script =
            std::string(kTooltipShown) + PointAt(at) + kWaitForTooltip + "xdotool click 1; " +
            WaitForWindow(c.opens) + "sleep 1; shown=0; tooltip_shown && shown=5; " +
            (c.close ? std::string() : CloseByEscape(c.opens)) + "exit $shown";
        EXPECT_EQ(0, RunBeside(script)) << "5: the tooltip stays over the window; 4: no tooltip showed";
        CloseToolWindow(c);
        // The pointer leaves the toolbar before the next tool.
        std::system("xdotool mousemove 600 600");
        RunUntil([]() { return false; }, 500);
    }
}

// A tool's tooltip is taken down for a while after its click, as the window it opens comes up;
// another tool pointed at then, the window already closed, keeps its own.
TEST_F(DesktopSimulatedTest, AnotherToolKeepsItsTooltipRightAfterTheWindowOfAClickClosed)
{
    wxToolBar& bar = ToolBarOverADocument();
    for (const ToolWindow& c : ToolWindows())
    {
        SCOPED_TRACE(c.opens);
        const wxPoint clicked = ToolMiddle(bar, c.tool);
        const wxPoint next = ToolMiddle(bar, c.tool == ID_PRINT ? ID_SAVE_AS : ID_PRINT);
        ASSERT_GE(clicked.x, 0);
        ASSERT_GE(next.x, 0);
        TestSupport::LetRealDialogsShow real({c.realDialog});
        // The tool clicked and its window closed at once, then the pointer rests on the next tool.
        // Status 4: the next tool's tooltip never showed; 6: it showed and was taken down.
        ASSERT_EQ(0, RunBeside(PointAt(clicked) + "xdotool click 1; " + WaitForWindow(c.opens) +
                               (c.close ? std::string() : CloseByEscape(c.opens))))
            << "the window did not open";
        CloseToolWindow(c);
        EXPECT_EQ(0, RunBeside(std::string(kTooltipShown) + PointAt(next) + kWaitForTooltip +
                               "sleep 3; tooltip_shown || exit 6"))
            << "4: the next tool's tooltip never showed; 6: it was taken down";
        std::system("xdotool mousemove 600 600");
        RunUntil([]() { return false; }, 500);
    }
}

namespace
{
// Shows every dialog the program opens for real and notes where the keyboard is once the
// dialog has it, then closes the dialog.
class FirstFocus : public DialogWithKeyboard
{
public:
    struct Seen
    {
        std::string dialog;
        wxDialog* window;
        wxWindow* focus;
        bool hasText;
        std::string focusClass;
        std::string focusParentClass;
    };

    FirstFocus() : DialogWithKeyboard(30) {}
    std::vector<Seen> seen;
    // Checks run while the dialog is still there.
    std::function<void(const Seen&)> check;

protected:
    int Admit(wxDialog* dialog) override
    {
        return dialog->IsKindOf(wxCLASSINFO(wxMessageDialog)) ? wxID_CANCEL : wxID_NONE;
    }
    void Look(wxDialog* dialog, wxWindow* focus) override
    {
        Seen s{wxString(dialog->GetClassInfo()->GetClassName()).ToStdString() + " \"" +
                   dialog->GetTitle().ToStdString() + "\"",
               dialog,
               focus,
               HasText(dialog),
               focus ? wxString(focus->GetClassInfo()->GetClassName()).ToStdString() : "nothing",
               focus && focus->GetParent() ? wxString(focus->GetParent()->GetClassInfo()->GetClassName()).ToStdString()
                                           : ""};
        if (check)
            check(s);
        seen.push_back(s);
    }

private:
    static bool HasText(wxWindow* window)
    {
        for (wxWindow* child : window->GetChildren())
        {
            auto* text = dynamic_cast<wxTextCtrl*>(child);
            if ((text && text->IsShown() && text->IsEnabled() && text->IsEditable()) || HasText(child))
                return true;
        }
        return false;
    }
};
}

TEST_F(DesktopSimulatedTest, EveryDialogOpensWithTheKeyboardWhereAPersonTypesFirst)
{
    TestSupport::LetRealDialogsShow real({"TextInputBox", "CustomQuestionDialog", "TrueFalseDialog",
                                          "MultipleChoiceDialog", "MatchingDialog", "DatabaseDialog",
                                          "ArithmeticDialog", "DecimalDialog", "FractionOperationDialog",
                                          "MixedNumbersDialog", "FactorizationDialog", "StatComputationDialog",
                                          "GraphingLinesDialog", "EquationDialog", "EquationPuzzleDialog",
                                          "EquationEditDialog", "CrosswordDialog", "WordSearchDialog",
                                          "HeadingDialog", "wxDialog"});
    FirstFocus dialogs;
    dialogs.check = [](const FirstFocus::Seen& s) {
        SCOPED_TRACE(s.dialog);
        // A dialog with a box to type in opens with the keyboard in one, never on a button.
        if (s.hasText)
            EXPECT_EQ("wxTextCtrl", s.focusClass);
        if (s.dialog.rfind("TextInputBox", 0) == 0)
            EXPECT_EQ("TextBox", s.focusParentClass) << "the instructions' text, not the bold button";
        if (auto* heading = dynamic_cast<HeadingDialog*>(s.window))
            EXPECT_EQ(heading->GetCourseField(), s.focus) << "the first field, not the preview";
    };
    ForEachTopicDialog([](const TopicRow&, const std::function<void()>& activate) { activate(); });
    Command(ID_MODIFY_HEADING);
    EXPECT_GE(dialogs.seen.size(), 19u);
}
