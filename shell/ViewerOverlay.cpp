/*
 * Draws the mouse feedback over pages already painted, using the interaction state alone. Draw
 * picks the picture outline while a move or resize is under way, or else the rubber band while a
 * press is held with nothing chosen. Both go through DrawFrame with their own one-pixel pen.
 */
#include "shell/ViewerOverlay.h"

#include <wx/dc.h>
#include <wx/pen.h>

#include "shell/ViewerInteraction.h"

namespace
{
const wxColour kBandColour(150, 150, 150);
const wxColour kOutlineColour(0, 0, 255);
}

void ViewerOverlay::Draw(wxDC& dc, const ViewerInteraction& interaction)
{
    // The outline comes first. The band needs both no selection and a held press, as after a press
    // on empty page area.
    if (interaction.moving || interaction.resizing)
        DrawOutline(dc, interaction);
    else if (interaction.numSelections == 0 && interaction.leftDown)
        DrawBand(dc, interaction);
}

void ViewerOverlay::DrawBand(wxDC& dc, const ViewerInteraction& interaction)
{
    dc.SetPen(wxPen(kBandColour, 1));
    DrawFrame(dc, interaction.bandX1, interaction.bandY1, interaction.bandX2, interaction.bandY2);
}

void ViewerOverlay::DrawOutline(wxDC& dc, const ViewerInteraction& interaction)
{
    dc.SetPen(wxPen(kOutlineColour, 1));
    DrawFrame(dc, interaction.outlineLeft, interaction.outlineTop, interaction.outlineRight,
              interaction.outlineBottom);
}

void ViewerOverlay::DrawFrame(wxDC& dc, int x1, int y1, int x2, int y2)
{
    // Four separate lines leave the inside unfilled and work whatever order the corners are in, so
    // a band dragged up or left draws the same.
    dc.DrawLine(x1, y1, x2, y1);
    dc.DrawLine(x2, y1, x2, y2);
    dc.DrawLine(x2, y2, x1, y2);
    dc.DrawLine(x1, y2, x1, y1);
}
