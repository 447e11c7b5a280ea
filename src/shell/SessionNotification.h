#pragma once

#include <windows.h>

#include "SystemLibrary.h"

// Registers a window for the lock and unlock of its session
// (WM_WTSSESSION_CHANGE) and takes the registration back when it goes, which
// must be before the window is destroyed. The session library is not one of
// the system's known libraries, so it is loaded from the system folder only;
// without it the window simply hears of no lock.
class CSessionNotification {
 public:
  explicit CSessionNotification(HWND window);
  ~CSessionNotification();
  CSessionNotification(const CSessionNotification&) = delete;
  CSessionNotification& operator=(const CSessionNotification&) = delete;

  [[nodiscard]] bool IsRegistered() const { return registeredWindow_ != nullptr; }

 private:
  using UnregisterFunction = BOOL(WINAPI*)(HWND);

  fw::CSystemLibrary library_;
  UnregisterFunction unregister_ = nullptr;
  HWND registeredWindow_ = nullptr;
};
