#pragma once

#include <cstdint>

// Why nobody can see the desktop now.
enum class UnseenReason : uint8_t {
  kSessionLocked = 1 << 0,
  kDisplayOff = 1 << 1,
  kSuspended = 1 << 2,
  // The session's console or remote connection went away.
  kDisconnected = 1 << 3,
};

// Which reasons for an unseen desktop hold. The desktop is seen again only
// when none remains: an unlock while the display is still off changes nothing.
class CDesktopSight {
 public:
  // Notes whether reason holds now; true when that turns the desktop from
  // seen to unseen or back.
  [[nodiscard]] bool Note(UnseenReason reason, bool holds);
  [[nodiscard]] bool IsSeen() const { return reasons_ == 0; }

 private:
  uint8_t reasons_ = 0;
};

// Told by the one who hears of the desktop when it goes out of sight and
// when it is seen again.
class CDesktopSightListener {
 public:
  virtual void OnDesktopUnseen() = 0;
  virtual void OnDesktopSeen() = 0;

 protected:
  ~CDesktopSightListener() = default;
};
