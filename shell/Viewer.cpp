#include "shell/Viewer.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "model/DocumentBase.h"
#include "model/Page.h"
#include "shell/PageViewGeometry.h"

wxIMPLEMENT_CLASS(Viewer, ViewerBase);

namespace
{
const wxColour kBandColour(150, 150, 150);
const wxColour kOutlineColour(0, 0, 255);
}

Viewer::Viewer(wxWindow* parent, MainFrame* frame) : ViewerBase(parent), mainFrame(frame)
{
    // Everything, background included, is painted in one buffered pass.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &Viewer::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &Viewer::OnEraseBackground, this);
}

void Viewer::OnPaint(wxPaintEvent&)
{
    wxBufferedPaintDC dc(this);
    DoPrepareDC(dc);
    Render(dc);
}

void Viewer::OnEraseBackground(wxEraseEvent&)
{
}

void Viewer::Render(wxDC& dc)
{
    PaintBackground(dc);
    if (document)
        Draw(dc);
}

void Viewer::PaintBackground(wxDC& dc)
{
    wxColour colour = GetBackgroundColour();
    if (!colour.IsOk())
        colour = wxSystemSettings::GetColour(wxSYS_COLOUR_3DFACE);
    // Clearing covers the whole visible area exactly; an outlined rectangle leaves the antialiased
    // last row and column half drawn on GTK.
    dc.SetBackground(wxBrush(colour));
    dc.Clear();
}

void Viewer::Draw(wxDC& dc)
{
    using namespace PageViewGeometry;
    if (!document)
        return;
    const int top = CalcUnscrolledPosition(wxPoint(0, 0)).y;
    const wxSize client = GetClientSize();
    const int x = PageLeft(client.x);
    // Pages outside the visible band would only be clipped away.
    const PageRange visible = VisiblePages(document->GetNumPages(), top, client.y);
    for (int i = visible.first; i <= visible.last; ++i)
    {
        const int y = PageTop(i);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.SetPen(wxPen(*wxBLACK, 1));
        dc.DrawRectangle(x, y, Page::kWidth + kShadowOffset, Page::kHeight + kShadowOffset);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(x, y, Page::kWidth, Page::kHeight);
    }
    if (interaction.moving || interaction.resizing)
        DrawImageOutline(dc);
    else if (interaction.numSelections == 0 && interaction.leftDown)
        DrawSelectionBox(dc);
}

void Viewer::DrawSelectionBox(wxDC& dc)
{
    dc.SetPen(wxPen(kBandColour, 1));
    DrawFrame(dc, interaction.bandX1, interaction.bandY1, interaction.bandX2, interaction.bandY2);
}

void Viewer::DrawImageOutline(wxDC& dc)
{
    dc.SetPen(wxPen(kOutlineColour, 1));
    DrawFrame(dc, interaction.outlineLeft, interaction.outlineTop, interaction.outlineRight,
              interaction.outlineBottom);
}

void Viewer::DrawFrame(wxDC& dc, int x1, int y1, int x2, int y2)
{
    dc.DrawLine(x1, y1, x2, y1);
    dc.DrawLine(x2, y1, x2, y2);
    dc.DrawLine(x2, y2, x1, y2);
    dc.DrawLine(x1, y2, x1, y1);
}
