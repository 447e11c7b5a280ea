#pragma once

#include <windows.h>

// The engine's window wrapper. One static window procedure serves every
// window made with it: the object arrives as the creation parameter, is kept
// in the window's user data and gets each message through WindowProc.
class CWindowBase {
 public:
  CWindowBase() = default;
  // A window that is still there goes too, quietly: it is unbound first, so
  // its closing messages reach only the default procedure.
  virtual ~CWindowBase();
  CWindowBase(const CWindowBase&) = delete;
  CWindowBase& operator=(const CWindowBase&) = delete;

  // 10 when there is no window; otherwise destroys it and answers 1.
  virtual int Destroy();

  // None until the platform creates the window, and none again after it is
  // destroyed.
  HWND Handle() const { return window_; }

 protected:
  // The class's window procedure for every CWindowBase window.
  static LRESULT CALLBACK StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  virtual LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void Bind(HWND window);
  void Unbind();

  HWND window_ = nullptr;
};
