#include "shell/Viewer.h"

#include <wx/dcbuffer.h>

#include "model/DocumentBase.h"
#include "model/Page.h"
#include "shell/PageViewGeometry.h"
#include "shell/WindowBackground.h"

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
    Bind(wxEVT_SIZE, &Viewer::OnSize, this);
}

void Viewer::SetDocument(DocumentBase* shown)
{
    // Every layout deletes the cells it replaces, and a new document always comes laid out anew:
    // the cell selected last is gone. The selection itself lives on in the items.
    interaction.selectedCell = nullptr;
    ViewerBase::SetDocument(shown);
    PlacePages();
}

void Viewer::OnSize(wxSizeEvent& event)
{
    PlacePages();
    event.Skip();
}

void Viewer::PlacePages()
{
    if (!document)
        return;
    const int x = PageViewGeometry::PageLeft(GetClientSize().x);
    for (int i = 1; i <= document->GetNumPages(); ++i)
    {
        Page* page = document->GetPage(i);
        page->SetX(x);
        page->SetY(PageViewGeometry::PageTop(i));
    }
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
    WindowBackground::Paint(dc, *this);
}

void Viewer::Draw(wxDC& dc)
{
    if (!document)
        return;
    PlacePages();
    const int top = CalcUnscrolledPosition(wxPoint(0, 0)).y;
    // Every page the visible area touches is drawn in full, however tall the pane; the others
    // would only be clipped away.
    const PageViewGeometry::PageRange visible =
        PageViewGeometry::VisiblePages(document->GetNumPages(), top, GetClientSize().y);
    for (int i = visible.first; i <= visible.last; ++i)
    {
        Page* page = document->GetPage(i);
        page->PaintBackground(dc);
        page->Draw(dc);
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
