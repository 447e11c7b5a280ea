#include "InstanceLock.h"

namespace {
// Per session: copies run by other users on the same machine are their own.
constexpr char kInstanceLockName[] = "Local\\HalcyraRunningCopy";
}  // namespace

CInstanceLock::~CInstanceLock() {
  if (held_) ReleaseMutex(mutex_.Get());
}

bool CInstanceLock::Take(DWORD milliseconds) {
  if (held_) return true;
  if (!mutex_) mutex_.Reset(CreateMutexA(nullptr, FALSE, kInstanceLockName));
  if (!mutex_) return true;
  // A copy that ended without giving the lock back leaves it abandoned, and
  // then it is this copy's.
  const DWORD waited = WaitForSingleObject(mutex_.Get(), milliseconds);
  held_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
  return held_;
}
