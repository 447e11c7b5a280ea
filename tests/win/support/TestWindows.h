#pragma once

#include <windows.h>

// What the Wine tests' and the measurements' own windows and message loops
// need of the system.

// A class of plain windows with the given procedure. A second registration
// of the same name fails harmlessly, and the first one serves.
inline void RegisterWindowClass(HINSTANCE instance, const char* className, WNDPROC procedure) {
  WNDCLASSEXA windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = className;
  RegisterClassExA(&windowClass);
}

// Takes every message that is waiting for this thread and dispatches it;
// returns at once when none is.
inline void DispatchWaitingMessages() {
  MSG message = {};
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

// Waits up to waitMs for a message, then dispatches every one that is
// waiting: one turn of a message loop that never blocks for long, so that
// its caller can check its own deadline in between.
inline void DispatchMessagesForAWhile(DWORD waitMs) {
  MsgWaitForMultipleObjects(0, nullptr, FALSE, waitMs, QS_ALLINPUT);
  DispatchWaitingMessages();
}

// What TakeQuitCode answers when no quit message is waiting.
constexpr int kNoQuitCode = -1;

// Takes the quit message a window's end posted off this thread's queue, so
// that it cannot end a later loop: its exit code, or kNoQuitCode when none is
// waiting.
inline int TakeQuitCode() {
  MSG message = {};
  if (!PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) return kNoQuitCode;
  return static_cast<int>(message.wParam);
}
