#pragma once

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>

// A drawing context for the pages of a target: every drawing call runs as on the screen, on a
// bitmap a quarter of the page's size either way so each input stays quick.
class QuarterPageCanvas
{
public:
    static constexpr double kScale = 0.25;

    QuarterPageCanvas(int pageWidth, int pageHeight)
        : bitmap(static_cast<int>(pageWidth * kScale) + 1, static_cast<int>(pageHeight * kScale) + 1, 24)
    {
    }

    // A cleared context at the quarter scale.
    wxMemoryDC& Start()
    {
        dc.SelectObject(bitmap);
        dc.SetUserScale(kScale, kScale);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        return dc;
    }
    void Finish() { dc.SelectObject(wxNullBitmap); }

private:
    wxBitmap bitmap;
    wxMemoryDC dc;
};
