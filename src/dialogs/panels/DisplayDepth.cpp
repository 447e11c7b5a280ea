#include "DisplayDepth.h"

#include <cstdlib>

#include "Scoped.h"

int DisplayBitsPerPixel(HWND window) {
  char reported[16] = {};
  const DWORD length = GetEnvironmentVariableA(kReportedDepthVariable, reported, sizeof reported);
  if (length > 0 && length < sizeof reported) return std::atoi(reported);
  const fw::ScopedGetDC dc(window);
  return dc.Get() != nullptr ? GetDeviceCaps(dc.Get(), BITSPIXEL) : 0;
}
