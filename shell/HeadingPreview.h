#pragma once

#include <wx/panel.h>

#include "model/HeadingFields.h"

class wxDC;
class wxEraseEvent;
class wxPaintEvent;

// A small mock-up of a worksheet heading, drawn in the heading dialog while it is edited.
class HeadingPreview : public wxPanel
{
public:
    HeadingPreview() = default;
    HeadingPreview(wxWindow* parent, wxPoint const& position, wxSize const& size);

    using wxPanel::Update;
    // Stores the fields and repaints.
    void Update(HeadingFields const& shown);

    // Draws the mock-up, the page's own drawing of a heading on paper of the panel's size; the
    // panel's painting calls it.
    void Render(wxDC& dc);

    HeadingFields const& GetFields() const { return fields; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void PaintBackground(wxDC& dc);

    HeadingFields fields;
    int width = 0;
    int height = 0;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(HeadingPreview);
};
