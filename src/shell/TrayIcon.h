#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>

#include "Scoped.h"

// The callback message of the tray icon: the mouse message that happened over
// the icon arrives in its lParam.
inline constexpr UINT WM_TRAYNOTIFY = WM_USER + 20;

// The notification-area icon of a window. Its image, at the small-icon size
// of the system's scaling, is loaded once and kept for the life of the object, so the icon can be removed and
// added again. Results of the shell are not checked: without a tray the program simply runs without an icon.
class CTrayIcon {
 public:
  CTrayIcon();

  void Add(HWND owner);
  void Remove(HWND owner);
  // A shell that starts again has lost every icon: the icon comes back with
  // the same record, unless it was removed on purpose or never added.
  void AddAgainAfterShellRestart(HWND owner) const;
  // The text shown while the pointer rests on the icon; empty shows none.
  // Kept, so that an icon added again shows it too.
  void SetTip(HWND owner, const std::string& tip);
  // A balloon over the icon with an information sign; the shell hides it
  // after a while or when clicked.
  void ShowBalloon(HWND owner, const std::string& title, const std::string& text) const;

  // The program's icon at the small-icon size of dpi dots per inch; none
  // when it cannot be loaded. The caller owns it.
  static HICON LoadImageForDpi(UINT dpi);

  // The records handed to the shell. They use the smallest form of the
  // record, which every shell version accepts.
  NOTIFYICONDATAA AddRecord(HWND owner) const;
  static NOTIFYICONDATAA IdentityRecord(HWND owner);
  // A balloon needs the record's later form, which holds its texts.
  static NOTIFYICONDATAA BalloonRecord(HWND owner, const std::string& title, const std::string& text);

 private:
  NOTIFYICONDATAA TipRecord(HWND owner) const;
  void AddRecordToShell(HWND owner) const;

  fw::ScopedIcon image_;
  bool wanted_ = false;
  std::string tip_;
};
