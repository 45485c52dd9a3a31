// The yardstick of the start-up benchmark: the least a program on the toolkit shows, a frame of
// the main window's place and size in one colour, started as the program is.
#include <wx/app.h>
#include <wx/frame.h>

#include "bench/startup/MinimalFrameColour.h"

class MinimalFrameApp : public wxApp
{
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Minimal frame", wxPoint(25, 25), wxSize(1024, 768));
        frame->SetBackgroundColour(wxColour(MinimalFrameColour::kRed, MinimalFrameColour::kGreen,
                                            MinimalFrameColour::kBlue));
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(MinimalFrameApp);
