#pragma once

// The border, in pixels, around every control and box of our dialogs and panels: one width, so
// that the dialogs line up with one another.
constexpr int kDialogBorder = 5;
