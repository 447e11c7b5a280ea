#pragma once

#include <windows.h>

#include <string>
#include <vector>

// What an item's state adds to its line of an outline: each test names the
// states it looks for.
using MenuStateText = std::string (*)(UINT state);

// A menu written out one item a line, each under its pop-ups' titles:
// "Title > Item = command" and the state's text, "Title > -" for a
// separator, "unreadable" for an item the menu does not give.
inline void OutlineMenuInto(HMENU menu, const std::string& under, MenuStateText stateText,
                            std::vector<std::string>& lines) {
  for (int position = 0; position < GetMenuItemCount(menu); ++position) {
    char text[128] = {};
    MENUITEMINFOA item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_SUBMENU;
    item.dwTypeData = text;
    item.cch = sizeof text;
    if (!GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &item)) {
      lines.push_back(under + "unreadable");
      continue;
    }
    if ((item.fType & MFT_SEPARATOR) != 0)
      lines.push_back(under + "-");
    else if (item.hSubMenu != nullptr)
      OutlineMenuInto(item.hSubMenu, under + text + " > ", stateText, lines);
    else
      lines.push_back(under + text + " = " + std::to_string(item.wID) + stateText(item.fState));
  }
}
