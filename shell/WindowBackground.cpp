/*
 * Fills a window's drawing context with its background colour, or with the system face colour when
 * the window has none.
 */
#include "shell/WindowBackground.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/settings.h>
#include <wx/window.h>

wxColour WindowBackground::ColourOf(const wxWindow& window)
{
    const wxColour colour = window.GetBackgroundColour();
    return colour.IsOk() ? colour : wxSystemSettings::GetColour(wxSYS_COLOUR_3DFACE);
}

void WindowBackground::Paint(wxDC& dc, const wxWindow& window)
{
    dc.SetBackground(wxBrush(ColourOf(window)));
    dc.Clear();
}
