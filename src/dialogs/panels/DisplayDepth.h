#pragma once

#include <windows.h>

// The name of an environment variable that, when it holds a number, stands
// in for the display's depth: the only way to see the warning on a display
// that cannot be switched to fewer colours, as under a virtual one.
inline constexpr char kReportedDepthVariable[] = "HALCYRA_REPORTED_BITS_PER_PIXEL";

// Bits per pixel of a device context of window, or the stand-in above.
[[nodiscard]] int DisplayBitsPerPixel(HWND window);
