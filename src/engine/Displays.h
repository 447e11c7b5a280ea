#pragma once

#include <windows.h>

#include <string>

// A display attached to the machine: its monitor, its device name (as
// "\\.\DISPLAY2") and whether it is the primary one. Built empty, it stands
// for the primary display before any display was looked up.
struct AttachedDisplay {
  HMONITOR monitor = nullptr;
  std::string name;
  bool primary = true;
};

// The display of that device name when it is attached now, else the primary
// display; an empty name asks for the primary display.
AttachedDisplay DisplayNamed(const std::string& name);

// The display that holds the most of rect, else the one nearest to it.
AttachedDisplay DisplayAt(const RECT& rect);

// The display's work area now: the screen less its taskbars. The primary
// display's when that display has gone.
RECT WorkAreaOf(const AttachedDisplay& display);
