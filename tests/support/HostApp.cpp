#include "support/HostApp.h"

#include <wx/frame.h>
#include <wx/image.h>

#include "kinds/KindTable.h"
#include "shell/CrosswordProgress.h"

bool HostApp::OnInit()
{
    wxInitAllImageHandlers();
    // As in the program: a crossword shows its progress dialog whichever test makes it.
    CrosswordProgress::Install();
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
