#pragma once

#include <wx/string.h>
#include <wx/timer.h>

class wxCommandEvent;
class wxFrame;
class wxMenuItem;

// The main window's menu bar and toolbar, both built from the command table, and which of their
// commands are enabled. A tool's tooltip is kept quiet from its click until the pointer leaves
// it: GTK shows it again as the click ends, over the window the tool opened.
class FrameCommandBars
{
public:
    explicit FrameCommandBars(wxFrame& frame);

    // Builds the toolbar from the command table and makes it the frame's toolbar.
    void CreateToolBar();
    // Builds the five menus from the command table and attaches the menu bar.
    void CreateMenu();
    // Takes the toolbar away; and builds it again, its tools enabled as their menu items are
    // (Save as canSave says).
    void RemoveToolBar();
    void RestoreToolBar(bool canSave);

    // The menu item of a command id, or NULL.
    wxMenuItem* MenuItem(int id) const;
    // Sets the menu item and, while the toolbar exists, the tool of the same id.
    void EnableCommand(int id, bool enable);
    void EnableTool(int id, bool enable);
    // Sets the menu item only.
    void EnableMenuItem(int id, bool enable);
    // Every command that needs an open document.
    void EnableGeneralMenus(bool enable);
    // A tool's tooltip, while the toolbar exists.
    void SetToolText(int id, const char* text);

    // The pointer left the tool of this id (-1: the toolbar).
    void LeftTool(int id);

private:
    void OnToolClicked(wxCommandEvent& event);
    void RestoreToolTip();

    wxFrame& frame;
    // The tool whose tooltip is kept quiet, and its text to give back.
    int quietTool = wxID_NONE;
    wxString quietToolTip;
    wxTimer toolTipWatch;
    int toolTipWatchSteps = 0;
};
