/*
 * Finds displays by name or by rectangle and reads their work areas. Both lookups build their
 * answer through Described, and WorkAreaOf takes such a record and asks the system afresh. The
 * primary display's area serves whenever a monitor can no longer be queried.
 */
#include "Displays.h"

#include <vector>

namespace {

RECT PrimaryWorkArea() {
  // The system parameter, which follows SPI_SETWORKAREA at once on every
  // platform; a monitor's own record may lag behind it.
  RECT area = {};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

// A null or vanished monitor gives the default record, which has no name and counts as primary, so
// WorkAreaOf answers the primary work area for it.
AttachedDisplay Described(HMONITOR monitor) {
  MONITORINFOEXA info = {};
  info.cbSize = sizeof info;
  if (monitor == nullptr || !GetMonitorInfoA(monitor, &info)) return {};
  return {monitor, info.szDevice, (info.dwFlags & MONITORINFOF_PRIMARY) != 0};
}

BOOL CALLBACK CollectDisplay(HMONITOR monitor, HDC, LPRECT, LPARAM displays) {
  reinterpret_cast<std::vector<AttachedDisplay>*>(displays)->push_back(Described(monitor));
  // FALSE would end the enumeration at this display.
  return TRUE;
}

}  // namespace

AttachedDisplay DisplayNamed(const std::string& name) {
  if (!name.empty()) {
    std::vector<AttachedDisplay> displays;
    EnumDisplayMonitors(nullptr, nullptr, &CollectDisplay, reinterpret_cast<LPARAM>(&displays));
    for (const AttachedDisplay& display : displays)
      if (display.name == name) return display;
  }
  // The primary display holds the screen's origin.
  return Described(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY));
}

AttachedDisplay DisplayAt(const RECT& rect) {
  return Described(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST));
}

RECT WorkAreaOf(const AttachedDisplay& display) {
  if (display.primary) return PrimaryWorkArea();
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoA(display.monitor, &info)) return PrimaryWorkArea();
  return info.rcWork;
}
