#pragma once

#include <windows.h>

#include "SystemLibrary.h"

// How the session stands, as far as the system tells: both false when it
// cannot say.
struct SessionState {
  bool locked = false;
  bool disconnected = false;
};

// Asks how the current session stands now.
using SessionStateQuery = SessionState (*)();

// The current session's state from the session library, loaded from the
// system folder; for a session that starts locked, where no lock will be
// announced.
SessionState CurrentSessionState();

// Registers a window for the lock and unlock, the disconnect and the
// reconnect of its session (WM_WTSSESSION_CHANGE) and takes the registration back when it goes, which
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
