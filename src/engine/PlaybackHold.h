#pragma once

#include <cstdint>

// Why the pacer's ticks wait: nobody can see the desktop, or the user paused
// the pacer. The two are kept apart, so that an unlock does not end the
// user's pause, and the pacer ticks only when neither holds.
enum class HoldReason : uint8_t {
  kDesktopUnseen = 1 << 0,
  kUser = 1 << 1,
};

class CPlaybackHold {
 public:
  void Hold(HoldReason reason) { reasons_ = static_cast<uint8_t>(reasons_ | Bit(reason)); }
  void Release(HoldReason reason) { reasons_ = static_cast<uint8_t>(reasons_ & ~Bit(reason)); }
  [[nodiscard]] bool Holds(HoldReason reason) const { return (reasons_ & Bit(reason)) != 0; }
  [[nodiscard]] bool Plays() const { return reasons_ == 0; }

 private:
  static uint8_t Bit(HoldReason reason) { return static_cast<uint8_t>(reason); }

  uint8_t reasons_ = 0;
};
