/*
 * Switches a window's display affinity, and detects support by setting the exclusion and then
 * clearing it.
 */
#include "CaptureExclusion.h"

namespace capture_exclusion {

bool Exclude(HWND window, bool exclude) {
  return SetWindowDisplayAffinity(window, exclude ? WDA_EXCLUDEFROMCAPTURE : WDA_NONE) != FALSE;
}

bool Works(HWND window) {
  if (!Exclude(window, true)) return false;
  Exclude(window, false);
  return true;
}

}  // namespace capture_exclusion
