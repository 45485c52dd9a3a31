#pragma once

#include <wx/string.h>

class MainFrame;

// The commands that change the open worksheet as a whole or add to it: Regenerate, Shuffle and
// Insert Image. Each change is recorded through the main window, so it can be undone.
class WorksheetCommands
{
public:
    explicit WorksheetCommands(MainFrame& frame);

    void Regenerate();
    void Shuffle();
    // The picture prompt, then the chosen picture placed on the page in view.
    void InsertImage();
    void InsertPicture(const wxString& path);

private:
    // While the worksheet has questions or words to work on and the command's menu item is
    // enabled: its tool is left enabled, so the menu item is what counts.
    bool MayRearrange(int commandId) const;

    MainFrame& frame;
};
