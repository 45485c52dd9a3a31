#pragma once

#include <wx/scrolwin.h>

class DocumentBase;
class wxDC;

// The scrolled pane that shows a document: it holds the document (not owned) and sizes the
// canvas to its pages. Subclasses draw.
class ViewerBase : public wxScrolledWindow
{
public:
    ViewerBase() = default;
    explicit ViewerBase(wxWindow* parent);
    ~ViewerBase() override = default;

    // Shows the document (NULL for none): sizes the canvas and repaints at once.
    virtual void SetDocument(DocumentBase* document);
    DocumentBase* GetDocument() const { return document; }

    // Invalidates the whole pane and repaints it at once.
    void CompleteRefresh();

    // Draws the document on a drawing context prepared for the scroll position.
    virtual void Draw(wxDC& dc);

    // The canvas background.
    static const wxColour kCanvasColour;

protected:
    DocumentBase* document = nullptr;

    wxDECLARE_DYNAMIC_CLASS(ViewerBase);
};
