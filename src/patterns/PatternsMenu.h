#pragma once

#include <windows.h>

#include <vector>

#include "PatternMenu.h"

// Fills the tray menu's Patterns sub-menu, the one holding "Save current
// pattern as...": the items go in above that one, in their order. With
// `choosable` false every item of the sub-menu is greyed, the save item too.
void FillPatternsSubmenu(HMENU trayPopup, const std::vector<PatternMenuItem>& items, bool choosable);
