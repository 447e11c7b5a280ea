#pragma once

#include <windows.h>

namespace fw {

// Base of the framework's windows. One static window procedure binds each
// window to its object through GWLP_USERDATA and unpacks messages once.
class CWnd {
 public:
  CWnd() = default;
  virtual ~CWnd() = default;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND GetSafeHwnd() const { return hwnd_; }

 protected:
  // Registers the class (once per process) with the shared procedure and
  // creates the window bound to this object. The object is handed to the
  // procedure on this thread for the window's own first creation message,
  // never read from a creation record, which any program can send.
  [[nodiscard]] bool CreateBound(const char* className, const char* title, DWORD style, DWORD exStyle, int x,
                                 int y, int width, int height);

  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // A WM_COMMAND: answers true when handled.
  virtual bool OnCommand(UINT id, UINT code, HWND control);
  virtual void OnDestroy() {}

  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK StaticWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  HWND hwnd_ = nullptr;
};

}  // namespace fw
