#pragma once

#include <windows.h>

#include "TrayIcon.h"

// Whether owner's tray icon is shown: the shell changes only an icon it holds.
inline bool TrayIconIsShown(HWND owner) {
  NOTIFYICONDATAA record = CTrayIcon::IdentityRecord(owner);
  return Shell_NotifyIconA(NIM_MODIFY, &record) != FALSE;
}
