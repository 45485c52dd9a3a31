/*
 * Written paints an SVG drawing onto an opaque bitmap filled with the button-face colour. It then
 * draws each Words line on top at its own position, point size, weight and colour. Splash and
 * Welcome each pass their drawing, its pixel size and their lines.
 */
#include "images/StartPictures.h"

#include <wx/bmpbndl.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/settings.h>

#include "images/Pictures.h"
#include "model/AppInfo.h"
#include "model/PageFont.h"

namespace
{
const wxSize kSplashSize(558, 336);
const wxSize kWelcomeSize(300, 64);
const wxColour kTitleColour(255, 255, 255);
const wxColour kLineColour(187, 222, 251);

// One line of text for Written: its top-left position in pixels, its point size, bold or normal
// weight, and colour.
struct Words
{
    wxString text;
    int x;
    int y;
    int points;
    bool bold;
    wxColour colour;
};

wxBitmap Written(const char* svg, const wxSize& size, const std::initializer_list<Words>& words)
{
    // Without an alpha channel, so the words are drawn opaque; rounded corners show the
    // dialog's colour.
    wxBitmap picture(size, 24);
    wxMemoryDC dc(picture);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    // Filling with the button-face colour first lets the drawing's transparent parts, such as its
    // rounded corners, take that colour when it is blended on.
    dc.Clear();
    dc.DrawBitmap(wxBitmapBundle::FromSVG(svg, size).GetBitmap(size), 0, 0, true);
    // Text is drawn without a background box, so the drawing shows around the letters.
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (const Words& line : words)
    {
        dc.SetFont(PageFont::Sans(line.points, line.bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL));
        dc.SetTextForeground(line.colour);
        dc.DrawText(line.text, line.x, line.y);
    }
    // The bitmap is deselected from the DC before it is returned, so the drawing is complete in it
    // and it can be used elsewhere.
    dc.SelectObject(wxNullBitmap);
    return picture;
}
}

namespace StartPictures
{
wxBitmap Splash()
{
    return Written(splash_svg, kSplashSize,
                   {{AppInfo::kProductName, 316, 98, 32, true, kTitleColour},
                    {_("Worksheets in minutes"), 320, 160, 13, false, kLineColour},
                    {wxString("Version ") + AppInfo::kVersion, 320, 292, 11, false, kLineColour}});
}

wxBitmap Welcome()
{
    return Written(welcome_svg, kWelcomeSize,
                   {{wxString("Welcome to ") + AppInfo::kProductName, 58, 10, 13, true, kTitleColour},
                    {_("What would you like to do?"), 58, 36, 9, false, kLineColour}});
}
}
