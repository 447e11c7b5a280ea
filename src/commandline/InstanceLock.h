#pragma once

#include <windows.h>

#include "Scoped.h"

// The session's one lock on being the running copy: taken before the title
// test, so that two copies started together cannot both find no frame and
// both run. The copy that holds it keeps it to its end.
class CInstanceLock {
 public:
  CInstanceLock() = default;
  ~CInstanceLock();
  CInstanceLock(const CInstanceLock&) = delete;
  CInstanceLock& operator=(const CInstanceLock&) = delete;

  // Takes the lock, waiting at most milliseconds; false while another copy
  // holds it. Where no lock can be made (the name is held by an object of
  // another kind), the title test alone decides, and this answers true.
  [[nodiscard]] bool Take(DWORD milliseconds);

 private:
  fw::ScopedHandle mutex_;
  bool held_ = false;
};
