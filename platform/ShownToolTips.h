#pragma once

// The tooltips the desktop shows at the moment, for hiding them: GTK shows a tool's tooltip
// again as the tool's click ends, over the window the tool opened.
namespace ShownToolTips
{
void Hide();
}
