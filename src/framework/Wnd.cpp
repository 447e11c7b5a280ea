#include "Wnd.h"

#include <utility>

namespace fw {

namespace {

// The object whose window this thread's CreateBound is making. Only that
// window's first creation message binds, and only to this object: any
// program can send a window WM_NCCREATE with a creation record of its own,
// whose lpCreateParams is whatever it chose.
thread_local CWnd* objectBeingCreated = nullptr;

}  // namespace

bool CWnd::CreateBound(const char* className, const char* title, DWORD style, DWORD exStyle, int x, int y,
                       int width, int height) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  if (!GetClassInfoExA(instance, className, &windowClass)) {
    windowClass = WNDCLASSEXA{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = StaticWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = className;
    if (RegisterClassExA(&windowClass) == 0) return false;
  }
  objectBeingCreated = this;
  const HWND made = CreateWindowExA(exStyle, className, title, style, x, y, width, height, nullptr, nullptr,
                                    instance, nullptr);
  objectBeingCreated = nullptr;
  return made != nullptr;
}

LRESULT CWnd::Default(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd_, message, wParam, lParam);
}

bool CWnd::OnCommand(UINT, UINT, HWND) { return false; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam))) return 0;
      break;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    default:
      break;
  }
  return Default(message, wParam, lParam);
}

LRESULT CALLBACK CWnd::StaticWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* self = reinterpret_cast<CWnd*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  // A window that is bound was made already, so this creation message is not
  // its own: the default procedure would take the record's title for it, and
  // the main frame is found by its title.
  if (message == WM_NCCREATE && self != nullptr) return TRUE;
  if (message == WM_NCCREATE && objectBeingCreated != nullptr) {
    self = std::exchange(objectBeingCreated, nullptr);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->hwnd_ = hwnd;
  }
  if (self == nullptr) return DefWindowProcA(hwnd, message, wParam, lParam);
  const LRESULT result = self->WindowProc(message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
  }
  return result;
}

}  // namespace fw
