#include "shell/FrameCommandBars.h"

#include <wx/bmpbndl.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "images/SlatewiseArtProvider.h"
#include "platform/ShownToolTips.h"
#include "shell/FrameCommandId.h"
#include "shell/FrameCommandTable.h"

namespace
{
// After a tool's click, tooltips are taken down this often, this many times.
constexpr int kToolTipWatchStep = 100;
constexpr int kToolTipWatchSteps = 20;
constexpr int kToolSeparation = 10;
const wxSize kToolPictureSize(32, 32);
const wxSize kMenuPictureSize(16, 16);

wxString Translated(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text));
}
}

FrameCommandBars::FrameCommandBars(wxFrame& frame)
    : frame(frame)
{
    toolTipWatch.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        ShownToolTips::Hide();
        if (++toolTipWatchSteps >= kToolTipWatchSteps)
            toolTipWatch.Stop();
    });
}

void FrameCommandBars::CreateToolBar()
{
    // Made at the window's width: a toolbar made at its smallest size is first laid out by GTK
    // in a few pixels, and what it draws then can stay on the screen.
    wxToolBar* bar = new wxToolBar(&frame, ID_TOOLBAR, wxDefaultPosition, wxSize(frame.GetClientSize().x, -1),
                                   wxTB_FLAT, "toolbar");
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
    bar->Bind(wxEVT_TOOL, &FrameCommandBars::OnToolClicked, this);
    quietTool = wxID_NONE;
    frame.SetToolBar(bar);
}

void FrameCommandBars::RemoveToolBar()
{
    // Detached first, so the frame never lays out around a toolbar being destroyed.
    wxToolBar* bar = frame.GetToolBar();
    frame.SetToolBar(nullptr);
    if (bar)
        bar->Destroy();
}

void FrameCommandBars::RestoreToolBar(bool canSave)
{
    CreateToolBar();
    EnableGeneralMenus(MenuItem(ID_SAVE_AS)->IsEnabled());
    EnableTool(ID_UNDO, MenuItem(ID_UNDO)->IsEnabled());
    EnableTool(ID_REDO, MenuItem(ID_REDO)->IsEnabled());
    EnableCommand(ID_SAVE, canSave);
}

void FrameCommandBars::OnToolClicked(wxCommandEvent& event)
{
    RestoreToolTip();
    if (wxToolBar* bar = frame.GetToolBar())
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

void FrameCommandBars::RestoreToolTip()
{
    wxToolBar* bar = frame.GetToolBar();
    // A command that gave its tool a tooltip of its own (Full Screen) keeps it.
    if (bar && quietTool != wxID_NONE && bar->GetToolShortHelp(quietTool).empty())
        bar->SetToolShortHelp(quietTool, quietToolTip);
    quietTool = wxID_NONE;
}

void FrameCommandBars::LeftTool(int id)
{
    if (id == quietTool)
        return;
    RestoreToolTip();
    // Pointed at another tool (not merely off the toolbar, as a window opening under the pointer
    // does), the window of the click is closed: the tooltip GTK shows now is that tool's, wanted.
    if (id >= 0)
        toolTipWatch.Stop();
}

void FrameCommandBars::CreateMenu()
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
    frame.SetMenuBar(bar);
}

wxMenuItem* FrameCommandBars::MenuItem(int id) const
{
    wxMenuBar* bar = frame.GetMenuBar();
    return bar ? bar->FindItem(id) : nullptr;
}

void FrameCommandBars::EnableTool(int id, bool enable)
{
    if (wxToolBar* bar = frame.GetToolBar())
        bar->EnableTool(id, enable);
}

void FrameCommandBars::EnableMenuItem(int id, bool enable)
{
    if (wxMenuItem* item = MenuItem(id))
        item->Enable(enable);
}

void FrameCommandBars::EnableCommand(int id, bool enable)
{
    EnableMenuItem(id, enable);
    EnableTool(id, enable);
}

void FrameCommandBars::EnableGeneralMenus(bool enable)
{
    for (const FrameCommand& row : FrameCommandTable::Rows())
        if (!row.IsSeparator() && row.needsDocument)
            EnableCommand(row.id, enable);
}

void FrameCommandBars::SetToolText(int id, const char* text)
{
    if (wxToolBar* bar = frame.GetToolBar())
        bar->SetToolShortHelp(id, Translated(text));
}
