#pragma once

#include <wx/app.h>

class MainFrame;
class wxArrayString;

// The application object: start-up. Shut-down is the main window's close handler.
class WorksheetCreator : public wxApp
{
public:
    bool OnInit() override;

    // The document named on the command line (the process's arguments, the program first),
    // made absolute against the current folder; "" when none was given.
    static wxString DocumentPath(const wxArrayString& arguments);
    // After the main window is shown: opens the document, or asks with the start prompt what
    // to do. Quitting there closes the window, which ends the program.
    static void Begin(MainFrame& frame, const wxString& path);
    // The splash picture, painted at once; the main window built behind it (hidden); the
    // start-up pause; the splash removed. The caller shows the window.
    static MainFrame* BuildBehindSplash(const wxString& path);
    // Shows the main window maximised and lets it reach the screen.
    static void ShowMainWindow(MainFrame& frame);

    // How long the splash picture stays before the main window is shown.
    static constexpr int kStartupPauseSeconds = 3;

private:
    MainFrame* frame = nullptr;
};
