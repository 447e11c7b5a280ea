#pragma once

#include <windows.h>

// Bits per pixel of a device context of window (none: the screen); 0 when
// none can be had.
[[nodiscard]] int DisplayBitsPerPixel(HWND window);
