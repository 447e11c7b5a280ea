#include "WindowBase.h"

#include <utility>

#include "EngineResult.h"

namespace {

// The object whose window this thread is making, until its window's first
// creation message takes it.
thread_local CWindowBase* objectBeingCreated = nullptr;

CWindowBase* ObjectOf(HWND window) {
  return reinterpret_cast<CWindowBase*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

}  // namespace

CWindowBase::CCreation::CCreation(CWindowBase& object) { objectBeingCreated = &object; }

CWindowBase::CCreation::~CCreation() { objectBeingCreated = nullptr; }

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
  CWindowBase* self = ObjectOf(window);
  // A bound window was made already: this creation message is not its own,
  // and its record's title and scroll bars are not taken.
  if (message == WM_NCCREATE && self != nullptr) return TRUE;
  if (message == WM_NCCREATE && objectBeingCreated != nullptr) {
    self = std::exchange(objectBeingCreated, nullptr);
    self->Bind(window);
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
