/*
 * Installs the image handlers and the kind table before any window exists, then shows a fixed
 * frame as the top window and destroys it on exit.
 */
#include "support/HostApp.h"

#include <wx/frame.h>
#include <wx/image.h>

#include "kinds/KindTable.h"

bool HostApp::OnInit()
{
    wxInitAllImageHandlers();
    KindTable::Install();
    host = new wxFrame(nullptr, wxID_ANY, title, wxPoint(200, 200), wxSize(400, 300));
    host->Show();
    SetTopWindow(host);
    return true;
}

int HostApp::OnExit()
{
    if (host)
        host->Destroy();
    return wxApp::OnExit();
}
