#include "shell/HeadingPreview.h"

#include <wx/dcbuffer.h>

#include "model/PageDC.h"
#include "model/PageFont.h"

wxIMPLEMENT_DYNAMIC_CLASS(HeadingPreview, wxPanel);

namespace
{
constexpr int kFontPoints = 12;
constexpr int kTitlePoints = 14;
constexpr int kVersionPoints = 8;
const wxColour kBorderColour(200, 200, 255);

wxFont SwissFont(int points)
{
    return PageFont::Sans(points);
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
    PaintBackground(dc);
    // The mock-up's texts are the page's: laid out on the page's own basis of 96 pixels per inch,
    // as the page view lays them out, whatever the screen's resolution or the desktop's text scale
    // (at a larger text scale they ran over the name line and out of the panel).
    PageDC::On(dc, [this](wxDC& page) {
        page.SetTextForeground(*wxBLACK);
        if (showVersion)
        {
            page.SetFont(SwissFont(kVersionPoints));
            page.DrawText(wxString::Format("v.%d", version), width - 25, 0);
        }
        page.SetFont(font);
        page.DrawText(course, 10, 15);
        if (showNameLine)
        {
            page.DrawText("Name: ", width - 350, 15);
            page.SetPen(*wxBLACK_PEN);
            page.DrawLine(width - 300, 30, width - 25, 30);
        }
        page.SetFont(SwissFont(kTitlePoints));
        page.DrawText(title, 10, height - 25);
        if (showDate)
            page.DrawText(date, width - 310, height - 25);
    });
}
