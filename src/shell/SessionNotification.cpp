#include "SessionNotification.h"

// After windows.h, which it needs.
#include <wtsapi32.h>

namespace {
using RegisterFunction = BOOL(WINAPI*)(HWND, DWORD);
}  // namespace

CSessionNotification::CSessionNotification(HWND window) : library_(L"wtsapi32.dll") {
  const auto registerWindow = library_.Find<RegisterFunction>("WTSRegisterSessionNotification");
  unregister_ = library_.Find<UnregisterFunction>("WTSUnRegisterSessionNotification");
  if (registerWindow == nullptr || unregister_ == nullptr) return;
  if (registerWindow(window, NOTIFY_FOR_THIS_SESSION)) registeredWindow_ = window;
}

CSessionNotification::~CSessionNotification() {
  if (registeredWindow_ != nullptr) unregister_(registeredWindow_);
}
