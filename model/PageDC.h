#pragma once

#include <functional>

#include <wx/dc.h>

struct _cairo;

// A drawing context that draws a page, in page pixels, on a cairo context, its texts laid out on
// the page's own basis (PageText). The page view, the print preview and the printer each hand
// their own context to On, which draws the page through one of these on the cairo context
// beneath it; so every output draws the same texts in the same places, scaled.
class PageDC : public wxDC
{
public:
    // Draws on cr in its current user space, taken as page pixels. cr is not owned.
    explicit PageDC(_cairo* cr);

    // Calls draw with a context drawing on target's cairo context in target's logical units, or
    // with target itself when it has none (a context that records, the PDF context).
    static void On(wxDC& target, const std::function<void(wxDC&)>& draw);

private:
    wxDECLARE_CLASS(PageDC);
};
