/*
 * Puts the pattern items into the tray menu's sub-menu each time it is called. The sub-menu is
 * found by the save command it holds, not by a fixed position, and the same command marks where
 * the items go in. Nothing is removed first, so a second call on the same menu would add the items
 * again.
 */
#include "PatternsMenu.h"

#include "CommandIds.h"

namespace {

// The sub-menu of popup that holds the command, or none.
HMENU SubmenuHolding(HMENU popup, UINT command) {
  const int count = GetMenuItemCount(popup);
  for (int position = 0; position < count; ++position) {
    const HMENU submenu = GetSubMenu(popup, position);
    // GetSubMenu gives null for an item that opens no sub-menu, and GetMenuState gives -1 when the
    // command is not there.
    if (submenu != nullptr && GetMenuState(submenu, command, MF_BYCOMMAND) != static_cast<UINT>(-1))
      return submenu;
  }
  return nullptr;
}

int PositionOf(HMENU menu, UINT command) {
  const int count = GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position)
    if (GetMenuItemID(menu, position) == command) return position;
  return count;
}

}  // namespace

void FillPatternsSubmenu(HMENU trayPopup, const std::vector<PatternMenuItem>& items, bool choosable) {
  const HMENU patterns = SubmenuHolding(trayPopup, command::kSavePattern);
  if (patterns == nullptr) return;
  const UINT greyed = choosable ? MFS_ENABLED : MFS_GRAYED;
  auto position = static_cast<UINT>(PositionOf(patterns, command::kSavePattern));
  for (const PatternMenuItem& item : items) {
    MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    if (item.command == 0) {
      info.fMask = MIIM_FTYPE;
      info.fType = MFT_SEPARATOR;
    } else {
      info.fMask = MIIM_ID | MIIM_STRING | MIIM_STATE;
      info.wID = item.command;
      // Only read when an item is put in.
      info.dwTypeData = const_cast<char*>(item.text.c_str());
      info.fState = greyed | (item.checked ? MFS_CHECKED : MFS_UNCHECKED);
    }
    // Each insertion pushes the save item down by one, so stepping the position keeps the items in
    // order above it.
    InsertMenuItemA(patterns, position++, TRUE, &info);
  }
  EnableMenuItem(patterns, command::kSavePattern, MF_BYCOMMAND | (choosable ? MF_ENABLED : MF_GRAYED));
}
