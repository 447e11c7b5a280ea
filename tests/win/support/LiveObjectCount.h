#pragma once

#include "Scoped.h"

// How many objects of each kind the program's owners hold, counted from the
// reports of the ownership hook. Listening starts before main, so every
// object a test makes is counted.
class CLiveObjectCount {
 public:
  [[nodiscard]] static long Of(fw::ObjectKind kind) { return counts_[Index(kind)]; }

 private:
  static constexpr int Index(fw::ObjectKind kind) { return static_cast<int>(kind); }
  static void Note(fw::ObjectKind kind, int change) { counts_[Index(kind)] += change; }
  static bool Listen() {
    fw::OwnershipHook::Listen(&Note);
    return true;
  }

  static inline long counts_[static_cast<int>(fw::ObjectKind::kCount)] = {};
  static inline const bool listening_ = Listen();
};
