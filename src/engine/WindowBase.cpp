#include "WindowBase.h"

#include "EngineResult.h"

namespace {

// The object passed to CreateWindowEx. An MDI child's creation parameter is
// the MDI creation record, which carries the object in its own lParam.
CWindowBase* ObjectFromCreation(const CREATESTRUCTA& creation) {
  if ((creation.dwExStyle & WS_EX_MDICHILD) != 0) {
    const auto* mdi = static_cast<const MDICREATESTRUCTA*>(creation.lpCreateParams);
    return mdi == nullptr ? nullptr : reinterpret_cast<CWindowBase*>(mdi->lParam);
  }
  return static_cast<CWindowBase*>(creation.lpCreateParams);
}

CWindowBase* ObjectOf(HWND window) {
  return reinterpret_cast<CWindowBase*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

}  // namespace

CWindowBase::~CWindowBase() {
  if (window_ == nullptr) return;
  const HWND window = window_;
  Unbind();
  DestroyWindow(window);
}

int CWindowBase::Destroy() {
  if (window_ == nullptr) return engine_result::kNoWindow;
  DestroyWindow(window_);
  return engine_result::kDone;
}

LRESULT CWindowBase::StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CWindowBase* self = nullptr;
  if (message == WM_NCCREATE) {
    self = ObjectFromCreation(*reinterpret_cast<const CREATESTRUCTA*>(lParam));
    if (self != nullptr) self->Bind(window);
  } else {
    self = ObjectOf(window);
  }
  if (self == nullptr) return DefWindowProcA(window, message, wParam, lParam);

  const LRESULT result = self->WindowProc(window, message, wParam, lParam);
  // The object lets go of the window once it has seen it destroyed, so the
  // last messages and a later Destroy find nothing.
  if (message == WM_DESTROY) self->Unbind();
  return result;
}

LRESULT CWindowBase::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

void CWindowBase::Bind(HWND window) {
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  window_ = window;
}

void CWindowBase::Unbind() {
  SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
  window_ = nullptr;
}
