#pragma once

#include "shell/ViewerBase.h"
#include "shell/ViewerInteraction.h"

class MainFrame;
class wxEraseEvent;
class wxPaintEvent;
class wxSizeEvent;

// The page view: the document's pages one below the other on a grey canvas, centred, each with
// a shadow, at one page pixel per screen pixel.
class Viewer : public ViewerBase
{
public:
    Viewer(wxWindow* parent, MainFrame* frame);

    // Paints the visible part of the canvas on dc, which must be prepared for the scroll position.
    void Render(wxDC& dc);
    void Draw(wxDC& dc) override;
    // Also places the pages, so hit tests work before the first paint.
    void SetDocument(DocumentBase* shown) override;

    MainFrame* GetMainFrame() const { return mainFrame; }
    ViewerInteraction& Interaction() { return interaction; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnSize(wxSizeEvent& event);
    // Gives every page its position on the canvas for the current pane width.
    void PlacePages();
    void PaintBackground(wxDC& dc);
    void DrawSelectionBox(wxDC& dc);
    void DrawImageOutline(wxDC& dc);
    // Draws four lines between two corners with the pen already selected.
    static void DrawFrame(wxDC& dc, int x1, int y1, int x2, int y2);

    MainFrame* mainFrame;
    ViewerInteraction interaction;

    wxDECLARE_CLASS(Viewer);
};
