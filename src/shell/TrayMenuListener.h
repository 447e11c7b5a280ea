#pragma once

#include <windows.h>

// Told just before the tray menu shows, so that the items that follow the
// program's state (their text, their check marks, the items made for the
// user's own entries) read as they should while the menu is open.
class CTrayMenuListener {
 public:
  virtual void OnTrayMenuShowing(HMENU popup) = 0;

 protected:
  ~CTrayMenuListener() = default;
};
