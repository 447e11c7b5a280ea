#include "SessionNotification.h"

// After windows.h, which it needs.
#include <wtsapi32.h>

namespace {
using RegisterFunction = BOOL(WINAPI*)(HWND, DWORD);

// A function of library by name, as the type the caller knows it by.
template <typename Function>
Function LibraryFunction(HMODULE library, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}
}  // namespace

CSessionNotification::CSessionNotification(HWND window)
    : library_(LoadLibraryExW(L"wtsapi32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
  if (!library_) return;
  const auto registerWindow =
      LibraryFunction<RegisterFunction>(library_.Get(), "WTSRegisterSessionNotification");
  unregister_ = LibraryFunction<UnregisterFunction>(library_.Get(), "WTSUnRegisterSessionNotification");
  if (registerWindow == nullptr || unregister_ == nullptr) return;
  if (registerWindow(window, NOTIFY_FOR_THIS_SESSION)) registeredWindow_ = window;
}

CSessionNotification::~CSessionNotification() {
  if (registeredWindow_ != nullptr) unregister_(registeredWindow_);
}
