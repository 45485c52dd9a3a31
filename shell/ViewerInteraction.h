#pragma once

#include "model/HeldItem.h"

// What the mouse is doing in the page view: the rubber band, the outline of a picture being
// moved or resized, and the current selection. The mouse handlers change it; painting reads it.
struct ViewerInteraction
{
    // The rubber band's corners, canvas pixels: where the press began and where the pointer is.
    int bandX1 = 0;
    int bandY1 = 0;
    int bandX2 = 0;
    int bandY2 = 0;
    // The outline of a picture being moved or resized, canvas pixels.
    int outlineLeft = 0;
    int outlineTop = 0;
    int outlineRight = 0;
    int outlineBottom = 0;
    // A left press began in the page view and its release has not come yet.
    bool leftDown = false;
    // The current left press began on no selectable item.
    bool bandActive = false;
    bool resizing = false;
    bool moving = false;
    // The item chosen by the last click, or NULL. Kept as the item, not its cell: every layout
    // replaces the cells, and after an undo another item may stand where this one stood. Held, so
    // an item dropped by every document is never mistaken for a new one at its address.
    HeldItem selectedItem;
    // Cells selected by the last press or rubber band.
    int numSelections = 0;
};
