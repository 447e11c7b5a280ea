#pragma once

#include <windows.h>

#include "TestWindows.h"

// A layered window that is handed its pictures through UpdateLayeredWindow
// alone, whole, at half opacity as a first run shows the pacer: what any
// per-pixel-alpha window pays per frame, without the pacer's own logic.
class BareLayeredWindow {
 public:
  BareLayeredWindow(HINSTANCE instance, POINT position, SIZE size) : position_(position), size_(size) {
    RegisterWindowClass(instance, kClassName, &DefWindowProcA);
    window_ = CreateWindowExA(WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT | WS_EX_TOPMOST,
                              kClassName, "", WS_POPUP, position.x, position.y, size.cx, size.cy, nullptr,
                              nullptr, instance, nullptr);
  }
  ~BareLayeredWindow() { DestroyWindow(window_); }
  BareLayeredWindow(const BareLayeredWindow&) = delete;
  BareLayeredWindow& operator=(const BareLayeredWindow&) = delete;

  // Presents the picture in content, which is at least the window's size.
  void Present(HDC content) {
    POINT source = {0, 0};
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 128, AC_SRC_ALPHA};
    UpdateLayeredWindow(window_, nullptr, &position_, &size_, content, &source, 0, &blend, ULW_ALPHA);
  }
  // A layered window shows only once it has its first picture.
  void Show() { ShowWindow(window_, SW_SHOWNA); }

 private:
  static constexpr char kClassName[] = "HalcyraBareLayeredCls";

  HWND window_ = nullptr;
  POINT position_;
  SIZE size_;
};
