/*
 * Sizes a control to the larger of the toolkit's best size and the listed size scaled from 96 dots
 * per inch, in each direction.
 */
#include "shell/ControlSize.h"

#include <algorithm>

#include <wx/window.h>

namespace ControlSize
{
void AtLeastNeeded(wxWindow& control, const wxSize& listed)
{
    const wxSize needed = control.GetBestSize();
    const wxSize asked = control.FromDIP(listed);
    const wxSize size(std::max(needed.x, asked.x), std::max(needed.y, asked.y));
    control.SetMinSize(size);
    control.SetSize(size);
}
}
