/*
 * Reads BITSPIXEL from a device context that is held only for the length of the call.
 */
#include "DisplayDepth.h"

#include "Scoped.h"

int DisplayBitsPerPixel(HWND window) {
  const fw::ScopedGetDC dc(window);
  return dc.Get() != nullptr ? GetDeviceCaps(dc.Get(), BITSPIXEL) : 0;
}
