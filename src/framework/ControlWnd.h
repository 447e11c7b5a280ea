#pragma once

#include <windows.h>

namespace fw {

// A control of a dialog template, taken over by an object of the program:
// its messages pass through WindowProc first, and the dialog hands it the
// owner-draw and measure requests that arrive for it.
class CControlWnd {
 public:
  CControlWnd() = default;
  virtual ~CControlWnd();
  CControlWnd(const CControlWnd&) = delete;
  CControlWnd& operator=(const CControlWnd&) = delete;

  // Binds the object to the control until the control is destroyed; false
  // when there is no control or it is bound already.
  bool Attach(HWND control);
  HWND GetSafeHwnd() const { return hwnd_; }

  // The object bound to control, or none.
  static CControlWnd* FromHandle(HWND control);

  virtual void DrawItem(const DRAWITEMSTRUCT& /*item*/) {}
  virtual void MeasureItem(MEASUREITEMSTRUCT& /*item*/) {}

 protected:
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The control is about to go; its window still exists.
  virtual void OnDestroy() {}

  // The control's own processing of the message.
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK StaticWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void Detach();

  HWND hwnd_ = nullptr;
  WNDPROC controlProc_ = nullptr;
};

}  // namespace fw
