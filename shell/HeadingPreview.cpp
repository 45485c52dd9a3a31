#include "shell/HeadingPreview.h"

#include <wx/brush.h>
#include <wx/dcbuffer.h>
#include <wx/pen.h>

#include "model/Heading.h"
#include "model/PageDC.h"

wxIMPLEMENT_DYNAMIC_CLASS(HeadingPreview, wxPanel);

namespace
{
const wxColour kBorderColour(200, 200, 255);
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
    // The mock-up's texts are the page's: laid out on the page's own basis of 96 pixels per inch,
    // as the page view lays them out, whatever the screen's resolution or the desktop's text scale
    // (at a larger text scale they ran over the name line and out of the panel). Placed by the
    // size it was made with, not the one the toolkit gave it.
    PageDC::On(dc, [this](wxDC& page) {
        page.SetTextForeground(*wxBLACK);
        Heading::DrawFields(page, fields, 1.0, wxRect(0, 0, width, height));
    });
}
