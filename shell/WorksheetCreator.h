#pragma once

#include <string>
#include <vector>

#include <wx/app.h>

class MainFrame;

// The application object: start-up. Shut-down is the main window's close handler.
class WorksheetCreator : public wxApp
{
public:
    bool OnInit() override;

    // Keeps the process's arguments as the system gave them, before the toolkit converts them.
    static void KeepArguments(int argc, char** argv);
    // What the command line asks for: the document to open, and what of the line was not taken,
    // told to the user in words (empty when everything was).
    struct CommandLine
    {
        wxString path;
        wxString refused;
    };
    // Reads the process's arguments (as bytes, the program first). Every argument is a document's
    // path, a name beginning with a dash too ("--" may come first, as for other programs); the
    // first is made absolute against the current folder, the others are refused. A file name is
    // bytes, whatever the locale: one that is not UTF-8 (from a file manager, the menu entry's
    // %f) names its file all the same.
    static CommandLine ReadCommandLine(const std::vector<std::string>& arguments);
    // The document named on the command line; "" when none was given.
    static wxString DocumentPath(const std::vector<std::string>& arguments);
    // After the main window is shown: tells what the command line refused, then opens the
    // document, or asks with the start prompt what to do. Quitting there closes the window,
    // which ends the program.
    static void Begin(MainFrame& frame, const wxString& path, const wxString& refused = wxString());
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
