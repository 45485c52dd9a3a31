#include "shell/MainFrame.h"

#include <wx/accel.h>
#include <wx/dcbuffer.h>
#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/toolbar.h>

#include "images/SlatewiseArtProvider.h"
#include "model/Document.h"
#include "shell/DocumentReader.h"
#include "shell/FrameCommandId.h"
#include "shell/FrameCommandTable.h"
#include "shell/KindFactory.h"
#include "shell/PreferencesDialog.h"
#include "shell/PrintingCommands.h"
#include "shell/SpacingDialog.h"
#include "shell/TopicChooser.h"
#include "shell/Viewer.h"
#include "shell/WindowBackground.h"

namespace
{
constexpr int kPanelHeight = 150;
constexpr int kVerticalPanelWidth = 250;
// A hidden panel keeps one pixel, so the sash can still be dragged back.
constexpr int kHiddenPanelSash = 1;
constexpr int kToolSeparation = 10;
const wxSize kToolPictureSize(32, 32);
const wxSize kMenuPictureSize(16, 16);

wxString Translated(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text));
}
}

const char* const MainFrame::kWelcomeText = "Welcome to Slatewise! For help, press F1.";
const char* const MainFrame::kHelpHintText = "For help, press F1.";

MainFrame::MainFrame(const wxString& title, const wxPoint& pos, const wxSize& size, const wxString& path)
    : wxFrame(nullptr, wxID_ANY, title, pos, size, wxDEFAULT_FRAME_STYLE | wxMAXIMIZE, "frame"),
      printing(std::make_unique<PrintingCommands>(this))
{
    SlatewiseArtProvider::Install();
    SetIcons(SlatewiseArtProvider::MainIcon());

    splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN, "splitter");
    viewer = new Viewer(splitter, this);
    topicChooser = new TopicChooser(splitter, viewer, this, -1, wxHORIZONTAL);
    splitter->SetMinimumPaneSize(1);
    SplitPanes();
    topicChooser->SetDocument(nullptr);

    CreateToolBar();
    CreateMenu();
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
}

MainFrame::~MainFrame()
{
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

Question* MainFrame::ReadQuestion(RecordReader& file, int type)
{
    return KindFactory::Read(file, type);
}

void MainFrame::CreateToolBar()
{
    wxToolBar* bar = new wxToolBar(this, ID_TOOLBAR, wxDefaultPosition, wxDefaultSize, wxTB_FLAT, "toolbar");
    bool first = true;
    for (int id : FrameCommandTable::ToolOrder())
    {
        if (id == 0)
        {
            bar->AddSeparator();
            continue;
        }
        const FrameCommand* row = FrameCommandTable::Find(id);
        bar->AddTool(id, wxString(), SlatewiseArtProvider::Picture(row->toolPicture, wxART_TOOLBAR, kToolPictureSize),
                     wxBitmapBundle(), wxITEM_NORMAL, Translated(row->toolTip), Translated(row->help));
        if (first)
            bar->SetToolSeparation(kToolSeparation);
        first = false;
    }
    bar->SetToolBitmapSize(kToolPictureSize);
    bar->Realize();
    SetToolBar(bar);
}

void MainFrame::CreateMenu()
{
    wxMenuBar* bar = new wxMenuBar;
    wxMenu* menu = nullptr;
    FrameMenu current = FrameMenu::None;
    for (const FrameCommand& row : FrameCommandTable::Rows())
    {
        if (row.menu == FrameMenu::None)
            continue;
        if (!menu || row.menu != current)
        {
            menu = new wxMenu(wxMENU_TEAROFF);
            current = row.menu;
            bar->Append(menu, Translated(FrameCommandTable::MenuTitle(row.menu)));
        }
        if (row.IsSeparator())
        {
            menu->AppendSeparator();
            continue;
        }
        wxMenuItem* item = new wxMenuItem(menu, row.id, Translated(row.label), Translated(row.help), row.kind);
        if (!row.menuPicture.empty())
            item->SetBitmap(SlatewiseArtProvider::Picture(row.menuPicture, wxART_MENU, kMenuPictureSize));
        menu->Append(item);
        if (row.kind == wxITEM_CHECK)
            item->Check(row.checked);
    }
    SetMenuBar(bar);
}

wxMenuItem* MainFrame::MenuItem(int id) const
{
    wxMenuBar* bar = GetMenuBar();
    return bar ? bar->FindItem(id) : nullptr;
}

void MainFrame::EnableTool(int id, bool enable)
{
    if (wxToolBar* bar = GetToolBar())
        bar->EnableTool(id, enable);
}

void MainFrame::EnableCommand(int id, bool enable)
{
    if (wxMenuItem* item = MenuItem(id))
        item->Enable(enable);
    EnableTool(id, enable);
}

void MainFrame::EnableGeneralMenus(bool enable)
{
    for (const FrameCommand& row : FrameCommandTable::Rows())
        if (!row.IsSeparator() && row.needsDocument)
            EnableCommand(row.id, enable);
}

void MainFrame::EnableSave(bool enable)
{
    EnableCommand(ID_SAVE, enable);
}

void MainFrame::EnableUndo(bool enable)
{
    EnableCommand(ID_UNDO, enable);
}

void MainFrame::EnableRedo(bool enable)
{
    EnableCommand(ID_REDO, enable);
}

void MainFrame::DisableActiveDocMenus()
{
    EnableUndo(false);
    EnableRedo(false);
}

void MainFrame::EnableShuffle(bool enable)
{
    if (wxMenuItem* item = MenuItem(ID_SHUFFLE))
        item->Enable(enable);
}

void MainFrame::EnableRegen(bool enable)
{
    if (wxMenuItem* item = MenuItem(ID_REGENERATE))
        item->Enable(enable);
}

void MainFrame::SplitPanes()
{
    if (verticalView)
        splitter->SplitVertically(topicChooser, viewer, kVerticalPanelWidth);
    else
        splitter->SplitHorizontally(topicChooser, viewer, kPanelHeight);
}

void MainFrame::OnHidePanel(wxCommandEvent&)
{
    panelShown = !panelShown;
    if (panelShown)
        splitter->SetSashPosition(verticalView ? kVerticalPanelWidth : kPanelHeight, true);
    else
        splitter->SetSashPosition(kHiddenPanelSash, true);
    MenuItem(ID_SHOW_PANEL)->Check(panelShown);
}

void MainFrame::OnHideToolbar(wxCommandEvent&)
{
    if (toolbarShown)
    {
        // Detached first, so the frame never lays out around a toolbar being destroyed.
        wxToolBar* bar = GetToolBar();
        SetToolBar(nullptr);
        if (bar)
            bar->Destroy();
        toolbarShown = false;
    }
    else
    {
        CreateToolBar();
        EnableGeneralMenus(MenuItem(ID_SAVE_AS)->IsEnabled());
        EnableTool(ID_UNDO, MenuItem(ID_UNDO)->IsEnabled());
        EnableTool(ID_REDO, MenuItem(ID_REDO)->IsEnabled());
        EnableSave(worksheet && !worksheet->IsSaved());
        toolbarShown = true;
    }
    MenuItem(ID_SHOW_TOOLBAR)->Check(toolbarShown);
    SendSizeEvent();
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
    if (wxToolBar* bar = GetToolBar())
        bar->SetToolShortHelp(ID_FULL_SCREEN, Translated(entering ? "Exit Full Screen" : "Full Screen"));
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

void MainFrame::UpdateViewAndCreateBackup()
{
    if (worksheet)
        worksheet->SetLayout();
    viewer->SetDocument(worksheet);
    topicChooser->SetDocument(worksheet);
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
    Close();
}

void MainFrame::OnMenuClose(wxMenuEvent& event)
{
    SetStatusText(kHelpHintText, 0);
    // The frame's own handling then sees the text changed and leaves it.
    event.Skip();
}

void MainFrame::OnLeaveToolBar(wxCommandEvent& event)
{
    if (event.GetSelection() == -1)
        SetStatusText(kHelpHintText, 0);
    // Passed on, so the toolbar still shows the tool's long help in the status bar.
    event.Skip();
}

void MainFrame::OnPaint(wxPaintEvent&)
{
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

// Commands whose work belongs to classes that are not written yet: they do nothing until then.
void MainFrame::OnNew(wxCommandEvent&) {}
void MainFrame::OnOpen(wxCommandEvent&) {}
void MainFrame::OnSave(wxCommandEvent&) {}
void MainFrame::OnSaveAs(wxCommandEvent&) {}
void MainFrame::OnCloseAFile(wxCommandEvent&) {}
void MainFrame::OnUndo(wxCommandEvent&) {}
void MainFrame::OnRedo(wxCommandEvent&) {}
void MainFrame::OnInsertImage(wxCommandEvent&) {}
void MainFrame::OnShowAnswers(wxCommandEvent&) {}
void MainFrame::RegenerateWorksheet(wxCommandEvent&) {}
void MainFrame::ShuffleWorksheet(wxCommandEvent&) {}
void MainFrame::OnHelp(wxCommandEvent&) {}
void MainFrame::OnAbout(wxCommandEvent&) {}
void MainFrame::OnUpdate(wxCommandEvent&) {}
