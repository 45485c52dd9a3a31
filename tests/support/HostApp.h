#pragma once

#include <wx/app.h>
#include <wx/string.h>

class wxFrame;

// The application of the test program and of the picture program: picture handlers on, and one
// frame shown at a fixed place as the parent of every window made, as the main window is in the
// program.
class HostApp : public wxApp
{
public:
    explicit HostApp(const wxString& title) : title(title) {}
    bool OnInit() override;
    int OnExit() override;

private:
    wxString title;
    wxFrame* host = nullptr;
};
