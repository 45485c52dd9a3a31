/*
 * Finds the cairo context beneath a target drawing context and draws a page on it through a
 * PageDC. A target with a graphics context already keeps its logical units in cairo's matrix. A
 * printer's context does not, so On builds that mapping itself. A target with no cairo context, or
 * one that is already a PageDC, is drawn on directly.
 */
#include "model/PageDC.h"

#include <cairo.h>
#include <wx/graphics.h>

#include "model/PageDCImpl.h"

wxIMPLEMENT_CLASS(PageDC, wxDC);

PageDC::PageDC(cairo_t* cr) : wxDC(new PageDCImpl(this, cr))
{
}

void PageDC::On(wxDC& target, const std::function<void(wxDC&)>& draw)
{
    cairo_t* cr = nullptr;
    bool mapsLogicalUnits = false;
    if (wxGraphicsContext* graphics = target.GetGraphicsContext())
    {
        // The toolkit's window and memory contexts keep their logical units in the cairo
        // context's matrix.
        cr = static_cast<cairo_t*>(graphics->GetNativeContext());
        mapsLogicalUnits = true;
    }
    else
    {
        // The printer's context draws on cairo in its device units.
        cr = static_cast<cairo_t*>(target.GetHandle());
    }
    if (!cr || target.IsKindOf(wxCLASSINFO(PageDC)))
    {
        draw(target);
        return;
    }
    cairo_save(cr);
    if (!mapsLogicalUnits)
    {
        double userX = 1, userY = 1, logicalX = 1, logicalY = 1;
        target.GetUserScale(&userX, &userY);
        target.GetLogicalScale(&logicalX, &logicalY);
        const wxPoint logicalOrigin = target.GetLogicalOrigin();
        // Together the three steps map a logical point p to LogicalToDevice(origin) + scale × (p −
        // origin), which is the printer's own mapping put into cairo's matrix.
        cairo_translate(cr, target.LogicalToDeviceX(logicalOrigin.x), target.LogicalToDeviceY(logicalOrigin.y));
        cairo_scale(cr, userX * logicalX, userY * logicalY);
        cairo_translate(cr, -logicalOrigin.x, -logicalOrigin.y);
    }
    {
        // The PageDC lives in its own block so that its destructor pops its clip saves before
        // cairo_restore pops the save above.
        PageDC page(cr);
        page.SetFont(target.GetFont());
        draw(page);
    }
    cairo_restore(cr);
}
