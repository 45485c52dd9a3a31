#pragma once

class wxDC;
struct ViewerInteraction;

// What the mouse shows over the pages of the page view: the rubber band while items are being
// chosen, and the outline of a picture being moved or resized.
class ViewerOverlay
{
public:
    // Draws whichever of the two the state calls for, on a drawing context prepared for the
    // scroll position, over pages already drawn.
    static void Draw(wxDC& dc, const ViewerInteraction& interaction);

private:
    static void DrawBand(wxDC& dc, const ViewerInteraction& interaction);
    static void DrawOutline(wxDC& dc, const ViewerInteraction& interaction);
    // Draws four lines between two corners with the pen already selected.
    static void DrawFrame(wxDC& dc, int x1, int y1, int x2, int y2);
};
