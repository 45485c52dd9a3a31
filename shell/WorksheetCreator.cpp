#include "shell/WorksheetCreator.h"

#include <wx/image.h>

#include "model/RandomSource.h"
#include "shell/AppInfo.h"
#include "shell/MainFrame.h"

bool WorksheetCreator::OnInit()
{
    if (!wxApp::OnInit())
        return false;
    wxInitAllImageHandlers();
    RandomSource::SeedFromClock();
    frame = new MainFrame(wxString(AppInfo::kProductName) + " " + AppInfo::kVersion, wxPoint(25, 25),
                          wxSize(1024, 768));
    SetTopWindow(frame);
    frame->Show();
    return true;
}
