#pragma once

#include <wx/string.h>

class Document;
class MainFrame;

// A shown main window with a math worksheet open in it: heading "Unit 3" (course "Math") and
// `questions` integer questions, laid out and recorded as the program opens a document. The
// window is destroyed with this object.
class WorksheetFrame
{
public:
    explicit WorksheetFrame(int questions = 0, const wxString& name = wxString());
    ~WorksheetFrame();
    WorksheetFrame(const WorksheetFrame&) = delete;
    WorksheetFrame& operator=(const WorksheetFrame&) = delete;

    // Runs a menu command of the window as the menu does.
    void Command(int id);

    MainFrame* frame = nullptr;
    Document* document = nullptr;
};
