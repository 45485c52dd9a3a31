#pragma once

#include <vector>

#include "shell/FrameCommand.h"

// The one table of the main window's commands. The menus, the toolbar, the enabling rules and
// the tests all walk it.
namespace FrameCommandTable
{
// Every row: each menu's rows in menu order with its separators, menus in menu-bar order, then
// the tool-only commands.
const std::vector<FrameCommand>& Rows();
// Tool ids in toolbar order; 0 marks a separator.
const std::vector<int>& ToolOrder();
// The row of a command id, or NULL.
const FrameCommand* Find(int id);
// The menu bar's title of a menu.
const char* MenuTitle(FrameMenu menu);
}
