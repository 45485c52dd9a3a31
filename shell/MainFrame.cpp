#include "shell/MainFrame.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include <wx/accel.h>
#include <wx/dcbuffer.h>
#include <wx/menu.h>
#include <wx/region.h>
#include <wx/splitter.h>
#include <wx/toolbar.h>

#include "images/SlatewiseArtProvider.h"
#include "model/AppInfo.h"
#include "model/Document.h"
#include "model/DocumentReader.h"
#include "platform/FreedMemory.h"
#include "shell/FileCommands.h"
#include "shell/FrameCommandBars.h"
#include "shell/FrameCommandId.h"
#include "shell/FrameCommandTable.h"
#include "shell/HelpCommands.h"
#include "shell/PreferencesDialog.h"
#include "shell/PrintingCommands.h"
#include "shell/SpacingDialog.h"
#include "shell/TopicChooser.h"
#include "shell/Viewer.h"
#include "shell/WindowBackground.h"
#include "shell/WorksheetCommands.h"

namespace
{
constexpr int kPanelHeight = 150;
constexpr int kVerticalPanelWidth = 250;
// The undo history's tidying in one idle moment: well within a frame, so a key pressed
// meanwhile is answered at once.
constexpr std::chrono::microseconds kHistoryTidyingPerIdle{4000};
// A hidden panel keeps one pixel, so the sash can still be dragged back.
constexpr int kHiddenPanelSash = 1;

wxString PlainTitle()
{
    return wxString(AppInfo::kProductName) + " " + AppInfo::kVersion;
}
}

const char* const MainFrame::kWelcomeText = "Welcome to Slatewise! For help, press F1.";
const char* const MainFrame::kHelpHintText = "For help, press F1.";

MainFrame::MainFrame(const wxString& title, const wxPoint& pos, const wxSize& size, const wxString& path)
    : wxFrame(nullptr, wxID_ANY, title, pos, size, wxDEFAULT_FRAME_STYLE | wxMAXIMIZE, "frame"),
      printing(std::make_unique<PrintingCommands>(this)),
      bars(std::make_unique<FrameCommandBars>(*this)),
      files(std::make_unique<FileCommands>(*this)),
      helpCommands(std::make_unique<HelpCommands>(*this)),
      worksheetCommands(std::make_unique<WorksheetCommands>(*this))
{
    SlatewiseArtProvider::Install();
    SetIcons(SlatewiseArtProvider::MainIcon());

    splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN, "splitter");
    viewer = new Viewer(splitter, this);
    topicChooser = new TopicChooser(splitter, viewer, this, -1, wxHORIZONTAL);
    splitter->SetMinimumPaneSize(1);
    SplitPanes();
    topicChooser->SetDocument(nullptr);

    bars->CreateToolBar();
    bars->CreateMenu();
    EnableGeneralMenus(false);
    DisableActiveDocMenus();

    wxAcceleratorEntry help(wxACCEL_NORMAL, WXK_F1, ID_HELP);
    SetAcceleratorTable(wxAcceleratorTable(1, &help));

    CreateStatusBar(2);
    SetStatusText(kWelcomeText, 0);

    for (const FrameCommand& row : FrameCommandTable::Rows())
        if (!row.IsSeparator())
            Bind(wxEVT_MENU, row.handler, this, row.id);
    Bind(wxEVT_MENU_CLOSE, &MainFrame::OnMenuClose, this);
    Bind(wxEVT_TOOL_ENTER, &MainFrame::OnLeaveToolBar, this, ID_TOOLBAR);
    Bind(wxEVT_PAINT, &MainFrame::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &MainFrame::OnEraseBackground, this);
    Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnWindowClose, this);
    Bind(wxEVT_IDLE, &MainFrame::OnIdle, this);
}

MainFrame::~MainFrame()
{
    history.Clear();
    delete worksheet;
}

bool MainFrame::ReadDocument(const wxString& path)
{
    if (!worksheet)
        return false;
    const bool ok = DocumentReader::ReadFile(path, *worksheet);
    Refresh();
    return ok;
}

wxMenuItem* MainFrame::MenuItem(int id) const
{
    return bars->MenuItem(id);
}

void MainFrame::EnableGeneralMenus(bool enable)
{
    bars->EnableGeneralMenus(enable);
}

void MainFrame::EnableSave(bool enable)
{
    bars->EnableCommand(ID_SAVE, enable);
}

void MainFrame::EnableUndo(bool enable)
{
    bars->EnableCommand(ID_UNDO, enable);
}

void MainFrame::EnableRedo(bool enable)
{
    bars->EnableCommand(ID_REDO, enable);
}

void MainFrame::DisableActiveDocMenus()
{
    EnableUndo(false);
    EnableRedo(false);
}

void MainFrame::EnableShuffle(bool enable)
{
    bars->EnableMenuItem(ID_SHUFFLE, enable);
}

void MainFrame::EnableRegen(bool enable)
{
    bars->EnableMenuItem(ID_REGENERATE, enable);
}

void MainFrame::SplitPanes()
{
    if (verticalView)
        splitter->SplitVertically(topicChooser, viewer, TopicPaneWidth());
    else
        splitter->SplitHorizontally(topicChooser, viewer, kPanelHeight);
}

int MainFrame::TopicPaneWidth() const
{
    // Beside the pages the panel is as wide as its texts need, but leaves the pages at least
    // half the window.
    return std::max(kVerticalPanelWidth, std::min(topicChooser->NeededWidth(), GetClientSize().x / 2));
}

void MainFrame::FitTopicPane()
{
    if (verticalView && panelShown && splitter->IsSplit() && splitter->GetSashPosition() != TopicPaneWidth())
        splitter->SetSashPosition(TopicPaneWidth(), true);
}

void MainFrame::OnHidePanel(wxCommandEvent&)
{
    panelShown = !panelShown;
    if (panelShown)
        splitter->SetSashPosition(verticalView ? TopicPaneWidth() : kPanelHeight, true);
    else
        splitter->SetSashPosition(kHiddenPanelSash, true);
    MenuItem(ID_SHOW_PANEL)->Check(panelShown);
}

void MainFrame::OnHideToolbar(wxCommandEvent&)
{
    if (toolbarShown)
    {
        bars->RemoveToolBar();
        toolbarShown = false;
    }
    else
    {
        bars->RestoreToolBar(worksheet && !worksheet->IsSaved());
        toolbarShown = true;
    }
    MenuItem(ID_SHOW_TOOLBAR)->Check(toolbarShown);
    SendSizeEvent();
    // The toolbar is painted whole once the window has been laid out around it.
    if (wxToolBar* bar = GetToolBar())
        bar->Refresh();
    Refresh();
}

void MainFrame::OnSplitHorizontal(wxCommandEvent&)
{
    if (splitter->IsSplit())
        splitter->Unsplit(topicChooser);
    // The fresh panel keeps the puzzle options confirmed so far.
    const PreferencesData preferences = topicChooser->GetPreferences();
    topicChooser->Destroy();
    verticalView = !verticalView;
    topicChooser = new TopicChooser(splitter, viewer, this, -1, verticalView ? wxVERTICAL : wxHORIZONTAL);
    topicChooser->StorePreferences(preferences);
    topicChooser->SetDocument(worksheet);
    SplitPanes();
    MenuItem(ID_VERTICAL_VIEW)->Check(verticalView);
    if (!panelShown)
    {
        panelShown = true;
        MenuItem(ID_SHOW_PANEL)->Check(true);
    }
}

void MainFrame::OnFullScreen(wxCommandEvent&)
{
    const bool entering = !IsFullScreen();
    ShowFullScreen(entering, wxFULLSCREEN_NOMENUBAR | wxFULLSCREEN_NOSTATUSBAR | wxFULLSCREEN_NOBORDER |
                                 wxFULLSCREEN_NOCAPTION);
    bars->SetToolText(ID_FULL_SCREEN, entering ? "Exit Full Screen" : "Full Screen");
}

void MainFrame::OnPreferences(wxCommandEvent&)
{
    if (!preferencesDialog)
        preferencesDialog = new PreferencesDialog(this);
    preferencesDialog->Init();
    if (preferencesDialog->ShowModal() != wxID_OK)
        return;
    preferencesDialog->SetData();
    topicChooser->SetPreferences(preferencesDialog->GetData());
    if (worksheet)
    {
        // The open puzzle was made anew, and that is a change the user can save.
        EnableSave(!worksheet->IsSaved());
        viewer->Refresh();
    }
}

void MainFrame::RecordChangeAndShow()
{
    if (!worksheet || !topicChooser)
        return;
    history.Record(*worksheet);
    ShowDocument();
}

void MainFrame::ShowDocument()
{
    viewer->SetDocument(worksheet);
    topicChooser->SetDocument(worksheet);
    FitTopicPane();
    ShowHistoryStates();
}

void MainFrame::ShowHistoryStates()
{
    const UndoHistory::CommandStates states = history.States(*worksheet);
    EnableUndo(states.undo);
    EnableRedo(states.redo);
    EnableSave(states.save);
    // Whenever the document has questions, whatever brought it there (a change, an undo, a redo).
    const bool hasQuestions = worksheet->CountQuestionsOrWords() > 0;
    EnableShuffle(hasQuestions);
    EnableRegen(hasQuestions);
}

void MainFrame::OnNew(wxCommandEvent&)
{
    if (worksheet && !OnClose())
        return;
    CreateNewDocument();
}

void MainFrame::CreateNewDocument()
{
    files->CreateNewDocument();
}

void MainFrame::OnOpen(wxCommandEvent&)
{
    const wxString path = PromptForFile();
    if (path.empty())
        return;
    OpenFile(path);
}

wxString MainFrame::PromptForFile()
{
    return files->PromptForFile();
}

bool MainFrame::OpenFile(const wxString& path)
{
    return files->OpenFile(path);
}

bool MainFrame::SaveCurrentDocument(const wxString& path, const wxString& name)
{
    return files->SaveCurrentDocument(path, name);
}

int MainFrame::AskChangedOnDisk(const wxString& path)
{
    return files->AskChangedOnDisk(path);
}

int MainFrame::VerifyClose()
{
    return files->VerifyClose();
}

bool MainFrame::OnClose()
{
    return files->Close();
}

const wxString& MainFrame::GetCurrentPath() const
{
    return files->GetCurrentPath();
}

void MainFrame::ShowFreshDocument()
{
    RecordChangeAndShow();
    EnableGeneralMenus(true);
    ShowHistoryStates();
}

void MainFrame::MarkSaved(const wxString& name)
{
    history.MarkSaved(name);
    EnableSave(false);
}

void MainFrame::OnSave(wxCommandEvent&)
{
    files->SaveOpenDocument();
}

void MainFrame::OnSaveAs(wxCommandEvent&)
{
    files->SaveDocumentAs();
}

void MainFrame::OnCloseAFile(wxCommandEvent&)
{
    OnClose();
}

void MainFrame::CloseCurrentFile()
{
    // A live print preview draws the document it was opened on: it goes first.
    printing->ClosePreview();
    // The spacing window holds the document it was given.
    if (spacer)
        spacer->Hide();
    delete worksheet;
    worksheet = nullptr;
    viewer->SetDocument(nullptr);
    topicChooser->SetDocument(nullptr);
    FitTopicPane();
    history.Clear();
    FreedMemory::ReturnToSystem();
    EnableGeneralMenus(false);
    MarkAnswersShown(false);
    DisableActiveDocMenus();
    SetTitle(PlainTitle());
}

void MainFrame::OnIdle(wxIdleEvent& event)
{
    // The history's own tidying after an Undo or Redo, in slices short enough that a key pressed
    // meanwhile is not kept waiting. Merging what it freed takes a few milliseconds on a large
    // sheet: it waits for the next idle moment rather than lengthen the slice that settled.
    const bool wasSettled = history.IsSettled();
    if (mergeFreedDue)
    {
        FreedMemory::MergeFreed();
        mergeFreedDue = false;
        event.RequestMore();
    }
    else if (!history.SettleFor(kHistoryTidyingPerIdle))
        event.RequestMore();
    else if (!wasSettled)
    {
        mergeFreedDue = true;
        event.RequestMore();
    }
    event.Skip();
}

void MainFrame::OnUndo(wxCommandEvent&)
{
    if (worksheet && topicChooser && history.Undo(*worksheet))
        ShowDocument();
}

void MainFrame::OnRedo(wxCommandEvent&)
{
    if (worksheet && topicChooser && history.Redo(*worksheet))
        ShowDocument();
}

void MainFrame::OnShowAnswers(wxCommandEvent&)
{
    if (!worksheet || !viewer)
        return;
    const bool show = !worksheet->IsShowingAnswers();
    worksheet->ShowAnswers(show);
    MarkAnswersShown(show);
    viewer->Refresh();
}

void MainFrame::MarkAnswersShown(bool shown)
{
    MenuItem(ID_SHOW_ANSWERS)->Check(shown);
    bars->SetToolText(ID_SHOW_ANSWERS, shown ? "Hide Answers" : "Show Answers");
}

void MainFrame::RegenerateWorksheet(wxCommandEvent&)
{
    worksheetCommands->Regenerate();
}

void MainFrame::ShuffleWorksheet(wxCommandEvent&)
{
    worksheetCommands->Shuffle();
}

void MainFrame::OnInsertImage(wxCommandEvent&)
{
    worksheetCommands->InsertImage();
}

void MainFrame::OnWindowClose(wxCloseEvent&)
{
    if (!files->MayExit())
        return;
    if (worksheet)
        CloseCurrentFile();
    helpCommands->UpdateOnExit();
    Destroy();
}

void MainFrame::SetProgramFolder(const wxString& folder)
{
    helpCommands->SetProgramFolder(folder);
}

wxString MainFrame::HelpPagePath() const
{
    return helpCommands->HelpPagePath();
}

void MainFrame::OnHelp(wxCommandEvent&)
{
    helpCommands->ShowHelp();
}

void MainFrame::OnAbout(wxCommandEvent&)
{
    helpCommands->ShowAbout();
}

void MainFrame::OnUpdate(wxCommandEvent&)
{
    helpCommands->CheckForUpdates();
}

void MainFrame::OnPrint(wxCommandEvent&)
{
    printing->Print(worksheet);
}

void MainFrame::OnPrintPreview(wxCommandEvent&)
{
    printing->Preview(worksheet);
}

void MainFrame::OnExportPDF(wxCommandEvent&)
{
    printing->ExportPDF(worksheet);
}

void MainFrame::OnMultiPrinting(wxCommandEvent&)
{
    if (worksheet)
        MultiPrinting();
}

void MainFrame::MultiPrinting()
{
    printing->MultiPrinting(worksheet, [this](Document* shown) { viewer->SetDocument(shown); });
    viewer->SetDocument(worksheet);
    topicChooser->SetDocument(worksheet);
    EnableSave(!worksheet->IsSaved());
    viewer->Refresh();
}

void MainFrame::OnQuit(wxCommandEvent&)
{
    Close(true);
}

void MainFrame::OnMenuClose(wxMenuEvent& event)
{
    SetStatusText(kHelpHintText, 0);
    // The frame's own handling then sees the text changed and leaves it.
    event.Skip();
}

void MainFrame::OnLeaveToolBar(wxCommandEvent& event)
{
    bars->LeftTool(event.GetSelection());
    if (event.GetSelection() == -1)
        SetStatusText(kHelpHintText, 0);
    // Passed on, so the toolbar still shows the tool's long help in the status bar.
    event.Skip();
}

void MainFrame::OnPaint(wxPaintEvent&)
{
    // GTK draws the frame under every window it repaints, and a step on the document repaints
    // the page view alone: the page view paints every pixel of its own, and a frame's paint
    // context alone costs a good part of a frame's time (it looks up the theme's colours).
    if (viewer && viewer->IsShownOnScreen())
    {
        wxRect view = viewer->GetScreenRect();
        view.SetPosition(ScreenToClient(view.GetPosition()));
        wxRegion uncovered(GetUpdateRegion());
        uncovered.Subtract(view);
        if (uncovered.IsEmpty())
            return;
    }
    wxBufferedPaintDC dc(this);
    PaintBackground(dc);
}

void MainFrame::PaintBackground(wxDC& dc)
{
    WindowBackground::Paint(dc, *this);
}

void MainFrame::OnEraseBackground(wxEraseEvent&)
{
}

void MainFrame::OnModifyHeading(wxCommandEvent&)
{
    viewer->ModifyHeading();
}

void MainFrame::ShowPageSpacingDialog(wxCommandEvent&)
{
    // The window is a child of this one: it goes when the main window goes, never before.
    if (!spacer)
        spacer = new SpacingDialog(this, viewer);
    if (spacer->IsShown() || !worksheet || !topicChooser)
        return;
    spacer->SetDocument(worksheet);
    spacer->SetTopicChooser(topicChooser);
    spacer->SetValue(worksheet->GetVerticalSpacing());
    spacer->Show();
}

