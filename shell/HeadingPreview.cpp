#include "shell/HeadingPreview.h"

#include <wx/brush.h>
#include <wx/dcbuffer.h>
#include <wx/dcscreen.h>
#include <wx/pen.h>

#include "model/Heading.h"

wxIMPLEMENT_DYNAMIC_CLASS(HeadingPreview, wxPanel);

namespace
{
constexpr double kPageDpi = 96.0;
const wxColour kBorderColour(200, 200, 255);

// Screen pixels per page pixel, so the mock-up keeps the page's proportions on any screen.
double ScreenScale()
{
    const int ppi = wxScreenDC().GetPPI().x;
    return ppi > 0 ? kPageDpi / ppi : 1.0;
}
}

HeadingPreview::HeadingPreview(wxWindow* parent, wxPoint const& position, wxSize const& size)
    : wxPanel(parent, wxID_ANY, position, size, wxTAB_TRAVERSAL | wxNO_BORDER),
      width(size.x),
      height(size.y)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &HeadingPreview::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &HeadingPreview::OnEraseBackground, this);
}

void HeadingPreview::Update(HeadingFields const& shown)
{
    fields = shown;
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
    dc.SetTextForeground(*wxBLACK);
    // Placed by the size it was made with, not the one the toolkit gave it.
    Heading::DrawFields(dc, fields, ScreenScale(), wxRect(0, 0, width, height));
}
