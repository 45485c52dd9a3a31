#include "shell/HeadingPreview.h"

#include <wx/dcbuffer.h>
#include <wx/dcscreen.h>

#include "model/PageFont.h"

wxIMPLEMENT_DYNAMIC_CLASS(HeadingPreview, wxPanel);

namespace
{
constexpr double kPageDpi = 96.0;
constexpr int kFontPoints = 12;
constexpr int kTitlePoints = 14;
constexpr int kVersionPoints = 8;
const wxColour kBorderColour(200, 200, 255);

wxFont SwissFont(int points)
{
    return PageFont::Sans(points);
}

// Screen pixels per page pixel, so the mock-up keeps the page's proportions on any screen.
double ScreenScale()
{
    const int ppi = wxScreenDC().GetPPI().x;
    return ppi > 0 ? kPageDpi / ppi : 1.0;
}
}

HeadingPreview::HeadingPreview(wxWindow* parent, wxPoint const& position, wxSize const& size)
    : wxPanel(parent, wxID_ANY, position, size, wxTAB_TRAVERSAL | wxNO_BORDER),
      font(SwissFont(kFontPoints)),
      width(size.x),
      height(size.y)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &HeadingPreview::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &HeadingPreview::OnEraseBackground, this);
}

void HeadingPreview::Update(wxString const& newCourse, wxString const& newTitle, wxString const& newDate,
                            int newVersion, bool newShowVersion, bool newShowNameLine, bool newShowDate)
{
    course = newCourse;
    title = newTitle;
    date = newDate;
    version = newVersion;
    showVersion = newShowVersion;
    showNameLine = newShowNameLine;
    showDate = newShowDate;
    Refresh();
}

void HeadingPreview::OnPaint(wxPaintEvent&)
{
    wxBufferedPaintDC dc(this);
    Render(dc);
}

void HeadingPreview::OnEraseBackground(wxEraseEvent&)
{
}

void HeadingPreview::PaintBackground(wxDC& dc)
{
    // Paper first: the border's corners are drawn softened, and what shows through them must be
    // the page's white, not the theme's window colour.
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(wxPen(kBorderColour, 1));
    dc.DrawRectangle(wxPoint(0, 0), GetClientSize());
}

void HeadingPreview::Render(wxDC& dc)
{
    const double scale = ScreenScale();
    font.SetPointSize(static_cast<int>(kFontPoints * scale));
    PaintBackground(dc);
    dc.SetTextForeground(*wxBLACK);
    if (showVersion)
    {
        dc.SetFont(SwissFont(kVersionPoints));
        dc.DrawText(wxString::Format("v.%d", version), width - 25, 0);
    }
    dc.SetFont(font);
    dc.DrawText(course, 10, 15);
    if (showNameLine)
    {
        dc.DrawText("Name: ", width - 350, 15);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawLine(width - 300, 30, width - 25, 30);
    }
    dc.SetFont(SwissFont(static_cast<int>(kTitlePoints * scale)));
    dc.DrawText(title, 10, height - 25);
    if (showDate)
        dc.DrawText(date, width - 310, height - 25);
}
