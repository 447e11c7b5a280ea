#pragma once

#include <windows.h>

// What the measurement programs' own windows need of the system.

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

// Waits up to 100 ms for a message, then dispatches every one that is
// waiting: one turn of a message loop that never blocks for long, so that
// its caller can check its own deadline in between.
inline void DispatchMessagesForAWhile() {
  MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
  MSG message = {};
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}
