#pragma once

#include <functional>

#include <wx/string.h>

class Document;
class MainFrame;
class ProgressReporter;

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
    // Works the command on the worksheet, with its one progress, and records the change.
    void Rearrange(int commandId, const std::function<void(Document&, ProgressReporter&)>& how);

    MainFrame& frame;
};
