#pragma once

#include <windows.h>

// Polls until predicate holds or the time runs out: what another process or
// the shell does is seen only when it is done.
template <typename Predicate>
bool WaitUntil(Predicate predicate, DWORD milliseconds) {
  const ULONGLONG deadline = GetTickCount64() + milliseconds;
  while (!predicate()) {
    if (GetTickCount64() > deadline) return false;
    Sleep(50);
  }
  return true;
}
