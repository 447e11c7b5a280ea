#pragma once

#include <windows.h>

namespace fw {

// The dots per inch the window is shown at; 96 where the platform cannot say
// (before Windows 10's per-window DPI, or for no window).
UINT WindowDpi(HWND window);

// A length in pixels at 96 DPI, at the window's DPI, rounded to the nearest
// pixel: at 96 DPI exactly the length given.
int ScaleForWindow(HWND window, int pixelsAt96);

}  // namespace fw
