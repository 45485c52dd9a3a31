#pragma once

#include <wx/font.h>
#include <wx/panel.h>

class wxDC;
class wxEraseEvent;
class wxPaintEvent;

// A small mock-up of a worksheet heading, drawn in the heading dialog while it is edited.
class HeadingPreview : public wxPanel
{
public:
    HeadingPreview() = default;
    HeadingPreview(wxWindow* parent, wxPoint const& position, wxSize const& size);

    using wxPanel::Update;
    // Stores the values and repaints.
    void Update(wxString const& course, wxString const& title, wxString const& date, int version,
                bool showVersion, bool showNameLine, bool showDate);

    // Draws the mock-up; the panel's painting calls it.
    void Render(wxDC& dc);

    wxString GetTitle() const { return title; }
    wxString GetCourse() const { return course; }
    wxString GetDate() const { return date; }
    int GetVersion() const { return version; }
    bool GetShowVersion() const { return showVersion; }
    bool GetShowNameLine() const { return showNameLine; }
    bool GetShowDate() const { return showDate; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void PaintBackground(wxDC& dc);

    wxString title;
    bool showNameLine = true;
    bool showDate = true;
    wxString course;
    bool showVersion = true;
    int version = 1;
    wxString date;
    wxFont font;
    int width = 0;
    int height = 0;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(HeadingPreview);
};
