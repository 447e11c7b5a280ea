#pragma once

#include <windows.h>

// The engine's window wrapper. One static window procedure serves every
// window made with it: the object is handed over on the thread that makes the
// window, kept in the window's user data from its first creation message, and
// gets each message through WindowProc.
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
  // Held around the call that makes this object's window (CreateWindowEx,
  // CreateMDIWindow): the first creation message that a window of the class
  // gets on this thread meanwhile binds it to the object. A creation record
  // is never read for the object, since any program can send WM_NCCREATE
  // with a record whose lpCreateParams is whatever it chose.
  class CCreation {
   public:
    explicit CCreation(CWindowBase& object);
    ~CCreation();
    CCreation(const CCreation&) = delete;
    CCreation& operator=(const CCreation&) = delete;
  };

  // The class's window procedure for every CWindowBase window.
  static LRESULT CALLBACK StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  virtual LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void Bind(HWND window);
  void Unbind();

  HWND window_ = nullptr;
};
