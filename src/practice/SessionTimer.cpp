#include "SessionTimer.h"

#include "Scoped.h"

void CSessionTimer::Arm(uint32_t intervalMs) {
  if (armed_ != nullptr && armed_ != this) armed_->Disarm();
  // A timer of the thread keeps its id when set again, with the new interval.
  const UINT_PTR id = SetTimer(nullptr, id_, intervalMs, &OnTimer);
  if (id == 0) return;
  if (id_ == 0) fw::OwnershipHook::Made(fw::ObjectKind::kTimer);
  id_ = id;
  armed_ = this;
}

void CSessionTimer::Disarm() {
  if (id_ == 0) return;
  KillTimer(nullptr, id_);
  fw::OwnershipHook::Freed(fw::ObjectKind::kTimer);
  id_ = 0;
  if (armed_ == this) armed_ = nullptr;
}

void CALLBACK CSessionTimer::OnTimer(HWND /*window*/, UINT /*message*/, UINT_PTR id, DWORD /*time*/) {
  // The callback may disarm the timer, or end what owns it.
  if (armed_ != nullptr && armed_->id_ == id) armed_->onTimer_();
}
