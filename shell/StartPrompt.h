#pragma once

#include <wx/dialog.h>

class wxBitmapButton;

// What the user chose at the start prompt; quitting is the prompt's Cancel result.
enum StartCommand
{
    START_NEW_PROJECT = 0,
    START_OPEN_PROJECT = 1
};

// The small prompt shown once at start-up when no document was named: start a new project, open
// one, or quit. It only reports the choice.
class StartPrompt : public wxDialog
{
public:
    explicit StartPrompt(wxWindow* parent);

    // Meaningful after wxID_OK only.
    int GetCommand() const { return command; }

    static constexpr int ID_NEW_PROJECT = 344;
    static constexpr int ID_OPEN_PROJECT = 345;
    static constexpr int ID_QUIT = 346;

private:
    void OnShow(wxShowEvent& event);
    void OnNewProject(wxCommandEvent& event);
    void OnOpenProject(wxCommandEvent& event);
    void OnQuit(wxCommandEvent& event);

    wxBitmapButton* newButton = nullptr;
    wxBitmapButton* openButton = nullptr;
    wxBitmapButton* quitButton = nullptr;
    int command = START_NEW_PROJECT;

    wxDECLARE_CLASS(StartPrompt);
    wxDECLARE_EVENT_TABLE();
};
