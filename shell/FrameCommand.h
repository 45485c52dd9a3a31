#pragma once

#include <wx/artprov.h>
#include <wx/defs.h>

class MainFrame;
class wxCommandEvent;

// The menus of the main window, in menu-bar order.
enum class FrameMenu
{
    File,
    Edit,
    View,
    Project,
    Help,
    // A command that has a tool and no menu item.
    None
};

// One row of the main window's command table: where the command appears, what it says and
// which handler runs it. A row with kind wxITEM_SEPARATOR is a menu separator.
struct FrameCommand
{
    using Handler = void (MainFrame::*)(wxCommandEvent&);

    int id;
    FrameMenu menu;
    const char* label;
    const char* help;
    wxItemKind kind;
    bool checked;
    // The tool's tooltip; NULL when the command has no tool.
    const char* toolTip;
    wxArtID toolPicture;
    // Empty when the menu item shows no picture.
    wxArtID menuPicture;
    // Enabled only while a document is open.
    bool needsDocument;
    Handler handler;

    bool IsSeparator() const { return kind == wxITEM_SEPARATOR; }
    bool HasTool() const { return toolTip != nullptr; }
};
