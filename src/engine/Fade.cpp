/*
 * Moves a level by a fixed share per call, turns it into an alpha and ends the fade itself at
 * either limit.
 */
#include "Fade.h"

void CFade::Rest(bool hidden) {
  direction_ = Direction::kNone;
  level_ = hidden ? 0 : kShown;
}

std::optional<CFade::Step> CFade::Next(uint8_t fullAlpha) {
  switch (direction_) {
    case Direction::kNone:
      return std::nullopt;
    case Direction::kOut:
      level_ = level_ > kShown / kOutSteps ? level_ - kShown / kOutSteps : 0;
      break;
    case Direction::kIn:
      // With 120 shares, going in adds 15: 64 becomes 79, and 112 stops at 120.
      level_ = level_ < kShown - kShown / kInSteps ? level_ + kShown / kInSteps : kShown;
      break;
  }
  const bool last = level_ == 0 || level_ == kShown;
  if (last) direction_ = Direction::kNone;
  return Step{static_cast<uint8_t>(fullAlpha * level_ / kShown), last};
}
