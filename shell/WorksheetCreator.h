#pragma once

#include <wx/app.h>

class MainFrame;

// The application object: start-up and shut-down.
class WorksheetCreator : public wxApp
{
public:
    bool OnInit() override;

private:
    MainFrame* frame = nullptr;
};
