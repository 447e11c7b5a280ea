#pragma once

#include <windows.h>

#include <cstdlib>

// The DPI of the prefix a Wine test runs in: HALCYRA_DPI when the run sets
// one, else Windows' default.
inline UINT PrefixDpi() {
  const char* dpi = std::getenv("HALCYRA_DPI");
  return dpi == nullptr ? USER_DEFAULT_SCREEN_DPI : static_cast<UINT>(std::strtoul(dpi, nullptr, 10));
}

// A length in pixels at 96 DPI, at the prefix's DPI, rounded to the nearest
// pixel.
inline int AtPrefixDpi(int pixelsAt96) {
  return MulDiv(pixelsAt96, static_cast<int>(PrefixDpi()), USER_DEFAULT_SCREEN_DPI);
}
