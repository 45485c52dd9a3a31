/*
 * Checks the main window as it is built: its title, size and status bar, every menu item and tool
 * with its label, help and state, and how document commands, the toolbar, the panel splitter, full
 * screen, F1 and preferences change them. Each test gets a fresh 1024 by 768 window from the
 * fixture, shown and given a yield, and destroyed afterwards. Commands are sent as menu events
 * straight to the window, so handlers run without opening a menu. Menus and tools are compared
 * against tables position by position, with id 0 standing for a separator. Some tests read pixels
 * back from the screen or wait on the desktop.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/testing.h>
#include <wx/uiaction.h>

#include "model/Document.h"
#include "model/Page.h"
#include "model/Question.h"
#include "model/ItemDoubles.h"
#include "platform/WebBrowser.h"
#include "shell/FrameCommandId.h"
#include "shell/MainFrame.h"
#include "shell/PageViewGeometry.h"
#include "shell/PreferencesDialog.h"
#include "shell/TopicChooser.h"
#include "shell/TopicList.h"
#include "shell/Viewer.h"
#include "shell/WindowTitle.h"
#include "support/DesktopWait.h"
#include "support/TestSupport.h"

namespace
{
class MainFrameTest : public ::testing::Test
{
protected:
    // The yield lets the show and first layout events run before a test reads sizes, positions or
    // pixels.
    void SetUp() override
    {
        frame = new MainFrame("Slatewise 1.0", wxPoint(25, 25), wxSize(1024, 768));
        frame->Show();
        wxYield();
    }
    void TearDown() override
    {
        // Destroy on a top-level window defers the deletion; the yield runs it so the window is
        // gone before the next test makes its own.
        frame->Destroy();
        wxYield();
    }

    wxMenuItem* Item(int id) { return frame->GetMenuBar()->FindItem(id); }
    void Command(int id)
    {
        // Processing the event on the window runs the same handlers a menu click would, and works
        // even when the toolbar or a menu item is hidden.
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }
    // Field 0 of the two holds the welcome text, the hint and the help of the item under the
    // pointer.
    wxString Status() { return frame->GetStatusBar()->GetStatusText(0); }
    // Opens a document as far as the menus are concerned.
    void OpenDocument(bool saved)
    {
        // Only the menus are switched on; the viewer is not asked to lay out or show anything,
        // unlike RecordChangeAndShow.
        Document* document = new Document("Test", 1);
        document->SetIsSaved(saved);
        frame->SetDocument(document);
        frame->EnableGeneralMenus(true);
    }

    MainFrame* frame = nullptr;
};

// One menu row as it must look with no document open; label and help are ignored for separators.
struct ExpectedItem
{
    int id; // 0: separator
    const char* label;
    const char* help;
    bool check;
    // Compared only when check is true, as plain items have no checked state.
    bool checked;
    bool enabled;
};

// A menu's title and its items top to bottom, separators included, in the order GetMenuItems
// returns them.
struct ExpectedMenu
{
    const char* title;
    std::vector<ExpectedItem> items;
};

// The menus as the user sees them with no document open.
const std::vector<ExpectedMenu> kMenus = {
    {"File",
     {{2, "  New Project", "Create a new document.", false, false, true},
      {0, "", "", false, false, false},
      {3, "  Open", "Open an existing document.", false, false, true},
      {4, "  Save", "Save the document.", false, false, false},
      {5, "  Save As", "Give the document a name.", false, false, false},
      {10, "  Close", "Close the current document.", false, false, false},
      {0, "", "", false, false, false},
      {6, "  Print Preview", "Preview the document.", false, false, false},
      {7, "  Print", "Print.", false, false, false},
      {8, "  Print Multiple Versions", "Create and print multiple versions of the document.", false, false, false},
      {0, "", "", false, false, false},
      {21, "  Export to PDF", "Save the document in Portable Document Format.", false, false, false},
      {0, "", "", false, false, false},
      {9, "  Exit", "Exit Slatewise.", false, false, true}}},
    {"Edit",
     {{11, "  Undo", "Undo last action.", false, false, false},
      {12, "  Redo", "Redo last action.", false, false, false},
      {0, "", "", false, false, false},
      {14, " Insert Image", "Insert an image into the document.", false, false, false},
      {16, " Show Answers", "Display the answers to each question in the document.", true, false, false},
      {0, "", "", false, false, false},
      {15, "  Modify Heading", "Edit the document heading.", false, false, false},
      {13, "  Document Spacing", "Set the spacing between questions.", false, false, false}}},
    {"View",
     {{26, "  Show Toolbar", "Show the toolbar.", true, true, true},
      {25, "  Show Panel", "Show the panel.", true, true, true},
      {0, "", "", false, false, false},
      {27, "  Vertical View", "Align the panel vertically.", true, false, true}}},
    {"Project",
     {{17, "Regenerate", "Regenerate the questions in the document.", false, false, false},
      {18, "Shuffle", "Reorder the questions in the document.", false, false, false},
      {0, "", "", false, false, false},
      {20, "Preferences", "Set crossword and word search preferences.", false, false, true}}},
    {"Help",
     {{22, "  Help", "Launch the help website.", false, false, true},
      {1, "  About", "About Slatewise.", false, false, true},
      {0, "", "", false, false, false},
      {24, "  Check for Updates", "Get the latest release of Slatewise.", false, false, true}}},
};

// One toolbar position as it must look with no document open.
struct ExpectedTool
{
    int id; // 0: separator
    const char* shortHelp;
    const char* longHelp;
    bool enabled;
};

// Tools in toolbar order; a tool shares its id and long help with the menu item of the same
// command, while Full Screen has no menu item and several menu commands have no tool.
const std::vector<ExpectedTool> kTools = {
    {2, "New", "Create a new document.", true},
    {0, "", "", false},
    {3, "Open", "Open an existing document.", true},
    {4, "Save", "Save the document.", false},
    {5, "Save As", "Give the document a name.", false},
    {10, "Close", "Close the current document.", false},
    {6, "Print Preview", "Preview the document.", false},
    {7, "Print", "Print.", false},
    {0, "", "", false},
    {11, "Undo", "Undo last action.", false},
    {12, "Redo", "Redo last action.", false},
    {0, "", "", false},
    {13, "Document Spacing", "Set the spacing between questions.", false},
    {14, "Insert Image", "Insert an image into the document.", false},
    {16, "Show Answers", "Display the answers to each question in the document.", false},
    {17, "Regenerate", "Regenerate the questions in the document.", false},
    {18, "Shuffle", "Reorder the questions in the document.", false},
    {0, "", "", false},
    {19, "Full Screen", "Maximize the window.", true},
};

// Answers the preferences dialog with the given button, leaving its controls as shown.
class PreferencesAnswer : public wxExpectModalBase<PreferencesDialog, PreferencesAnswer>
{
public:
    // The answer is the button id the dialog reports, so wxID_OK and wxID_CANCEL take the
    // confirmed and cancelled paths of the command.
    explicit PreferencesAnswer(int answer) : answer(answer) {}

protected:
    // No control is touched, so a confirmed dialog hands back exactly the data it showed.
    int OnInvoked(PreferencesDialog*) const override { return answer; }

private:
    int answer;
};

// The ids the document commands switch together, menu item and tool.
const std::vector<int> kDocumentCommands = {4, 5, 10, 7, 6, 8, 15, 14, 13, 21, 18, 17, 16};
}

TEST_F(MainFrameTest, OpensWithTitleSizePositionAndWelcomeText)
{
    EXPECT_EQ("Slatewise 1.0", frame->GetTitle());
    EXPECT_EQ("frame", frame->GetName());
    EXPECT_EQ(wxSize(1024, 768), frame->GetSize());
    EXPECT_EQ(wxPoint(25, 25), frame->GetPosition());
    EXPECT_TRUE(frame->IsShown());
    EXPECT_TRUE(frame->GetIcon().IsOk());
    ASSERT_NE(nullptr, frame->GetStatusBar());
    // Two fields, and the second must start empty.
    EXPECT_EQ(2, frame->GetStatusBar()->GetFieldsCount());
    EXPECT_EQ("Welcome to Slatewise! For help, press F1.", Status());
    EXPECT_EQ("", frame->GetStatusBar()->GetStatusText(1));
}

TEST_F(MainFrameTest, EveryMenuItemHasItsIdLabelHelpAndState)
{
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(nullptr, bar);
    // Asserted first so the loop below never asks the bar for a menu it does not have.
    ASSERT_EQ(kMenus.size(), bar->GetMenuCount());
    for (size_t m = 0; m < kMenus.size(); ++m)
    {
        SCOPED_TRACE(kMenus[m].title);
        EXPECT_EQ(kMenus[m].title, bar->GetMenuLabelText(m));
        wxMenu* menu = bar->GetMenu(m);
        // Every menu is built with the tear-off style.
        EXPECT_TRUE(menu->GetStyle() & wxMENU_TEAROFF);
        const wxMenuItemList& items = menu->GetMenuItems();
        // Asserted so the walk below can pair each real item with the expected one at the same
        // position.
        ASSERT_EQ(kMenus[m].items.size(), items.size());
        size_t i = 0;
        for (wxMenuItem* item : items)
        {
            const ExpectedItem& expected = kMenus[m].items[i++];
            SCOPED_TRACE(expected.label);
            if (expected.id == 0)
            {
                EXPECT_TRUE(item->IsSeparator());
                continue;
            }
            EXPECT_EQ(expected.id, item->GetId());
            EXPECT_EQ(expected.label, item->GetItemLabel());
            EXPECT_EQ(expected.help, item->GetHelp());
            EXPECT_EQ(expected.check, item->IsCheckable());
            if (expected.check)
                EXPECT_EQ(expected.checked, item->IsChecked());
            EXPECT_EQ(expected.enabled, item->IsEnabled());
            // Plain items show a picture; check items and the View menu do not.
            const bool hasPicture = !expected.check && std::string(kMenus[m].title) != "View";
            EXPECT_EQ(hasPicture, item->GetBitmapBundle().IsOk());
        }
    }
}

TEST_F(MainFrameTest, ToolbarHoldsTheToolsInOrderWithTheirHelps)
{
    wxToolBar* bar = frame->GetToolBar();
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(ID_TOOLBAR, bar->GetId());
    EXPECT_EQ("toolbar", bar->GetName());
    // Tools are 32 by 32, and each tool's own bitmap is checked at that size below.
    EXPECT_EQ(wxSize(32, 32), bar->GetToolBitmapSize());
    ASSERT_EQ(kTools.size(), bar->GetToolsCount());
    for (size_t i = 0; i < kTools.size(); ++i)
    {
        const ExpectedTool& expected = kTools[i];
        // Taken by position rather than id, so the order and the separators are checked as well.
        const wxToolBarToolBase* tool = bar->GetToolByPos(i);
        SCOPED_TRACE(expected.shortHelp);
        if (expected.id == 0)
        {
            EXPECT_TRUE(tool->IsSeparator());
            continue;
        }
        EXPECT_EQ(expected.id, tool->GetId());
        // Every tool is a plain button, Show Answers included, though its menu item is a check
        // item.
        EXPECT_EQ(wxITEM_NORMAL, tool->GetKind());
        // Tools carry no text label; their names appear only as short help.
        EXPECT_EQ("", tool->GetLabel());
        EXPECT_EQ(expected.shortHelp, tool->GetShortHelp());
        EXPECT_EQ(expected.longHelp, tool->GetLongHelp());
        EXPECT_EQ(expected.enabled, tool->IsEnabled());
        EXPECT_EQ(wxSize(32, 32), tool->GetNormalBitmap().GetSize());
    }
}

TEST_F(MainFrameTest, DocumentCommandsFollowTheOpenDocument)
{
    // Unsaved, so Save is among the commands that must come on.
    OpenDocument(false);
    for (int id : kDocumentCommands)
    {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Item(id)->IsEnabled());
        // Print Multiple Versions, Modify Heading and Export to PDF have no tool, so the toolbar
        // is checked only where FindById finds one.
        if (frame->GetToolBar()->FindById(id))
            EXPECT_TRUE(frame->GetToolBar()->GetToolEnabled(id));
    }
    // Undo and Redo keep their own state.
    EXPECT_FALSE(Item(ID_UNDO)->IsEnabled());
    // Nothing has been done yet, so neither Undo nor Redo comes on with the document, in the menu
    // or on the toolbar.
    EXPECT_FALSE(frame->GetToolBar()->GetToolEnabled(ID_REDO));

    // The document stays set; switching off follows the call alone.
    frame->EnableGeneralMenus(false);
    for (int id : kDocumentCommands)
        EXPECT_FALSE(Item(id)->IsEnabled()) << id;

    // Shuffle and Regenerate switch their menu items only.
    frame->EnableShuffle(true);
    frame->EnableRegen(true);
    EXPECT_TRUE(Item(ID_SHUFFLE)->IsEnabled());
    EXPECT_TRUE(Item(ID_REGENERATE)->IsEnabled());
    EXPECT_FALSE(frame->GetToolBar()->GetToolEnabled(ID_SHUFFLE));
    EXPECT_FALSE(frame->GetToolBar()->GetToolEnabled(ID_REGENERATE));
}

TEST_F(MainFrameTest, StatusBarShowsToolHelpAndTheHintAfterLeavingToolsOrMenus)
{
    wxToolBar* bar = frame->GetToolBar();
    // Passed on whatever the tool, so the toolkit may still show the long help.
    for (int tool : {int(ID_OPEN), int(wxID_ANY)})
    {
        // The event's id is the toolbar's, and the tool under the pointer travels in the int, with
        // wxID_ANY meaning the pointer left every tool.
        wxCommandEvent enter(wxEVT_TOOL_ENTER, ID_TOOLBAR);
        enter.SetInt(tool);
        enter.SetEventObject(bar);
        frame->ProcessWindowEvent(enter);
        EXPECT_TRUE(enter.GetSkipped()) << tool;
    }
    // Entering Open shows its long help; leaving the tools shows the short hint, not the welcome
    // text.
    bar->OnMouseEnter(ID_OPEN);
    EXPECT_EQ("Open an existing document.", Status());
    bar->OnMouseEnter(wxID_ANY);
    EXPECT_EQ("For help, press F1.", Status());

    // Text a menu item's help left in the status bar must be replaced when the menu closes.
    frame->SetStatusText("Create a new document.");
    // The close event names the File menu, the first on the bar.
    wxMenuEvent closed(wxEVT_MENU_CLOSE, wxID_ANY, frame->GetMenuBar()->GetMenu(0));
    frame->ProcessWindowEvent(closed);
    EXPECT_EQ("For help, press F1.", Status());
}

TEST_F(MainFrameTest, HidingAndShowingTheToolbarRestoresTheToolStates)
{
    // The toolbar exists from the start, so this first command hides it, and GetToolBar then
    // returns null rather than a hidden bar.
    Command(ID_SHOW_TOOLBAR);
    EXPECT_EQ(nullptr, frame->GetToolBar());
    EXPECT_FALSE(frame->IsToolbarShown());
    EXPECT_FALSE(Item(ID_SHOW_TOOLBAR)->IsChecked());
    // Enabling with no toolbar touches only the menus.
    frame->EnableUndo(true);
    EXPECT_TRUE(Item(ID_UNDO)->IsEnabled());

    // The document is opened while there is no toolbar, so the states the new bar shows must come
    // from what was set while it was missing.
    OpenDocument(false);
    Command(ID_SHOW_TOOLBAR);
    wxToolBar* bar = frame->GetToolBar();
    ASSERT_NE(nullptr, bar);
    EXPECT_TRUE(frame->IsToolbarShown());
    EXPECT_TRUE(Item(ID_SHOW_TOOLBAR)->IsChecked());
    for (int id : kDocumentCommands)
        if (bar->FindById(id))
            EXPECT_TRUE(bar->GetToolEnabled(id)) << id;
    // Undo was enabled while the bar was hidden and must carry over; Redo was never enabled.
    EXPECT_TRUE(bar->GetToolEnabled(ID_UNDO));
    EXPECT_FALSE(bar->GetToolEnabled(ID_REDO));
    EXPECT_TRUE(bar->GetToolEnabled(ID_SAVE));

    // A saved document leaves Save off when the toolbar comes back.
    Command(ID_SHOW_TOOLBAR);
    frame->GetDocument()->SetIsSaved(true);
    Command(ID_SHOW_TOOLBAR);
    EXPECT_FALSE(frame->GetToolBar()->GetToolEnabled(ID_SAVE));
    EXPECT_FALSE(Item(ID_SAVE)->IsEnabled());
}

TEST_F(MainFrameTest, ShowingTheToolbarAgainPaintsItWholeOnScreen)
{
    // Raised so no other window covers the toolbar when the screen is read back.
    frame->Raise();
    TestSupport::LetPaint();
    const wxRect first = frame->GetToolBar()->GetScreenRect();
    // The toolbar's pixels as first shown, the reference for the one shown again.
    const wxImage before = TestSupport::ScreenImage(first);

    Command(ID_SHOW_TOOLBAR);
    TestSupport::LetPaint();
    Command(ID_SHOW_TOOLBAR);
    wxToolBar* bar = frame->GetToolBar();
    ASSERT_NE(nullptr, bar);
    // At the window's full width at once, never laid out in a sliver first.
    EXPECT_EQ(frame->GetClientSize().x, bar->GetSize().x);
    TestSupport::LetPaint();
    // The same place on screen, so the two images compare pixel for pixel at the same coordinates.
    ASSERT_EQ(first, bar->GetScreenRect());
    // Looked at until it is whole: a loaded machine paints slowly.
    int differ = 0;
    DesktopWait::Until([&]() {
        const wxImage after = TestSupport::ScreenImage(bar->GetScreenRect());
        differ = 0;
        // A pixel counts as different when its red, green and blue differences add up to more than
        // 24; differences of 10, 10 and 5 make 25 and count.
        for (int y = 0; y < before.GetHeight(); ++y)
            for (int x = 0; x < before.GetWidth(); ++x)
                if (std::abs(before.GetRed(x, y) - after.GetRed(x, y)) +
                        std::abs(before.GetGreen(x, y) - after.GetGreen(x, y)) +
                        std::abs(before.GetBlue(x, y) - after.GetBlue(x, y)) >
                    24)
                    ++differ;
        // Fewer than one percent may differ: for a strip 1000 by 40 pixels, fewer than 400.
        return differ < before.GetWidth() * before.GetHeight() / 100;
    });
    // The count the wait left behind is checked here, so a wait that ends without the condition
    // still fails the test.
    EXPECT_LT(differ, before.GetWidth() * before.GetHeight() / 100) << "pixels unlike the first toolbar: " << differ;
}

TEST_F(MainFrameTest, PanelAndVerticalViewMoveTheSash)
{
    wxSplitterWindow* splitter = frame->GetSplitter();
    // At start the split is horizontal, the topic panel above the viewer, with the sash at 150.
    EXPECT_EQ(wxSPLIT_HORIZONTAL, splitter->GetSplitMode());
    EXPECT_EQ(frame->GetTopicPanel(), splitter->GetWindow1());
    EXPECT_EQ(frame->GetViewer(), splitter->GetWindow2());
    EXPECT_EQ(150, splitter->GetSashPosition());

    Command(ID_SHOW_PANEL);
    EXPECT_FALSE(frame->IsPanelShown());
    EXPECT_FALSE(Item(ID_SHOW_PANEL)->IsChecked());
    // A hidden panel shows as the sash at 1.
    EXPECT_EQ(1, splitter->GetSashPosition());

    // Vertical view brings a hidden panel back, on the left.
    Command(ID_VERTICAL_VIEW);
    EXPECT_TRUE(frame->IsVerticalView());
    EXPECT_TRUE(Item(ID_VERTICAL_VIEW)->IsChecked());
    EXPECT_TRUE(frame->IsPanelShown());
    EXPECT_TRUE(Item(ID_SHOW_PANEL)->IsChecked());
    EXPECT_EQ(wxSPLIT_VERTICAL, splitter->GetSplitMode());
    EXPECT_EQ(frame->GetTopicPanel(), splitter->GetWindow1());
    EXPECT_EQ(frame->GetViewer(), splitter->GetWindow2());
    EXPECT_TRUE(frame->GetViewer()->IsShown());
    // At least 250 pixels, more where the panel's texts need it, and never more than half.
    const int beside = splitter->GetSashPosition();
    EXPECT_GE(beside, 250);
    EXPECT_GE(beside, frame->GetTopicPanel()->NeededWidth());
    // In a 1024-wide window the client width is a little under 1024, so the sash must land between
    // 250 and about 510.
    EXPECT_LE(beside, frame->GetClientSize().x / 2);

    // Hiding and showing the panel in vertical view puts the sash back where it was, not at 250 or
    // 150.
    Command(ID_SHOW_PANEL);
    Command(ID_SHOW_PANEL);
    EXPECT_EQ(beside, splitter->GetSashPosition());

    Command(ID_VERTICAL_VIEW);
    EXPECT_FALSE(frame->IsVerticalView());
    EXPECT_EQ(wxSPLIT_HORIZONTAL, splitter->GetSplitMode());
    // Leaving vertical view returns the split to horizontal and the sash to 150.
    EXPECT_EQ(150, splitter->GetSashPosition());
}

TEST_F(MainFrameTest, VerticalViewFitsTheTopicColumnToThePanel)
{
    // A math project with a heading, so the topic list holds the math topics whose column width is
    // checked.
    Document* document = new Document("", 1);
    document->SetProjID(PROJECT_MATH);
    document->AddHeading("Assignment", "Math", "", 1, true, true);
    WindowTitle::Follow(*frame, *document);
    frame->SetDocument(document);
    frame->EnableGeneralMenus(true);
    frame->RecordChangeAndShow();
    // In the horizontal view the topic column has its listed width of 410.
    EXPECT_EQ(410, frame->GetTopicPanel()->GetTopicList()->GetColumnWidth(0));

    Command(ID_VERTICAL_VIEW);
    TestSupport::LetPaint();
    // Fetched again, as vertical view builds a new topic panel.
    TopicList* list = frame->GetTopicPanel()->GetTopicList();
    ASSERT_EQ(PROJECT_MATH, list->GetListKind());
    const int room = list->GetClientSize().x;
    ASSERT_GT(room, 100);
    // The room must lie strictly between 100 and 410, so the check below sees a column narrowed to
    // fit rather than one that already fitted.
    ASSERT_LT(room, 410);
    // The topic labels are read in full, without scrolling sideways.
    EXPECT_LE(list->GetColumnWidth(0), room);
    // Up to two pixels under the client width is accepted: room of 240 allows a column of 238 to
    // 240.
    EXPECT_GE(list->GetColumnWidth(0), room - 2);

    // Back to the normal view: the listed width again.
    Command(ID_VERTICAL_VIEW);
    TestSupport::LetPaint();
    EXPECT_EQ(410, frame->GetTopicPanel()->GetTopicList()->GetColumnWidth(0));
    frame->CloseCurrentFile();
}

TEST_F(MainFrameTest, FullScreenToolChangesItsTooltip)
{
    // Full screen keeps the toolbar, and the tool's short help changes to name the way back.
    Command(ID_FULL_SCREEN);
    EXPECT_TRUE(frame->IsFullScreen());
    EXPECT_EQ("Exit Full Screen", frame->GetToolBar()->GetToolShortHelp(ID_FULL_SCREEN));
    EXPECT_NE(nullptr, frame->GetToolBar());
    Command(ID_FULL_SCREEN);
    EXPECT_FALSE(frame->IsFullScreen());
    EXPECT_EQ("Full Screen", frame->GetToolBar()->GetToolShortHelp(ID_FULL_SCREEN));
}

TEST_F(MainFrameTest, F1GivesTheHelpCommand)
{
    // The command runs to its end: a browser of the test's own opens the page.
    struct QuietBrowser : WebBrowser
    {
        // Reports success at once, so the help command ends with no message and no real browser.
        void Open(const wxString&, Done done) override { done(true, wxString()); }
    } browser;
    WebBrowser::SetForTesting(&browser);
    // Restores the real browser when the test body leaves scope, whichever check failed.
    struct Restore
    {
        ~Restore() { WebBrowser::SetForTesting(nullptr); }
    } restore;
    int helps = 0;
    // Counts help commands reaching the frame and skips, so the frame's own handler still runs
    // after this bound one.
    frame->Bind(
        wxEVT_MENU,
        [&](wxCommandEvent& event) {
            ++helps;
            event.Skip();
        },
        ID_HELP);
    frame->Raise();
    // A focused window inside the raised frame receives the key, so the frame's accelerators turn
    // F1 into the command.
    frame->GetViewer()->SetFocus();
    wxYield();
    wxUIActionSimulator simulator;
    // A real key press through the desktop, so the command must come from the accelerator and not
    // from a sent event.
    simulator.Char(WXK_F1);
    // The key arrives through the event loop after Char returns, so the count is waited for.
    DesktopWait::Until([&]() { return helps != 0; });
    // Exactly once: F1 must not give the command twice.
    EXPECT_EQ(1, helps);
}

TEST_F(MainFrameTest, PreferencesReachTheTopicPanelOnlyWhenConfirmed)
{
    // A width stored in the panel directly, which the confirmed dialog does not hold, to tell
    // whether an answer reached the panel.
    PreferencesData narrow = frame->GetTopicPanel()->GetPreferences();
    narrow.wordSearchWidth = 12;
    frame->GetTopicPanel()->StorePreferences(narrow);

    // Cancelling creates the dialog but must leave the stored 12 in place.
    wxTEST_DIALOG(Command(ID_PREFERENCES), PreferencesAnswer(wxID_CANCEL).Describe("preferences cancelled"));
    ASSERT_NE(nullptr, frame->GetPreferencesDialog());
    EXPECT_EQ(12, frame->GetTopicPanel()->GetPreferences().wordSearchWidth);

    PreferencesDialog* dialog = frame->GetPreferencesDialog();
    wxTEST_DIALOG(Command(ID_PREFERENCES), PreferencesAnswer(wxID_OK).Describe("preferences confirmed"));
    // The one dialog is kept and reused.
    EXPECT_EQ(dialog, frame->GetPreferencesDialog());
    // Confirming copies the dialog's data into the panel, replacing the 12.
    EXPECT_EQ(dialog->GetData().wordSearchWidth, frame->GetTopicPanel()->GetPreferences().wordSearchWidth);
    EXPECT_NE(12, frame->GetTopicPanel()->GetPreferences().wordSearchWidth);

    // A topic panel built anew for vertical view keeps the confirmed options.
    narrow.wordSearchWidth = 14;
    // The 14 reaches the panel without the dialog, and the panel built for vertical view must
    // still show it.
    frame->GetTopicPanel()->StorePreferences(narrow);
    Command(ID_VERTICAL_VIEW);
    EXPECT_EQ(14, frame->GetTopicPanel()->GetPreferences().wordSearchWidth);
}

TEST_F(MainFrameTest, ShowsALoadedDocumentCentredInThePageView)
{
    ItemDoubles::Pool pool;
    Document* document = new Document("Sums.swd", 1);
    document->SetProjID(PROJECT_MATH);
    document->AddHeading("Adding Integers", "Math 7", "Friday, March 6, 2026", 1, true, true);
    // Adds items until there are at least three pages and the loop reaches an n with n % 3 == 1,
    // after n − 1 items, a multiple of three; if the fifth item makes the third page, a sixth is
    // added and the loop stops at n = 7.
    for (int n = 1; document->GetNumPages() < 3 || n % 3 != 1; ++n)
    {
        document->Add(pool.Make<ItemDoubles::Item>(pool, QT_ARITHMETIC, 240, 160));
        // Laid out after each add so the page count tested next includes the item just added.
        document->SetLayout();
    }
    // The extra items added to reach a multiple of three must not start a fourth page.
    ASSERT_EQ(3, document->GetNumPages());
    frame->SetDocument(document);
    frame->EnableGeneralMenus(true);
    frame->RecordChangeAndShow();
    // Several yields let the layout, scroll and paint events that follow the show settle before
    // sizes are read.
    for (int i = 0; i < 5; ++i)
        wxYield();

    Viewer* viewer = frame->GetViewer();
    EXPECT_EQ(document, viewer->GetDocument());
    EXPECT_EQ(3318, viewer->GetVirtualSize().y);
    // The left edge pages must have in a viewer of this client width.
    const int left = PageViewGeometry::PageLeft(viewer->GetClientSize().x);
    // GTK's overlay scroll bar counts in the client width only while it shows.
    EXPECT_NEAR(left, document->GetPage(3)->GetX(), 8);
    EXPECT_EQ(2202, document->GetPage(3)->GetY());

    // What a person sees: the whole window as it stands on the screen.
    const wxRect rect = frame->GetScreenRect();
    // A 24-bit bitmap the size of the window, filled from the screen below.
    wxBitmap shot(rect.GetSize(), 24);
    {
        wxScreenDC screen;
        wxMemoryDC dc(shot);
        // Copies the window's rectangle in screen coordinates to the bitmap's origin.
        dc.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    // Saved for a person to look at; nothing here compares it.
    shot.SaveFile(TestSupport::LookDir() + "/mainframe-three-pages.png", wxBITMAP_TYPE_PNG);

    // Taken off the frame before the test deletes it, so the frame and viewer hold no pointer to
    // the freed document.
    frame->SetDocument(nullptr);
    frame->RecordChangeAndShow();
    delete document;
}
