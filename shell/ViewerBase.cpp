/*
 * Holds the shown document and keeps the scrolled canvas sized to it. The constructor sets the
 * scroll step and the grey background, and SetDocument resizes the virtual area from the page
 * count before repainting.
 */
#include "shell/ViewerBase.h"

#include "model/DocumentBase.h"
#include "shell/PageViewGeometry.h"

wxIMPLEMENT_DYNAMIC_CLASS(ViewerBase, wxScrolledWindow);

const wxColour ViewerBase::kCanvasColour(150, 150, 150);

ViewerBase::ViewerBase(wxWindow* parent)
    // GTK gives a window scroll bars only when it is created with them.
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxHSCROLL | wxVSCROLL | wxCLIP_CHILDREN | wxFULL_REPAINT_ON_RESIZE)
{
    using namespace PageViewGeometry;
    SetScrollbars(kScrollStep, kScrollStep, kInitialStepsX, kInitialStepsY);
    SetBackgroundColour(kCanvasColour);
}

void ViewerBase::SetDocument(DocumentBase* shown)
{
    using namespace PageViewGeometry;
    document = shown;
    // A NULL document gets the fixed empty height instead of a page count.
    SetVirtualSize(kCanvasWidth, document ? CanvasHeight(document->GetNumPages()) : kEmptyCanvasHeight);
    CompleteRefresh();
}

void ViewerBase::CompleteRefresh()
{
    // Refresh only marks the pane invalid; Update paints it before returning, so the new canvas
    // shows at once.
    Refresh();
    Update();
}

void ViewerBase::Draw(wxDC&)
{
}
