#include "shell/MainFrame.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include <wx/aboutdlg.h>
#include <wx/accel.h>
#include <wx/app.h>
#include <wx/bmpbndl.h>
#include <wx/dcbuffer.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/generic/aboutdlgg.h>
#include <wx/menu.h>
#include <wx/region.h>
#include <wx/msgdlg.h>
#include <wx/splitter.h>
#include <wx/time.h>
#include <wx/toolbar.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "images/SlatewiseArtProvider.h"
#include "model/AppInfo.h"
#include "model/Document.h"
#include "model/DocumentReader.h"
#include "model/Heading.h"
#include "model/Image.h"
#include "model/PicturePlacement.h"
#include "model/SafeFileWriter.h"
#include "platform/FileDisplayName.h"
#include "platform/FilePrompt.h"
#include "platform/FreedMemory.h"
#include "platform/ShownToolTips.h"
#include "platform/ShownWindow.h"
#include "platform/WebBrowser.h"
#include "shell/FrameCommandId.h"
#include "shell/FrameCommandTable.h"
#include "shell/NewWorksheetDialog.h"
#include "shell/PictureFile.h"
#include "shell/PreferencesDialog.h"
#include "shell/PrintingCommands.h"
#include "shell/ProgressWindow.h"
#include "shell/SpacingDialog.h"
#include "shell/TopicChooser.h"
#include "shell/Updater.h"
#include "shell/Viewer.h"
#include "shell/WindowBackground.h"
#include "shell/WindowTitle.h"
#include "widgets/ErrorMessage.h"
#include "widgets/InformationMessage.h"
#include "widgets/UnfinishedSaveOffer.h"
#include "widgets/WindowPlacement.h"

namespace
{
constexpr int kPanelHeight = 150;
constexpr int kVerticalPanelWidth = 250;
// After a tool's click, tooltips are taken down this often, this many times.
constexpr int kToolTipWatchStep = 100;
constexpr int kToolTipWatchSteps = 20;
// The undo history's tidying in one idle moment: well within a frame, so a key pressed
// meanwhile is answered at once.
constexpr std::chrono::microseconds kHistoryTidyingPerIdle{4000};
// How long a minimised window is waited for to come back before a message is shown over it, how
// long it must have stood still on the screen, and how often it is looked at meanwhile.
constexpr int kComeBackMilliseconds = 3000;
constexpr int kComeBackStillMilliseconds = 100;
constexpr int kComeBackLookMilliseconds = 10;
// A hidden panel keeps one pixel, so the sash can still be dragged back.
constexpr int kHiddenPanelSash = 1;
constexpr int kToolSeparation = 10;
const wxSize kToolPictureSize(32, 32);
const wxSize kMenuPictureSize(16, 16);

const char kDocumentFolder[] = "//My Documents//Slatewise Documents";
const char kPictureFolder[] = "//My Documents/My Pictures";
const char kDocumentWildcard[] = "Slatewise Document (*.swd)|*.swd";
const char kDocumentExtension[] = ".swd";
const char kHelpPage[] = "/Help/help.html";
// The folder below PREFIX/share that an installed program's files go to.
const char kDataFolderName[] = "slatewise";

wxString Translated(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text));
}

wxString PlainTitle()
{
    return wxString(AppInfo::kProductName) + " " + AppInfo::kVersion;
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
    toolTipWatch.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        ShownToolTips::Hide();
        if (++toolTipWatchSteps >= kToolTipWatchSteps)
            toolTipWatch.Stop();
    });
    Bind(wxEVT_PAINT, &MainFrame::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &MainFrame::OnEraseBackground, this);
    Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnWindowClose, this);
    Bind(wxEVT_IDLE, &MainFrame::OnIdle, this);
    programFolder = FilePrompt::ProgramFolder();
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

void MainFrame::CreateToolBar()
{
    // Made at the window's width: a toolbar made at its smallest size is first laid out by GTK
    // in a few pixels, and what it draws then can stay on the screen.
    wxToolBar* bar = new wxToolBar(this, ID_TOOLBAR, wxDefaultPosition, wxSize(GetClientSize().x, -1), wxTB_FLAT,
                                   "toolbar");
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
    bar->Bind(wxEVT_TOOL, &MainFrame::OnToolClicked, this);
    quietTool = wxID_NONE;
    SetToolBar(bar);
}

void MainFrame::OnToolClicked(wxCommandEvent& event)
{
    RestoreToolTip();
    if (wxToolBar* bar = GetToolBar())
    {
        quietTool = event.GetId();
        quietToolTip = bar->GetToolShortHelp(quietTool);
        bar->SetToolShortHelp(quietTool, wxString());
    }
    // A dialog the tool opens runs inside this click, before GTK is done with it: the tooltip
    // GTK shows again meanwhile is taken down while the dialog opens.
    toolTipWatch.Start(kToolTipWatchStep);
    toolTipWatchSteps = 0;
    // The command itself runs in the window's own handler.
    event.Skip();
}

void MainFrame::RestoreToolTip()
{
    wxToolBar* bar = GetToolBar();
    // A command that gave its tool a tooltip of its own (Full Screen) keeps it.
    if (bar && quietTool != wxID_NONE && bar->GetToolShortHelp(quietTool).empty())
        bar->SetToolShortHelp(quietTool, quietToolTip);
    quietTool = wxID_NONE;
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
    NewWorksheetDialog dialog(this);
    if (dialog.ShowModal() != wxID_OK)
        return;
    viewer->Scroll(0, 0);
    worksheet = new Document("", dialog.GetVersion());
    worksheet->SetProjID(dialog.GetCourseID());
    WindowTitle::Follow(*this, *worksheet);
    worksheet->AddHeading(dialog.GetHeadingFields());
    viewer->SetFocus();
    worksheet->SetIsSaved(false);
    RecordChangeAndShow();
    EnableGeneralMenus(true);
    ShowHistoryStates();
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
    return FilePrompt::Open(this, _("Open"), FilePrompt::UserFolder(kDocumentFolder), kDocumentWildcard);
}

bool MainFrame::OpenFile(const wxString& path)
{
    if (!UnfinishedSaveOffer::Offer(path, this))
        return false;
    // The file is read before the open document is closed: a file that cannot be read, or a
    // save question answered with Cancel, leaves the open document as it was.
    auto opened = std::make_unique<Document>();
    if (!DocumentReader::ReadFile(path, *opened))
    {
        ErrorMessage::Show(_("Invalid file format"), _("Error"));
        return false;
    }
    if (worksheet && !OnClose())
    {
        DocumentReader::DiscardItems(*opened);
        return false;
    }
    worksheet = opened.release();
    WindowTitle::Follow(*this, *worksheet);
    currentPath = path;
    // The file's own name, whatever name is stored inside it.
    worksheet->SetName(wxFileName(path).GetFullName());
    worksheet->SetIsSaved(true);
    RecordChangeAndShow();
    EnableGeneralMenus(true);
    ShowHistoryStates();
    viewer->Scroll(0, 0);
    // A file made elsewhere may hold items larger than a page: they are drawn smaller to fit
    // theirs, which the teacher should know before printing.
    if (const int shrunk = worksheet->CountShrunkItems())
        InformationMessage::Show(
            wxString::Format(shrunk == 1 ? _("%d item of this document is larger than a page; it is drawn smaller "
                                             "to fit its page.")
                                         : _("%d items of this document are larger than a page; they are drawn "
                                             "smaller to fit their pages."),
                             shrunk),
            _("Open"), this);
    return true;
}

void MainFrame::OnSave(wxCommandEvent&)
{
    SaveOpenDocument();
}

void MainFrame::OnSaveAs(wxCommandEvent&)
{
    SaveDocumentAs();
}

bool MainFrame::SaveOpenDocument()
{
    if (!worksheet)
        return false;
    if (worksheet->GetName().empty())
        return SaveDocumentAs();
    return SaveCurrentDocument(currentPath, worksheet->GetName());
}

bool MainFrame::SaveDocumentAs()
{
    if (!worksheet)
        return false;
    const wxString path = FilePrompt::Save(this, _("Save As"), FilePrompt::UserFolder(kDocumentFolder),
                                           DefaultFileName(), kDocumentWildcard);
    if (path.empty())
        return false;
    return SaveCurrentDocument(path, wxFileName(path).GetFullName());
}

wxString MainFrame::DefaultFileName() const
{
    const Heading* heading = worksheet ? worksheet->GetHeading() : nullptr;
    if (!heading)
        return wxString();
    wxString name = heading->GetCourse() + "-" + heading->GetTitle();
    name.Replace("\\", "-");
    name.Replace("/", "-");
    // With its extension: GTK selects a proposed name up to its last dot, and a title with a dot
    // of its own ("Unit 3.2") would otherwise be selected only in part.
    return name + kDocumentExtension;
}

bool MainFrame::SaveCurrentDocument(const wxString& path, const wxString& name)
{
    wxString reason;
    // The document's own file is written only while it is the one read or last saved; a file
    // chosen in Save As was already confirmed in its dialog.
    DocumentBase::SaveResult result = worksheet->SaveFile(path, &reason, path == currentPath);
    if (result == DocumentBase::SAVE_CHANGED_ON_DISK)
    {
        const int answer = AskChangedOnDisk(path);
        if (answer == wxID_NO)
            return SaveDocumentAs();
        if (answer != wxID_YES)
            return false;
        result = worksheet->SaveFile(path, &reason, false);
    }
    if (result != DocumentBase::SAVE_DONE)
    {
        ErrorMessage::Show(wxString::Format(_("Unable to save %s\n%s"), FileDisplayName::Of(path), reason), _("Error"),
                           this);
        return false;
    }
    // The path and the name change only once the file is on disk.
    currentPath = path;
    worksheet->SetName(name);
    // Again, so the title carries the new name.
    worksheet->SetIsSaved(true);
    history.MarkSaved(name);
    EnableSave(false);
    return true;
}

int MainFrame::AskChangedOnDisk(const wxString& path)
{
    wxString message = wxString::Format(_("%s was changed on disk by another program since it was opened or last "
                                          "saved."),
                                        path);
    // Overwrite writes the file the link names now, which may be another file altogether.
    const wxString leadsTo = SafeFileWriter::WhereLinksLead(path);
    if (!leadsTo.empty())
        message += "\n" + wxString::Format(_("It is now a symbolic link to %s."), leadsTo);
    message += "\n\n" + wxString(_("Overwrite it with this document, save this document under another name, or "
                                    "cancel?"));
    wxMessageDialog question(this, message,
                             _("File changed on disk"), wxYES_NO | wxCANCEL | wxCANCEL_DEFAULT | wxICON_WARNING);
    // Enter keeps the other program's file: overwriting it must be chosen.
    question.SetYesNoCancelLabels(_("Overwrite"), _("Save As..."), _("Cancel"));
    return question.ShowModal();
}

int MainFrame::VerifyClose()
{
    wxMessageDialog question(this, _("Open document is not saved. Would you like to save it?"),
                             _("Save open document?"), wxYES_NO | wxCANCEL | wxICON_QUESTION);
    return question.ShowModal();
}

void MainFrame::OnCloseAFile(wxCommandEvent&)
{
    OnClose();
}

bool MainFrame::OnClose()
{
    if (!worksheet)
        return false;
    if (!worksheet->IsSaved())
    {
        const int answer = VerifyClose();
        if (answer == wxID_NO)
        {
            CloseCurrentFile();
            return true;
        }
        if (answer == wxID_YES)
            SaveOpenDocument();
    }
    if (!worksheet->IsSaved())
        return false;
    CloseCurrentFile();
    return true;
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
    if (wxToolBar* bar = GetToolBar())
        bar->SetToolShortHelp(ID_SHOW_ANSWERS, Translated(shown ? "Hide Answers" : "Show Answers"));
}

void MainFrame::RegenerateWorksheet(wxCommandEvent&)
{
    if (!worksheet || !topicChooser || !MenuItem(ID_REGENERATE)->IsEnabled() || worksheet->CountQuestionsOrWords() <= 0)
        return;
    {
        ProgressWindow progress = ProgressWindow::ForRegenerate(*worksheet);
        worksheet->Regenerate(&progress);
    }
    RecordChangeAndShow();
}

void MainFrame::ShuffleWorksheet(wxCommandEvent&)
{
    if (!worksheet || !topicChooser || !MenuItem(ID_SHUFFLE)->IsEnabled() || worksheet->CountQuestionsOrWords() <= 0)
        return;
    {
        ProgressWindow progress = ProgressWindow::ForRegenerate(*worksheet);
        worksheet->Shuffle(&progress);
    }
    RecordChangeAndShow();
}

void MainFrame::OnInsertImage(wxCommandEvent&)
{
    if (!worksheet)
        return;
    const wxString path = FilePrompt::Open(this, _("Open Image"), FilePrompt::UserFolder(kPictureFolder),
                                           PictureFile::kWildcard, true);
    if (path.empty())
        return;
    InsertPicture(path);
}

void MainFrame::InsertPicture(const wxString& path)
{
    wxImage picture;
    wxSize size;
    switch (PictureFile::Load(path, picture, size))
    {
    case PictureFile::LOADED: break;
    case PictureFile::TOO_LARGE:
        ErrorMessage::Show(PictureFile::TooLargeMessage(size), _("Error"));
        return;
    // A file the reader cannot decode is refused like an unknown kind: an empty picture would
    // only leave a blank item on the page.
    case PictureFile::NOT_SUPPORTED:
        ErrorMessage::Show(_("Image file not supported"), _("Error"));
        return;
    }
    Image* image = new Image(picture);
    const wxSize itemSize(image->GetWidth(), image->GetHeight());
    const PicturePlacement::Spot spot = PicturePlacement::Find(*worksheet, viewer->PageInView(), itemSize);
    image->SetPosition(spot.position.x, spot.position.y);
    image->SetPageOn(spot.page);
    worksheet->Add(image);
    RecordChangeAndShow();
    viewer->ShowOnPage(spot.page, wxRect(spot.position, itemSize));
}

void MainFrame::OnWindowClose(wxCloseEvent&)
{
    if (worksheet && !worksheet->IsSaved())
    {
        const int answer = VerifyClose();
        if (answer == wxID_CANCEL)
            return;
        if (answer == wxID_YES && !SaveOpenDocument())
            return;
    }
    if (worksheet)
        CloseCurrentFile();
    Updater(programFolder).Start(Updater::Exiting);
    Destroy();
}

void MainFrame::OnUpdate(wxCommandEvent&)
{
    wxMenuItem* item = MenuItem(ID_CHECK_UPDATES);
    // Its tool comes back enabled with a rebuilt toolbar; the menu item is what counts.
    if (item && !item->IsEnabled())
        return;
    const Updater updater(programFolder);
    wxString refused;
    if (!updater.Start(Updater::CheckNow, &refused) && !refused.empty())
    {
        ErrorMessage::Show(wxString::Format(_("The updater %s was not run:\n%s"), updater.ProgramPath(), refused),
                           _("Updater"), this);
        return;
    }
    if (!updater.InstallerReady())
        return;
    const int answer = wxMessageBox(_("Update complete. The update will take effect the next time\nyou run "
                                      "Slatewise. Would you like to restart it now?"),
                                    _("Updater"), wxYES_NO | wxICON_QUESTION);
    EnableCommand(ID_CHECK_UPDATES, false);
    if (answer == wxYES && (!worksheet || OnClose()))
        updater.Start(Updater::Install);
}

wxString MainFrame::HelpPagePath() const
{
    // Run from its build, the page is beside the program; installed, the program is in
    // PREFIX/bin and the page in PREFIX/share/slatewise.
    const wxString beside = programFolder + kHelpPage;
    if (wxFileExists(beside))
        return beside;
    wxFileName installed = wxFileName::DirName(programFolder);
    installed.RemoveLastDir();
    installed.AppendDir("share");
    installed.AppendDir(kDataFolderName);
    const wxString shared = installed.GetPath() + kHelpPage;
    return wxFileExists(shared) ? shared : beside;
}

void MainFrame::OnHelp(wxCommandEvent&)
{
    const wxString page = HelpPagePath();
    const wxWeakRef<MainFrame> self(this);
    // Whether this request minimised the window: an opener that fails after the page counted as
    // shown brings it back.
    auto minimised = std::make_shared<bool>(false);
    auto done = [self, page, minimised](bool opened, const wxString& why) {
        if (!self)
            return;
        if (!opened)
        {
            // Minimised, the window would hide the message and leave nothing.
            if (*minimised)
            {
                *minimised = false;
                self->ComeBack();
                if (!self)
                    return;
            }
            wxString message = wxString::Format(_("The help page could not be opened: %s"), page);
            if (!why.empty())
                message += "\n\n" + why;
            ErrorMessage::Show(message, _("Help"), self.get());
            return;
        }
        // Only once the browser shows the page does the program make way for it.
        *minimised = true;
        self->Iconize(true);
    };
    WebBrowser::Current().Open(wxFileName::FileNameToURL(wxFileName(page)), done);
}

void MainFrame::ComeBack()
{
    Iconize(false);
    Raise();
    // A dialog is centred on its parent only once the parent is back: over a window still
    // minimised, or one the window manager is still moving back from the task bar, it lands
    // wherever that window happens to be, on a small screen partly off it. The window manager
    // answers within moments; without one the window never left.
    const wxLongLong until = wxGetLocalTimeMillis() + kComeBackMilliseconds;
    wxLongLong still = wxGetLocalTimeMillis();
    wxRect frame = ShownWindow::FrameRect(*this);
    const wxWeakRef<MainFrame> self(this);
    while (self && wxGetLocalTimeMillis() < until)
    {
        const wxRect now = ShownWindow::FrameRect(*self);
        if (self->IsIconized() || !ShownWindow::IsOnScreen(*self) || now != frame)
        {
            frame = now;
            still = wxGetLocalTimeMillis();
        }
        else if (wxGetLocalTimeMillis() - still >= kComeBackStillMilliseconds)
            break;
        wxTheApp->Yield(true);
        wxMilliSleep(kComeBackLookMilliseconds);
    }
}

void MainFrame::OnAbout(wxCommandEvent&)
{
    wxAboutDialogInfo info;
    info.SetName(AppInfo::kProductName);
    info.SetVersion(AppInfo::kVersion);
    info.SetIcon(SlatewiseArtProvider::MainIcon().GetIcon(wxSize(64, 64)));
    wxGenericAboutDialog about(info, this);
    WindowPlacement::FitAndCentre(about);
    about.ShowModal();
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
    if (event.GetSelection() != quietTool)
        RestoreToolTip();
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

