#include "SessionNotification.h"

// After windows.h, which it needs.
#include <wtsapi32.h>

#include <cstddef>
#include <cstring>
#include <memory>

namespace {
using RegisterFunction = BOOL(WINAPI*)(HWND, DWORD);
using QueryFunction = BOOL(WINAPI*)(HANDLE, DWORD, WTS_INFO_CLASS, LPWSTR*, DWORD*);
using FreeFunction = void(WINAPI*)(PVOID);

// WTSSessionInfoEx and WTS_SESSIONSTATE_LOCK, which the headers at hand lack.
constexpr auto kSessionInfoEx = static_cast<WTS_INFO_CLASS>(25);
constexpr LONG kSessionStateLock = 0;

// The head of the record the system answers WTSSessionInfoEx with: its
// level, then the level-1 data, which starts with the session's id, its
// connection state and its lock flags. That data holds 64-bit times, so it
// starts on 8 bytes.
struct SessionInfoExHead {
  DWORD level;
  alignas(8) ULONG sessionId;
  WTS_CONNECTSTATE_CLASS sessionState;
  LONG sessionFlags;
};
static_assert(offsetof(SessionInfoExHead, sessionState) == 12 &&
              offsetof(SessionInfoExHead, sessionFlags) == 16);

}  // namespace

SessionState CurrentSessionState() {
  const fw::CSystemLibrary library(L"wtsapi32.dll");
  const auto query = library.Find<QueryFunction>("WTSQuerySessionInformationW");
  const auto release = library.Find<FreeFunction>("WTSFreeMemory");
  if (query == nullptr || release == nullptr) return {};
  LPWSTR answer = nullptr;
  DWORD bytes = 0;
  if (!query(WTS_CURRENT_SERVER_HANDLE, WTS_CURRENT_SESSION, kSessionInfoEx, &answer, &bytes)) return {};
  const std::unique_ptr<WCHAR, FreeFunction> record(answer, release);
  if (record == nullptr || bytes < sizeof(SessionInfoExHead)) return {};
  SessionInfoExHead head = {};
  std::memcpy(&head, record.get(), sizeof head);
  if (head.level != 1) return {};
  return {head.sessionFlags == kSessionStateLock, head.sessionState == WTSDisconnected};
}

CSessionNotification::CSessionNotification(HWND window) : library_(L"wtsapi32.dll") {
  const auto registerWindow = library_.Find<RegisterFunction>("WTSRegisterSessionNotification");
  unregister_ = library_.Find<UnregisterFunction>("WTSUnRegisterSessionNotification");
  if (registerWindow == nullptr || unregister_ == nullptr) return;
  if (registerWindow(window, NOTIFY_FOR_THIS_SESSION)) registeredWindow_ = window;
}

CSessionNotification::~CSessionNotification() {
  if (registeredWindow_ != nullptr) unregister_(registeredWindow_);
}
