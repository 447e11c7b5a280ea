#include "ControlWnd.h"

namespace fw {

namespace {
// The property of a taken-over control that holds its object.
constexpr char kObjectProperty[] = "HalcyraControlObject";
}  // namespace

CControlWnd::~CControlWnd() { Detach(); }

bool CControlWnd::Attach(HWND control) {
  if (control == nullptr || hwnd_ != nullptr || FromHandle(control) != nullptr) return false;
  if (!SetPropA(control, kObjectProperty, this)) return false;
  hwnd_ = control;
  // The control's own procedure stays at hand for everything not handled here.
  controlProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CControlWnd::StaticWindowProc)));
  return true;
}

CControlWnd* CControlWnd::FromHandle(HWND control) {
  if (control == nullptr) return nullptr;
  return static_cast<CControlWnd*>(GetPropA(control, kObjectProperty));
}

LRESULT CControlWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return Default(message, wParam, lParam);
}

LRESULT CControlWnd::Default(UINT message, WPARAM wParam, LPARAM lParam) {
  return CallWindowProcA(controlProc_, hwnd_, message, wParam, lParam);
}

void CControlWnd::Detach() {
  if (hwnd_ == nullptr) return;
  SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(controlProc_));
  RemovePropA(hwnd_, kObjectProperty);
  hwnd_ = nullptr;
  controlProc_ = nullptr;
}

LRESULT CALLBACK CControlWnd::StaticWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CControlWnd* control = FromHandle(hwnd);
  if (control == nullptr) return DefWindowProcA(hwnd, message, wParam, lParam);
  if (message == WM_DESTROY) control->OnDestroy();
  if (message == WM_NCDESTROY) {
    // The last message: the object lets go so that it may outlive the window.
    const WNDPROC controlProc = control->controlProc_;
    control->Detach();
    return CallWindowProcA(controlProc, hwnd, message, wParam, lParam);
  }
  return control->WindowProc(message, wParam, lParam);
}

}  // namespace fw
