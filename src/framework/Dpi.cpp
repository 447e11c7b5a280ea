#include "Dpi.h"

namespace fw {
namespace {

constexpr UINT kBaseDpi = USER_DEFAULT_SCREEN_DPI;

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

// Looked up rather than imported, so that the program still starts on a
// Windows without it.
GetDpiForWindowFunction PlatformGetDpiForWindow() {
  static const auto function = reinterpret_cast<GetDpiForWindowFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
  return function;
}

}  // namespace

UINT WindowDpi(HWND window) {
  const GetDpiForWindowFunction getDpi = PlatformGetDpiForWindow();
  if (window == nullptr || getDpi == nullptr) return kBaseDpi;
  const UINT dpi = getDpi(window);
  return dpi == 0 ? kBaseDpi : dpi;
}

int ScaleForWindow(HWND window, int pixelsAt96) {
  return MulDiv(pixelsAt96, static_cast<int>(WindowDpi(window)), static_cast<int>(kBaseDpi));
}

}  // namespace fw
