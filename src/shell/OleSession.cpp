/*
 * Balances a successful OleInitialize with a single OleUninitialize, however often Begin or End is
 * called.
 */
#include "OleSession.h"

#include <windows.h>
// After windows.h, which it needs.
#include <ole2.h>

bool COleSession::Begin() {
  if (!active_) active_ = SUCCEEDED(OleInitialize(nullptr));
  return active_;
}

void COleSession::End() {
  if (!active_) return;
  OleUninitialize();
  active_ = false;
}
